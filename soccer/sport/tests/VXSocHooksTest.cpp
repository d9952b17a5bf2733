// The soccer application's command map and sport hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/VXSocApp.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string>& StandIns() {
  static std::vector<std::string> names;
  return names;
}

class VXSocHooksTest : public ::testing::Test {
 protected:
  VXSocHooksTest() {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");  // as the start-up sets it
    StandIns().clear();
    GTavrixNotAvailable::SetShower([](const std::string& name, platform::IMainWindow*) {
      StandIns().push_back(name);
      return static_cast<int>(platform::IDCANCEL);
    });
  }
  ~VXSocHooksTest() override {
    // Both showers are static and would otherwise stay in force for the tests that follow.
    GTavrixNotAvailable::SetShower(m_previous);
    CTavrixApp::SetAboutBoxShower(nullptr);
  }

  // Member initializers run before the constructor body, so this holds the shower that was set
  // before the fixture installed its own.
  GTavrixNotAvailable::Shower m_previous = GTavrixNotAvailable::GetShower();
  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CVXSocApp m_app;
};

TEST_F(VXSocHooksTest, TheCommandMapReachesTheAboutBoxAndTheManuals) {
  // Static so that the lambda below can write to it without a capture.
  static std::string aboutTitle;
  CTavrixApp::SetAboutBoxShower([](const std::string& title) { aboutTitle = title; });
  EXPECT_EQ(m_app.OnCmdMsg(57664), 1);
  EXPECT_EQ(aboutTitle, "Tavrix Soccer");

  // The temporary data root holds no manuals, so each command ends in a message that names the
  // file it looked for. A missing manual still counts as a handled command and returns 1.
  EXPECT_EQ(m_app.OnCmdMsg(32805), 1);
  EXPECT_EQ(m_app.OnCmdMsg(32801), 1);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "The users manual 'Tavrix_Soccer_Quick_Start_Guide.pdf' was not found!",
                "The users manual 'VXSOCmanual.pdf' was not found!"}));

  // The result 0 says that the application does not handle this command and leaves it to the
  // frame.
  EXPECT_EQ(m_app.OnCmdMsg(57665), 0) << "the frame's Exit";
}

TEST_F(VXSocHooksTest, EntryModesAndPositionsInOrder) {
  ListEntries entries;
  ASSERT_EQ(m_app.ListEntryModes(entries), 1);
  ASSERT_EQ(entries.size(), 3u);
  const char* texts[] = {"Box score: Game Totals", "Box score: Period by Period",
                         "Play-by-play: Simple mode"};
  for (uint32_t mode = 0; mode < 3; ++mode) {
    EXPECT_EQ(entries[mode].m_sText, texts[mode]);
    // The item data equals the row number, so a selected entry gives its mode directly. Changing
    // the order of the entries would change the mode numbers.
    EXPECT_EQ(entries[mode].m_dwItemData, mode);
  }
  // The old entry must be gone afterwards: the hook replaces the array and does not append to it.
  platform::StringArray names{"old"};
  ASSERT_EQ(m_app.LoadEntryModeStrings(names), 1);
  EXPECT_EQ(names, (platform::StringArray{texts[0], texts[1], texts[2]}));
  platform::StringArray positions{"old"};
  ASSERT_EQ(m_app.GetRosterPositions(positions), 1);
  EXPECT_EQ(positions, (platform::StringArray{"F", "MF", "D", "G"}));
}

TEST_F(VXSocHooksTest, TheGameAndPrintOutDialogsAreTheStandIn) {
  // IDCANCEL is the answer of the recording shower, passed through unchanged by the hook.
  EXPECT_EQ(m_app.DoDlgGameFull(1, "Fall", 7, nullptr), platform::IDCANCEL);
  m_app.ConfigureSportSpecificGame("Fall", 7);
  m_app.AddNewSportSpecificGame("Fall");
  m_app.PrintSportSpecificSeasonReports();
  // The first three hooks ask for the same dialog, so its name appears three times before the
  // print outs.
  EXPECT_EQ(StandIns(), (std::vector<std::string>{"Full Game Information", "Full Game Information",
                                                  "Full Game Information", "Season Print Outs"}));
}

TEST_F(VXSocHooksTest, TheCareerColumnsInOrder) {
  CTavrixColumnArray columns;
  // This column must disappear, or the count below would be 33 and the headers would be shifted by
  // one.
  columns.AddColumn("old", "OLD", 0);
  m_app.GetCareerColumnArray(columns);
  // The blanks inside some headers belong to the text and are compared as well.
  const std::vector<std::string> headers = {
      " # ", "Player Name", "GP ", "GS ", "Shots", "SOG",   "Post",  "Crossbar", "GL",  "AST",   "OG",
      "GWG", "CK",          "PKM", "PKA", "OFF",   "FL",    "YC",    "RC",       "BLK", "GP GL", "GS GL",
      "GA",  "SV",          "PKF", "PKB", "Win",   "Loss",  "Tie",   "SHO",      "MIN GL", "MIN"};
  ASSERT_EQ(columns.GetSize(), 32);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(columns.GetHeader(i), headers[i]) << i;

  // What is checked for a sample of columns, among them fields summed by SQL_SUM and calculated
  // ones that carry SQL_NONE.
  struct Expected {
    int column;
    const char* field;
    int flags;
    const char* description;
    eSQLAggregate aggregate;
    int width;
  };
  for (const Expected& e : {
           Expected{0, "NUMBER", 0x872, "Player's Jersey Number", SQL_NONE, 0},
           Expected{1, "LASTNAME", 0x1074, "Player's Name", SQL_NONE, 80},
           Expected{2, "PLAYED", 0x2102, "Games Played", SQL_SUM, 0},
           Expected{4, "TOT_SHOTS", 0x8342, "Total Shots", SQL_NONE, 0},
           Expected{13, "PKM", 0x2152, "Penality Kick Made", SQL_SUM, 0},
           Expected{24, "PKF", 0x2152, "Penalty Kicks Faced (Goalie) ", SQL_SUM, 0},
           Expected{30, "MINUTES", 0x81C2, "Minutes Played as GOALIE", SQL_NONE, 0},
           Expected{31, "MINUTES_NGL", 0x2152, "Minutes Played (any position)", SQL_SUM, 0},
       }) {
    EXPECT_EQ(columns.GetStatsField(e.column), e.field) << e.column;
    EXPECT_EQ(columns.GetBitMask(e.column), e.flags) << e.column;
    EXPECT_EQ(columns.GetToolTip(e.column), e.description) << e.column;
    EXPECT_EQ(columns.GetSQLType(e.column), e.aggregate) << e.column;
    EXPECT_EQ(columns.GetWidth(e.column), e.width) << e.column;
  }
  // The formula contains its own SUM calls, which is why this column has SQL_NONE above; a second
  // aggregate around it would nest them. A plain field such as column 5 has an empty formula.
  EXPECT_EQ(columns.GetFormula(4), "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  EXPECT_EQ(columns.GetFormula(5), "");
}

TEST_F(VXSocHooksTest, TheGoalieMinutesFormulaShowsMinutesAndTwoDigitSeconds) {
  CTavrixColumnArray columns;
  m_app.GetCareerColumnArray(columns);
  // Declared before the database, so that it is destroyed after it and the file is no longer in
  // use when the folder goes.
  testing_support::TempFolder folder;
  platform::CDatabase db;
  db.Create((folder.Path() / "career.mdb").string());
  db.Execute("CREATE TABLE SEASON (PLRID LONG, MINUTES LONG)");
  // MINUTES holds seconds. Player 1 has 3000 + 725 = 3725, which is 62 minutes and 5 seconds and
  // shows as 62:05, so there is no split into hours. The 65 of player 2 shows the seconds padded
  // to two digits and the minutes left unpadded.
  for (const char* row : {"1, 3000", "1, 725", "2, 65", "3, 600"})
    db.Execute(std::string("INSERT INTO SEASON VALUES (") + row + ")");
  platform::CRecordset rows(&db);
  // The formula is evaluated by the database itself, grouped by player, so the test covers its SQL
  // syntax as well as its result.
  rows.Open(platform::dbOpenSnapshot,
            "SELECT PLRID, " + columns.GetFormula(30) + " AS MINS FROM SEASON GROUP BY PLRID ORDER BY PLRID");
  std::vector<std::string> shown;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    platform::COleVariant value;
    rows.GetFieldValue("MINS", value);
    shown.push_back(value.GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"62:05", "1:05", "10:00"}));
}

}  // namespace
