/*
 * Checks how message templates are filled from an open game and how the schedule link is built,
 * shortened and cached. Each test stores a game and opens it, sets a profile where the case needs
 * one, and passes text through ReplaceMarkups. A local server plays the shortener, so its request
 * count shows whether a link was sent out or read from the cache. Game, season name and profile
 * must be in place before the text is filled, because the link is made from all three.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "engine/liveoutputs/twitter/testing/ScopedProfileIni.h"
#include "platform/settings/IniFile.h"

namespace {

// The open game XYZ (home) against ABC, with the shortener on a server of
// the test's own.
class TwitterTemplatesTest : public activecomp_testing::ActiveCompTest {
 protected:
  TwitterTemplatesTest() {
    // m_shortener is a member and so already running here, which is why its address can be written
    // to the settings.
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kShortenerAddress, m_shortener.Address("/v3/shorten"));
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kPublicSite, "https://stats.example.org");
  }

  // A game at the score, starting at the time, league id 12.
  void Open(int home, int visitor, int hour = 19, int minute = 0, uint32_t leagueId = 12) {
    CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_FULL_PLAY_BY_PLAY);
    // 30 December 1899 is day zero of OLE dates, so the value holds a time of day only.
    game.SetStartTime(platform::COleDateTime(1899, 12, 30, hour, minute, 0));
    game.SetLeagueID(leagueId);
    // The record is saved first, because the periods, the play file and OpenComp all use its
    // number.
    ASSERT_EQ(game.SetRecord(), 1);
    // One period per team carries the whole score.
    AddPeriod(game.GetAutoNumber(), m_home, 1, home);
    AddPeriod(game.GetAutoNumber(), m_visitor, 1, visitor);
    WritePbpFile(game.GetAutoNumber(), 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  }
  // Takes the text by value, since ReplaceMarkups changes its argument in place.
  std::string Filled(std::string text, const std::string& play = {}) {
    m_twitter.ReplaceMarkups(text, play);
    return text;
  }
  // A stored profile of the association, with its name, for the season.
  static CTavrixVentoraProfile Profile(uint32_t id, int32_t type, uint32_t tournament = 0) {
    CTavrixVentoraProfile profile(id);
    profile.SetSeason(kSeason);
    profile.SetOrgId(77);
    profile.SetType(type);
    profile.SetTournId(tournament);
    EXPECT_EQ(profile.Save(), 1);
    // The name is written straight into the profile file after Save. The profile is then loaded
    // afresh by its id, so that the returned object includes it.
    platform::IniFile(CTavrixVentoraProfile::GetProfileFilePath())
        .WriteString(platform::Format("Profile%u", id), "OrgName", "Lakes League");
    CTavrixVentoraProfile loaded;
    loaded.Set(id);
    return loaded;
  }
  static void SetAssociationSeason(const std::string& name) {
    platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).WriteString("ZovazSync", "SeaName", name);
  }

  twitter_testing::ScopedProfileIni m_profile{std::getenv("CORVALEN_HOME")};
  isapi_testing::CIsapiTestServer m_shortener;
  CTavrixTwitter m_twitter;
};

TEST_F(TwitterTemplatesTest, MarkupsTakeTheOpenGamesValues) {
  struct SRow {
    int home;
    int visitor;
    int hour;
    int minute;
    const char* text;
    const char* filled;
  };
  // In a draw the home team stands in the winning place, hence "XYZ 2-2 ABC". Names are matched
  // with case, so "<<abbrhome>>" stays as typed, and "<<Clock>>" also stays here. The league
  // markups become empty without a profile, leaving "##".
  const std::vector<SRow> rows = {
      {2, 2, 19, 0, "<<AbbrWinning>> <<ScoreWinning>>-<<ScoreLosing>> <<AbbrLosing>>", "XYZ 2-2 ABC"},
      {1, 3, 19, 0, "<<AbbrWinning>> <<ScoreWinning>>-<<ScoreLosing>> <<AbbrLosing>>", "ABC 3-1 XYZ"},
      {1, 3, 19, 0, "<<AbbrHome>> <<ScoreHome>> <<AbbrVisitor>> <<ScoreVisitor>>", "XYZ 1 ABC 3"},
      {0, 0, 9, 0, "Kick-off <<StartTime>>", "Kick-off 9:00 AM"},
      {0, 0, 12, 30, "Kick-off <<StartTime>>", "Kick-off 12:30 PM"},
      {0, 0, 19, 0, "<<Clock>> <<clock>> <<abbrhome>>", "<<Clock>> <<clock>> <<abbrhome>>"},
      {0, 0, 19, 0, "#<<League>>#<<LeagueSG>>", "##"},
  };
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.text);
    Open(row.home, row.visitor, row.hour, row.minute);
    EXPECT_EQ(Filled(row.text), row.filled);
    // Closes the game so that the next row opens its own with a new score and time.
    Game()->CloseCompetition();
  }
  Open(1, 0);
  EXPECT_EQ(Filled("<<PbpText>>!", "Goal by 9 Striker"), "Goal by 9 Striker!");
  // Without a play the markup is removed, not left in the text.
  EXPECT_EQ(Filled("<<PbpText>>!"), "!");
}

TEST_F(TwitterTemplatesTest, LeagueMarkupsNeedAProfile) {
  Open(1, 0);
  m_twitter.SetProfile(Profile(4, CTavrixVentoraProfile::TYPE_FULL));
  // LeagueSG is the league name followed directly by the short sport and gender code, with no
  // space between.
  EXPECT_EQ(Filled("#<<League>> #<<LeagueSG>>"), "#Lakes League #Lakes League" + GTavrixNameGenerator::GetSportGenderShort());
}

TEST_F(TwitterTemplatesTest, NoScheduleLinkWithoutWhatItNeeds) {
  struct SRow {
    const char* name;
    uint32_t leagueId;
    const char* season;
    int32_t type;
    bool profile;
  };
  // Each row takes away one thing the link needs and keeps the rest, so a link that still appears
  // points to the check that failed.
  const std::vector<SRow> rows = {
      {"no profile", 12, "2026 Fall", CTavrixVentoraProfile::TYPE_FULL, false},
      {"league id 0", 0, "2026 Fall", CTavrixVentoraProfile::TYPE_FULL, true},
      {"no association season", 12, "", CTavrixVentoraProfile::TYPE_FULL, true},
      {"tournament without number", 12, "2026 Fall", CTavrixVentoraProfile::TYPE_TOURNEY, true},
  };
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.name);
    Open(1, 0, 19, 0, row.leagueId);
    SetAssociationSeason(row.season);
    m_twitter.SetProfile(row.profile ? Profile(5, row.type) : CTavrixVentoraProfile());
    // The markup gives way to nothing and the text around it is kept.
    EXPECT_EQ(Filled("Live: <<LinkSchedule>>."), "Live: .");
    Game()->CloseCompetition();
  }
  // The shortener must not be asked about a link that could not be built.
  EXPECT_EQ(m_shortener.RequestCount(), 0u);
}

TEST_F(TwitterTemplatesTest, TheTeamScheduleLinkIsShortenedOnceAndCached) {
  // This number, not the team's own id, must appear as the team value in the link.
  Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=4411 WHERE TMID=%u", m_home));
  Open(1, 0);
  // A space, "&" and "+" each have a meaning in a query, so the season name shows whether values
  // are encoded before they join the link.
  SetAssociationSeason("U16 & U18 Fall+");
  m_twitter.SetProfile(Profile(6, CTavrixVentoraProfile::TYPE_FULL));
  // The spaces and line end around the address must be trimmed, or they would end up in the tweet
  // and in the cache.
  m_shortener.AddReply("  https://bit.ly/abc12\r\n");
  EXPECT_EQ(Filled("Live: <<LinkSchedule>>"), "Live: https://bit.ly/abc12");
  EXPECT_EQ(Filled("Again <<LinkSchedule>>"), "Again https://bit.ly/abc12");
  ASSERT_EQ(m_shortener.RequestCount(), 1u) << "the second use is read from the cache";

  const isapi_testing::SRecordedRequest request = m_shortener.Requests()[0];
  EXPECT_EQ(request.m_method, "POST");
  EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.Header("referer"), "Tavrix");
  const std::string link =
      "https://stats.example.org/Ventora/Pages/Team/TeamSchedule.aspx?association=77&sg=" +
      std::string(TwitterUrlEncode(GTavrixNameGenerator::GetSportGenderShortISAPI())) +
      "&sea=U16%20%26%20U18%20Fall%2B&team=4411";
  // Field gives the decoded value, so the escapes inside the link, such as "%26", must still be
  // there. That holds only if the link was encoded a second time for the form.
  EXPECT_EQ(request.Field("longUrl"), link) << "the whole link form-encoded";
  EXPECT_EQ(request.Field("login"), CTavrixTwitterSettings::kDefaultShortenerLogin);
  EXPECT_EQ(request.Field("apiKey"), CTavrixTwitterSettings::kDefaultShortenerKey);
  EXPECT_EQ(request.Field("format"), "txt");

  std::string key = link;
  // The cache key is the long link after RemoveBadUrlChars, stored in the season's ini file. A
  // different season name or team therefore gives a different entry.
  CTavrixTwitter::RemoveBadUrlChars(key);
  EXPECT_EQ(platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).GetString("TWITTER", key, ""),
            "https://bit.ly/abc12");
}

TEST_F(TwitterTemplatesTest, ATournamentLinkAndAFailedShorteningThatCachesNothing) {
  Open(1, 0);
  SetAssociationSeason("2026 Fall");
  m_twitter.SetProfile(Profile(7, CTavrixVentoraProfile::TYPE_TOURNEY, 31));
  // The error comes with a body, which must not be taken for a short address.
  m_shortener.AddReply("INVALID_LOGIN", 500);
  const std::string link = "https://stats.example.org/Ventora/Pages/Tournament/TournamentPage.aspx?association=77&sg=" +
                           std::string(TwitterUrlEncode(GTavrixNameGenerator::GetSportGenderShortISAPI())) + "&tour=31";
  EXPECT_EQ(Filled("<<LinkSchedule>>"), link) << "the long link stands";
  m_shortener.AddReply("https://bit.ly/t31");
  // The same link is asked for again, and this succeeds only because the failure left no cache
  // entry.
  EXPECT_EQ(Filled("<<LinkSchedule>>"), "https://bit.ly/t31");
  EXPECT_EQ(m_shortener.RequestCount(), 2u) << "the error was not cached";
}

}  // namespace
