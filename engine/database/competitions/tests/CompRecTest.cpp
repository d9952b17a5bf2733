/*
 * Checks the competition record against a real season database: defaults, saving and reading back,
 * venue and one-line texts, change messages, notes, deletion and list reads. Most tests write a
 * game with AddGame, change it, and read it through a second record that holds only the key, so
 * the values compared come from the database and not from memory. The fixture's prompt collects
 * message boxes and posted changes, which lets a test also assert that nothing was shown or sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "platform/settings/IniFile.h"

namespace competitions_testing {
namespace {

using platform::COleDateTime;
using CompRecTest = CompetitionsTest;

// A constructed record and a reset one differ: the constructor leaves the CSTV id at "1", Reset
// leaves it empty. Reset also keeps the modify date, which is why that date is noted before the
// call.
TEST_F(CompRecTest, ANewRecordAndAResetOne) {
  CTavrixDBCompRec game(5);
  EXPECT_EQ(game.GetAutoNumber(), 5u);
  EXPECT_EQ(game.GetStatus(), CS_NOT_STARTED);
  EXPECT_EQ(game.GetEntryMode(), EM_BOX_GAME_TOTALS);
  EXPECT_EQ(game.GetCSTVCompID(), "1");
  EXPECT_EQ(game.GetDate().m_dt, 0.0);
  EXPECT_EQ(game.GetDate().GetStatus(), COleDateTime::valid);

  game.SetCity("Ames");
  game.ModifyOpenDate();
  const double opened = game.GetModifyDate().m_dt;
  game.Reset();
  EXPECT_EQ(game.GetAutoNumber(), 0u);
  EXPECT_EQ(game.GetCity(), "");
  EXPECT_EQ(game.GetCSTVCompID(), "");
  EXPECT_EQ(game.GetModifyDate().m_dt, opened);
}

// The first check passes without a SetDate call, so the default date counts as valid. 30 February
// does not exist and gives an invalid date, which fails although both teams are set.
TEST_F(CompRecTest, RequiredDataIsBothTeamsAndAValidDate) {
  CTavrixDBCompRec game;
  game.SetHomeTMID(1);
  game.SetVisitorTMID(2);
  EXPECT_EQ(game.HasRequiredData(), 1);
  game.SetHomeTMID(0);
  EXPECT_EQ(game.HasRequiredData(), 0);
  game.SetHomeTMID(1);
  game.SetDate(COleDateTime(2019, 2, 30, 0, 0, 0));
  EXPECT_EQ(game.HasRequiredData(), 0);
}

// 30 December 1899 is day zero of an OLE date, so the start and end given here are times without a
// day. Saving moves both to the day of the game and gives the date itself the start time: 14
// September with 19:00 and 21:15.
TEST_F(CompRecTest, SavingPutsDateStartAndEndOnOneDay) {
  CTavrixDBCompRec game;
  game.SetHomeTMID(m_home);
  game.SetVisitorTMID(m_visitor);
  game.SetDate(COleDateTime(2019, 9, 14, 0, 0, 0));
  game.SetStartTime(COleDateTime(1899, 12, 30, 19, 0, 0));
  game.SetEndTime(COleDateTime(1899, 12, 30, 21, 15, 0));
  game.SetNumPeriods(2);
  game.SetLeagueID(77);
  game.SetForfeit(CTavrixDBCompRec::FFT_VISITOR);
  game.SetOFT(-3);
  ASSERT_EQ(game.AddRecord(), 1);
  ASSERT_NE(game.GetAutoNumber(), 0u);

  EXPECT_EQ(Query("SELECT DATE || '|' || STARTTIME || '|' || ENDTIME FROM COMPETITIONS"),
            std::vector<std::string>{"2019-09-14 19:00:00|2019-09-14 19:00:00|2019-09-14 21:15:00"});

  CTavrixDBCompRec read(game.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetDate().Format("%Y-%m-%d %H:%M"), "2019-09-14 19:00");
  EXPECT_EQ(read.GetEndTime().Format("%Y-%m-%d %H:%M"), "2019-09-14 21:15");
  EXPECT_EQ(read.GetHomeTMID(), m_home);
  EXPECT_EQ(read.GetVisitorTMID(), m_visitor);
  EXPECT_EQ(read.GetNumPeriods(), 2);
  EXPECT_EQ(read.GetLeagueID(), 77u);
  EXPECT_EQ(read.GetForfeit(), CTavrixDBCompRec::FFT_VISITOR);
  EXPECT_EQ(read.GetOFT(), -3);
  EXPECT_EQ(read.GetStatus(), CS_NOT_STARTED);
  EXPECT_EQ(read.GetCSTVCompID(), "1");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The date takes its time from the start, and the end takes its day from the date. An invalid
// start therefore spoils all three values, while an invalid end spoils only itself.
TEST_F(CompRecTest, AnInvalidPartMakesTheValuesBuiltOnItInvalid) {
  struct Case {
    COleDateTime start;
    COleDateTime end;
    bool dateValid;
    bool startValid;
    bool endValid;
  };
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  const COleDateTime seven(1899, 12, 30, 19, 0, 0);
  const Case cases[] = {
      {invalid, seven, false, false, false},
      {seven, invalid, true, true, false},
  };
  for (const Case& c : cases) {
    CTavrixDBCompRec game;
    game.SetDate(COleDateTime(2019, 9, 14, 0, 0, 0));
    game.SetStartTime(c.start);
    game.SetEndTime(c.end);
    game.SyncDateStartTime();
    EXPECT_EQ(game.GetDate().GetStatus() == COleDateTime::valid, c.dateValid);
    EXPECT_EQ(game.GetStartTime().GetStatus() == COleDateTime::valid, c.startValid);
    EXPECT_EQ(game.GetEndTime().GetStatus() == COleDateTime::valid, c.endValid);
  }
}

// Reading accepts a lower-case letter, and writing puts back the capital: "n" becomes 1 and then
// "N". An unknown letter or an empty text reads as 0 and is written back as "H", so a plain read
// and save can change the column.
TEST_F(CompRecTest, LocationLettersAndCodes) {
  const CTavrixDBCompRec game = AddGame();
  const std::string key = std::to_string(game.GetAutoNumber());
  struct Case {
    const char* stored;
    int32_t code;
    const char* written;
  };
  for (const Case& c : {Case{"n", 1, "N"}, Case{"G", 2, "G"}, Case{"X", 0, "H"}, Case{"", 0, "H"}}) {
    // No WHERE is needed, as the season holds this one game.
    RunSql(SeasonFile(kSeason), "UPDATE COMPETITIONS SET LOCATION = '" + std::string(c.stored) + "';");
    CTavrixDBCompRec read(game.GetAutoNumber());
    ASSERT_EQ(read.GetRecord(), 1);
    EXPECT_EQ(read.GetLocation(), c.code) << c.stored;
    ASSERT_EQ(read.SetRecord(), 1);
    EXPECT_EQ(QueryOne("SELECT LOCATION FROM COMPETITIONS WHERE COMPID = " + key), c.written);
  }
}

// Code 0 gives the home team "h" and the visitor "a", and code 2 swaps them. Code 1 is neutral for
// whichever team is asked about, even one that does not play; with the other codes such a team
// gets an empty text.
TEST_F(CompRecTest, GameLocationFromEachTeamsPointOfView) {
  CTavrixDBCompRec game;
  game.SetHomeTMID(1);
  game.SetVisitorTMID(2);
  struct Case {
    int32_t location;
    const char* home;
    const char* visitor;
    const char* third;
  };
  for (const Case& c : {Case{0, "h", "a", ""}, Case{1, "n", "n", "n"}, Case{2, "a", "h", ""}}) {
    game.SetLocation(c.location);
    EXPECT_EQ(game.GetGameLocation(1u), c.home);
    EXPECT_EQ(game.GetGameLocation(TTmID(2)), c.visitor);
    EXPECT_EQ(game.GetGameLocation(3u), c.third);
  }
}

// The star marks a conference game, the time appears only with the second flag, and forfeit, entry
// mode and status only with the first. The record is read back before the first check so that its
// date carries the saved start time.
TEST_F(CompRecTest, OneLineText) {
  CTavrixDBCompRec game = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
  game.SetCompTypeID(CTavrixDBCompRec::kConferenceCompType);
  game.SetStartTime(COleDateTime(1899, 12, 30, 19, 0, 0));
  ASSERT_EQ(game.SetRecord(), 1);
  CTavrixDBCompRec read(game.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetString(1, 1), "* ABC at XYZ 09/14/2019 07:00 PM  Pbp Complete");

  struct Case {
    int details;
    int withTime;
    uint32_t type;
    int32_t forfeit;
    uint8_t mode;
    uint8_t status;
    const char* text;
  };
  // In the last case neither mode 7 nor status 9 has a name, so the texts fall back to "Unknown"
  // and "N/A". Its time still shows 07:00 PM because the loop never touches the date.
  const Case cases[] = {
      {0, 0, 1, 0, 0, 0, "ABC at XYZ 09/14/2019"},
      {1, 0, 1, 1, 0, 2, "ABC at XYZ 09/14/2019  H fft Box Tot Not Started"},
      {1, 0, 3, 2, 10, 1, "* ABC at XYZ 09/14/2019  V fft Two Click Incomplete"},
      {1, 1, 4, 0, 7, 9, "ABC at XYZ 09/14/2019 07:00 PM  Unknown N/A"},
  };
  for (const Case& c : cases) {
    read.SetCompTypeID(c.type);
    read.SetForfeit(c.forfeit);
    read.SetEntryMode(c.mode);
    read.SetStatus(c.status);
    EXPECT_EQ(read.GetString(c.details, c.withTime), c.text);
  }
}

// The first message comes from AddGame's AddRecord and carries the new key in lParam. SetCompFlag
// adds a second one, and the flag is then read through a fresh record, whose default status would
// be a different one.
TEST_F(CompRecTest, ChangesAreBroadcastWithTheKey) {
  CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].message, ITavrixDBBase::kChangeMessage);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 64u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, static_cast<intptr_t>(game.GetAutoNumber()));
  EXPECT_EQ(game.SetCompFlag(CS_INCOMPLETE), 1);
  EXPECT_EQ(m_prompt->m_posted.size(), 2u);
  EXPECT_EQ(CTavrixDBCompRec(game.GetAutoNumber()).GetCompFlag(), CS_INCOMPLETE);
}

class DeletedCompsTest : public CompetitionsTest {
 protected:
  platform::IniFile Config() const { return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)); }
  // The default text tells a key that was never written from one that holds an empty list.
  std::string Noted() const { return Config().GetString("ZovazSync", "DeletedComps", "<none>"); }
};

// The stored list has a space at each end, which must go before the game's key and its league id
// are appended. The deleting record is given only the key, so the league id 5040 has to be found
// in the row before the row is gone.
TEST_F(DeletedCompsTest, DeletingAGameWithALeagueIdNotesBothIds) {
  Config().WriteString("ZovazSync", "DeletedComps", " 12,5001 ");
  CTavrixDBCompRec game = AddGame();
  game.SetLeagueID(5040);
  ASSERT_EQ(game.SetRecord(), 1);
  CTavrixDBCompRec deleting(game.GetAutoNumber());
  EXPECT_EQ(deleting.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM COMPETITIONS"), "0");
  EXPECT_EQ(Noted(), "12,5001," + std::to_string(game.GetAutoNumber()) + ",5040");

  // Gone already: nothing more is noted.
  EXPECT_EQ(CTavrixDBCompRec(game.GetAutoNumber()).DeleteRecord(), 0);
  EXPECT_EQ(Noted(), "12,5001," + std::to_string(game.GetAutoNumber()) + ",5040");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// Nothing in this test writes the settings file, so its absence shows that the deletion did not
// even create it.
TEST_F(DeletedCompsTest, AGameWithoutLeagueIdLeavesTheFileAlone) {
  CTavrixDBCompRec game = AddGame();
  EXPECT_EQ(game.DeleteRecord(), 1);
  EXPECT_FALSE(std::filesystem::exists(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)));
}

// The list runs to at least 3000 characters, so a read or write through a shorter fixed buffer
// would cut it and fail the comparison.
TEST_F(DeletedCompsTest, ALongListIsKeptWhole) {
  std::string list;
  // The comma goes before each id except the first, so the list has no empty entry at its start.
  for (int id = 1; list.size() < 3000; ++id) list += (list.empty() ? "" : ",") + std::to_string(id);
  Config().WriteString("ZovazSync", "DeletedComps", list);
  CTavrixDBCompRec game = AddGame();
  game.SetLeagueID(9);
  ASSERT_EQ(game.SetRecord(), 1);
  EXPECT_EQ(game.DeleteRecord(), 1);
  EXPECT_EQ(Noted(), list + "," + std::to_string(game.GetAutoNumber()) + ",9");
}

// A single quote ends a text literal in SQL, so these values come back whole only if saving
// handles quotes properly; the accented letters do the same for the character encoding.
TEST_F(CompRecTest, TextsWithQuotesAndOtherLettersRoundTrip) {
  CTavrixDBCompRec game = AddGame();
  game.SetCity("O'Brien \"Ñandú\" Zürich");
  game.SetHomeRecord("3-1 'a'");
  game.SetVisitorRecord("");
  ASSERT_EQ(game.SetRecord(), 1);
  CTavrixDBCompRec read(game.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetCity(), "O'Brien \"Ñandú\" Zürich");
  EXPECT_EQ(read.GetHomeRecord(), "3-1 'a'");
  EXPECT_EQ(read.GetVisitorRecord(), " ");  // an empty text is stored as one space
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The attendance set along with the long city must not be stored either: a failed save leaves the
// whole row as AddGame wrote it, attendance 0 and the city one space. Adding the same record fails
// too and leaves one row.
TEST_F(CompRecTest, ATextLongerThanItsColumnFailsAndStoresNothing) {
  CTavrixDBCompRec game = AddGame();
  game.SetCity(std::string(255, 'c'));
  game.SetAttendance(500);
  EXPECT_EQ(game.SetRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(QueryOne("SELECT ATTENDANCE || '|' || CITY FROM COMPETITIONS"), "0| ");

  CTavrixDBCompRec added = game;
  EXPECT_EQ(added.AddRecord(), 0);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM COMPETITIONS"), "1");
}

// The HTML form turns the carriage return and line feed together into one line break tag and
// escapes angle brackets, ampersand and both kinds of quote. The 255 letters at the end are a
// length that the city column refuses.
TEST_F(CompRecTest, NotesRoundTripAndAreEscapedForHtml) {
  CTavrixDBCompRec game = AddGame();
  const std::string notes = "Rain delay\r\n<b>O'Neil & \"Ñandú\"</b> " + std::string(255, 'n');
  ASSERT_EQ(game.SetGameNotes(notes), 1);
  std::string read = "old";
  EXPECT_EQ(game.GetGameNotes(read), 1);
  EXPECT_EQ(read, notes);
  EXPECT_EQ(game.GetGameNotesHTML(read), 1);
  EXPECT_EQ(read, "Rain delay<BR>&lt;b&gt;O&#39;Neil &amp; &quot;Ñandú&quot;&lt;/b&gt; " + std::string(255, 'n'));
  EXPECT_TRUE(m_prompt->m_posted.size() == 1u);  // the add only: notes are not broadcast

  // No row has the key after the last one added. Reading its notes must give 0 and also clear the
  // text left from the read before.
  CTavrixDBCompRec missing(game.GetAutoNumber() + 1);
  EXPECT_EQ(missing.GetGameNotes(read), 0);
  EXPECT_EQ(read, "");
  EXPECT_EQ(missing.SetGameNotes("x"), 0);
  EXPECT_EQ(CTavrixDBCompRec().GetGameNotes(read), 0);
}

// The season is closed while the column is dropped and then opened again, so the record meets a
// table that lacks it from the start. The text "old" must be cleared even though the read gives 0.
TEST_F(CompRecTest, ASeasonWithoutNotesHasNone) {
  const CTavrixDBCompRec game = AddGame();
  GTavrixSeasonDBClient::CloseSeason();
  RunSql(SeasonFile(kSeason), "ALTER TABLE COMPETITIONS DROP COLUMN NOTES;");
  OpenSeason(kSeason);
  CTavrixDBCompRec read(game.GetAutoNumber());
  std::string notes = "old";
  EXPECT_EQ(read.GetGameNotes(notes), 0);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(read.SetGameNotes("x"), 0);
}

TEST_F(CompRecTest, LeagueIdIsStoredWithoutBroadcast) {
  CTavrixDBCompRec game = AddGame();
  // Drops the message posted by AddGame, so that an empty list afterwards speaks for the league id
  // alone.
  m_prompt->Clear();
  EXPECT_EQ(game.SetLeagueIdVentoraWebcast(4321), 1);
  EXPECT_EQ(QueryOne("SELECT LEAGUEID FROM COMPETITIONS"), "4321");
  EXPECT_TRUE(m_prompt->m_posted.empty());
  EXPECT_EQ(CTavrixDBCompRec(game.GetAutoNumber() + 1).SetLeagueIdVentoraWebcast(1), 0);
}

class MissingColumnTest : public CompetitionsTest {
 protected:
  // The season as an older version left it: COMPETITIONS without OFT.
  uint32_t OlderSeasonWithAGame() {
    const uint32_t key = AddGame().GetAutoNumber();
    GTavrixSeasonDBClient::CloseSeason();
    RunSql(SeasonFile(kSeason), "ALTER TABLE COMPETITIONS DROP COLUMN OFT;");
    OpenSeason(kSeason);
    // Adding the game posted a change; the tests that follow count only what their own reads
    // cause.
    m_prompt->Clear();
    return key;
  }
};

// The first read fails but restores the column on the way, so the same call succeeds the second
// time. A caller sees one 0 and no message box.
TEST_F(MissingColumnTest, AMissingColumnUpdatesTheSeasonSilently) {
  const uint32_t key = OlderSeasonWithAGame();
  CTavrixDBCompRec game(key);
  EXPECT_EQ(game.GetRecord(), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM pragma_table_info('COMPETITIONS') WHERE name = 'OFT'"), "1");
  EXPECT_EQ(game.GetRecord(), 1);
  EXPECT_EQ(game.GetHomeTMID(), m_home);
}

// The open game double must live until GetRecord has returned, since it is what blocks the update.
// The failed read then shows one box instead of staying silent.
TEST_F(MissingColumnTest, AFailedUpdateAsksForARestart) {
  const uint32_t key = OlderSeasonWithAGame();
  // The season's game is open, so its season cannot be updated.
  COpenGameSeasonDouble openGame(kSeason);
  CTavrixDBCompRec game(key);
  EXPECT_EQ(game.GetRecord(), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text,
            "New database installation detected.  Please restart Tavrix and try again.\n\nIf this message "
            "persists, please write to " +
                ITavrixDBRecord::m_sSupportAddress + ".");
}

// The games are added for days 20, 5 and 12, and the attendance repeats the day, so the order by
// date shows as 5, 12, 20. The vector starts with one entry that must not survive. The factory
// count of 1 shows that one record object serves all three rows.
TEST_F(CompRecTest, GetArrayReadsEveryGameThroughTheSportsRecordInOrder) {
  std::vector<uint32_t> keys;
  for (int day : {20, 5, 12}) {
    CTavrixDBCompRec game = AddGame();
    game.SetDate(COleDateTime(2019, 9, day, 0, 0, 0));
    game.SetAttendance(day);
    ASSERT_EQ(game.SetRecord(), 1);
  }
  std::vector<CTavrixDBCompRec> games(1);
  ASSERT_EQ(CTavrixDBCompRec::GetArray(games, "DATE", nullptr, "COMPID"), 1);
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].GetAttendance(), 5);
  EXPECT_EQ(games[1].GetAttendance(), 12);
  EXPECT_EQ(games[2].GetAttendance(), 20);
  EXPECT_EQ(Factory().m_made, 1);
}

// League id 7 is on two games and 9 on three, and each is appended once; 4 is on one game only and
// is left out. Two games share 0, which stands for no league id and is not reported. The 1 already
// in the vector stays in front.
TEST_F(CompRecTest, CheckDupsAppendsEachSharedLeagueId) {
  for (uint32_t league : {7u, 9u, 7u, 4u, 9u, 9u, 0u, 0u}) {
    CTavrixDBCompRec game = AddGame();
    game.SetLeagueID(league);
    ASSERT_EQ(game.SetRecord(), 1);
  }
  std::vector<uint32_t> ids{1};
  EXPECT_EQ(CTavrixDBCompRec::CheckDups(ids), 1);
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 7, 9}));
}

}  // namespace
}  // namespace competitions_testing
