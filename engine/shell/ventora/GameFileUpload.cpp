/*
 * Sends a game's file to the profile's service and turns every outcome into one text.
 * UploadGameFile runs the steps in order: load the game, refuse it if a check fails, look up the
 * team's league id, perhaps ask the user, have the frame make the file, and post it. A reply that
 * wants a comment leads to a second post through SendComment. Both posts go through Send, whose
 * own failure texts travel the same way as a service reply.
 */
#include "engine/shell/ventora/GameFileUpload.h"

#include <cstdint>
#include <memory>

#include "engine/centralsync/service/ClientUrlList.h"
#include "engine/centralsync/service/ServiceConnection.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/ventora/seasons/SeasonVisit.h"
#include "engine/shell/ventora/VentoraWindows.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/variant/OleDateTime.h"

namespace {

constexpr const char kInvalidGame[] =
    "Cannot upload the game file because the competition is not valid and/or it is a Ventora competition.";
constexpr const char kInvalidTeam[] = "Cannot upload the game file because the team is not valid.";
constexpr const char kTooFewStats[] =
    "Cannot upload because the competition has insufficient stats.\nPlease progress through the competition more "
    "before submitting the game file.";
constexpr const char kWrongTeam[] =
    "Cannot upload the game file because the Ventora profile's team does not match either of the two teams playing.";
constexpr const char kAskSubmit[] = "Would you like to submit the game file to the Ventora site?";
constexpr const char kBadFile[] = "Cannot upload the game file because there was an error generating the file.";
constexpr const char kCommentCaption[] = "Add a comment to the game file";
constexpr const char kCommentPrompt[] =
    "This game has already been submitted once before. Please comment why you are uploading this game again.";
constexpr const char kUploaded[] = "Successfully uploaded.";
constexpr const char kSiteDown[] = "Failed to connect to the Ventora site. Please try again later.";
constexpr const char kNoAddress[] = "Unable to load URL to complete this command.";
constexpr const char kNoConnection[] = "There is no internet connection available to complete this command.";

// A file shorter than this cannot hold a game.
constexpr size_t kShortestFile = 20;

// Refusal asks for enough stats only of unfinished games in these two modes; games entered
// otherwise skip that check.
bool IsEntryModeLive(uint8_t mode) { return mode == EM_PLAY_BY_PLAY || mode == EM_TWO_CLICK; }

// Today is the game's day or the day before it.
bool IsGameDay(const platform::COleDateTime& date) {
  // Read once, so that all the comparisons use the same moment. They use calendar fields, so the
  // time of day plays no part: for a game on the 15th the answer is true on the 14th and 15th and
  // false on the 16th.
  const platform::COleDateTime now = platform::COleDateTime::GetCurrentTime();
  return now.GetYear() == date.GetYear() && now.GetMonth() == date.GetMonth() &&
         (now.GetDay() == date.GetDay() || now.GetDay() == date.GetDay() - 1);
}

}  // namespace

// The first failed check decides the text, so the order matters: the game must have a usable
// number and a readable record before its league id, entry mode and teams mean anything. A league
// id of 0 is refused because that id, not the local number, names the game to the service.
std::string CTavrixGameFileUpload::Refusal(CTavrixDBCompStatsRec& game, const CTavrixVentoraProfile& profile) {
  const uint32_t compId = game.GetAutoNumber();
  if (compId == 0 || compId == UINT32_MAX || !game.GetRecord() || game.GetLeagueID() == 0) return kInvalidGame;
  const TTmID team(profile.GetTeamId());
  if (!team.IsValid()) return kInvalidTeam;
  if (!GTavrixActiveCompClient::IsCompFinished() && IsEntryModeLive(game.GetEntryMode())) {
    const char* rule = platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBA") ? "NumberOfInnings"
                                                                                              : "NumberOfPeriods";
    const int periods = GTavrixRulesClient::GetIntRule(rule, 2);
    // The limit passed is one less than the rule's value: with 4 periods the game needs stats
    // beyond 3.
    if (!game.CheckCompHasStatsBeyond(static_cast<uint32_t>(periods - 1))) return kTooFewStats;
  }
  // Either side may be the profile's team. A tournament profile may also send games its team does
  // not play in, provided the game belongs to a tournament.
  const bool playing = team == TTmID(game.GetHomeTMID()) || team == TTmID(game.GetVisitorTMID());
  const bool tournament = game.GetTourneyId() != 0 && profile.GetType() == CTavrixVentoraProfile::TYPE_TOURNEY;
  if (!playing && !tournament) return kWrongTeam;
  return {};
}

// Returns nothing, so with showMessages off a caller cannot tell a refusal or a failed post from a
// success.
void CTavrixGameFileUpload::UploadGameFile(uint32_t compId, const CTavrixVentoraProfile& profile, int showMessages,
                                           int noQuestion) {
  const auto show = [showMessages](const std::string& text) {
    if (showMessages) platform::ShowMessage(text);
  };
  std::unique_ptr<CTavrixDBCompStatsRec> game = CTavrixDBCompStatsRec::NewFromFactory(compId);
  // The factory may give no record; the plain type then stands in, and Refusal does the reading in
  // either case.
  if (!game) game = std::make_unique<CTavrixDBCompStatsRec>(compId);
  if (const std::string refusal = Refusal(*game, profile); !refusal.empty()) {
    show(refusal);
    return;
  }

  // Stays 0 when the profile is not valid, and "0" is then what the request carries as the team.
  int32_t teamLeagueId = 0;
  if (profile.IsValid()) {
    // The visit lasts only for this lookup and has ended before the frame is asked for the game
    // file.
    const CTavrixSeasonVisit visit;
    teamLeagueId = CTavrixSeasonVisit::ReadTeamLeagueId(profile.GetSeason(), profile.GetTeamId());
  }
  const std::string teamLeagueText = platform::Format("%d", teamLeagueId);

  // The prompt comes last in the condition, so it appears only when the other three tests hold. A
  // game three days old with both flags 0 asks, and anything but Yes ends the upload; the same
  // game dated today goes straight on.
  if (!showMessages && !IsGameDay(game->GetDate()) && !noQuestion &&
      platform::ShowMessage(kAskSubmit, {}, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
    return;

  const std::string file = m_frame.GetTavrixCompetitionFile(compId);
  // An empty text counts as a failed file too, and nothing is posted.
  if (file.size() < kShortestFile) {
    show(kBadFile);
    return;
  }
  std::string reply = SendGameFileToIsapi(file, game->GetLeagueID(), teamLeagueText, profile);
  if (reply.find("NEED COMMENT") != std::string::npos)
    reply = SendComment(reply, game->GetLeagueID(), teamLeagueText, profile);
  // A web page in place of a plain reply means the service itself did not answer. The test comes
  // after the comment step, so it covers the reply of either post.
  show(reply.find("<html><head>") != std::string::npos ? std::string(kSiteDown) : reply);
}

// From "NEED COMMENT,57;X" the comma is at 12 and the semicolon at 15, so two characters, "57",
// are the season id and "X" is the date. A reply that lacks a part or has them out of order is
// handed back unchanged, and the caller shows it as it is.
std::string CTavrixGameFileUpload::SendComment(const std::string& reply, uint32_t leagueId,
                                               const std::string& teamLeagueId,
                                               const CTavrixVentoraProfile& profile) const {
  // "NEED COMMENT,<season id>;<modification date>"
  const size_t comma = reply.find(',');
  const size_t semicolon = reply.find(';');
  if (comma == std::string::npos || semicolon == std::string::npos || semicolon < comma) return reply;
  const std::string seasonId = platform::Trim(reply.substr(comma + 1, semicolon - comma - 1));
  const std::string modDate = platform::Trim(reply.substr(semicolon + 1));
  if (seasonId.empty() || modDate.empty()) return reply;
  std::string comment;
  // Cancelling the prompt and leaving it empty count alike: no second request is made.
  if (!m_windows.AskForText(kCommentCaption, kCommentPrompt, comment) || comment.empty()) return kUploaded;
  return SendGameFileCommentToIsapi(seasonId, leagueId, teamLeagueId, modDate, comment, profile);
}

std::string CTavrixGameFileUpload::EncodeGameFile(const std::string& file) {
  std::string encoded;
  // A lower bound only, as each replaced character grows: "A&B" becomes the seven characters
  // "A*amp;B".
  encoded.reserve(file.size());
  for (const char c : file) {
    switch (c) {
      case '\'':
        encoded += "*apos;";
        break;
      case '\t':
        encoded += "*tab;";
        break;
      case '&':
        encoded += "*amp;";
        break;
      default:
        encoded += c;
    }
  }
  return encoded;
}

std::string CTavrixGameFileUpload::SendGameFileToIsapi(const std::string& file, uint32_t leagueId,
                                                       const std::string& teamLeagueId,
                                                       const CTavrixVentoraProfile& profile) const {
  TIsapiFields fields = {
      {"COMP", platform::Format("%u", leagueId)}, {"TM", teamLeagueId}, {"TEXT", EncodeGameFile(file)}};
  // The field is left out altogether for a profile without a tournament, not sent as 0.
  if (profile.GetTournId() != 0) fields.emplace_back("TOURNY_ID", platform::Format("%u", profile.GetTournId()));
  return Send(profile, "QelUploadGameFile", fields);
}

std::string CTavrixGameFileUpload::SendGameFileCommentToIsapi(const std::string& seasonId, uint32_t leagueId,
                                                              const std::string& teamLeagueId,
                                                              const std::string& modDate, const std::string& comment,
                                                              const CTavrixVentoraProfile& profile) const {
  return Send(profile, "QelCommentGameFile",
              {{"SEASON_ID", seasonId},
               {"COMP_ID", platform::Format("%u", leagueId)},
               {"TM_ID", teamLeagueId},
               {"MOD_DATE", modDate},
               {"DESCRIPTION", comment}});
}

// The address is settled before the connection is tried, since the connection test needs it. The
// wait cursor lasts until the function returns, the post included.
std::string CTavrixGameFileUpload::Send(const CTavrixVentoraProfile& profile, const std::string& command,
                                        const TIsapiFields& fields) {
  const platform::CWaitCursor wait;
  const std::string address = CTavrixClientUrlList::GetServiceAddress(profile.GetURL());
  if (address.empty()) return kNoAddress;
  if (!HaveInternetAndIsapiConnection(address)) return kNoConnection;
  return SendIsapiPost(address, command, fields, 0);
}
