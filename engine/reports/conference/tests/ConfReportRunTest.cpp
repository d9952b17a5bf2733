// The conference report engine: its criteria from the working set's
// conference, the games count, the select fields of a sub-report and the
// minimums text of a heading.
#include <gtest/gtest.h>

#include <string>

#include "engine/database/conferences/Conference.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/conference/ConfReport.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

namespace {

using platform::Format;

// Makes the engine's protected methods and criteria callable from the tests and answers the two
// pure virtual methods with fixed or settable values. Sub-report 0 has two columns; sub-report 1
// has none, for the empty select list.
class TestConfReport : public CTavrixPOConfReport {
 public:
  TestConfReport() : CTavrixPOConfReport(1001) {
    // The percent flag of 1 matters: without it SetMinPercent would store 0 and the cases with a
    // percent minimum would fail.
    m_ConfReport.AddSubReport("Ind Goals", 1, "Goals");
    m_ConfReport.AddSubReport("Ind Empty", 0, "Nothing");
    CTavrixPOColumnArray columns;
    columns.AddColumn("G", "No.", SQL_SUM, "");
    columns.AddColumn("avgG", "Avg/G", SQL_NONE, "IIf((SUM(PLAYED))=0, 0, (SUM(G))/(SUM(PLAYED)))");
    m_ConfReport.SetPOColumnArray(0, columns);
  }
  int IsLowerBetter(int) override { return m_bLowerBetter; }
  std::string GetConfCompIDString() override { return "101,102"; }

  using CTavrixPOConfReport::FormatSQLBasic;
  using CTavrixPOConfReport::GetGamesPlayed;
  using CTavrixPOConfReport::GetTotalGamesRecordSet;
  using CTavrixPOConfReport::GetWhereTeamidString;
  using CTavrixPOConfReport::LoadConferenceInfo;
  using CTavrixPOConfReport::m_ConfReport;
  using CTavrixPOConfReport::m_strCompCriteria;
  using CTavrixPOConfReport::m_strTeamCriteria;
  using CTavrixPOConfReport::PrintSubReportMinimums;
  // Switches the heading's word between "Min. " and "Max. ".
  int m_bLowerBetter = 0;
};

class ConfReportRunTest : public teams_testing::TeamsTest {
 protected:
  // The settings file lies under the fixture's own root. The destructor clears the path and puts
  // the sport back, because one test changes the sport abbreviation.
  ConfReportRunTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~ConfReportRunTest() override {
    platform::AppProfile::SetIniPath({});
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  }
  // Stores a conference of the given teams and selects it for the working set, where
  // LoadConferenceInfo looks for it.
  void SelectConference(std::initializer_list<uint32_t> teams) {
    CTavrixConference conference;
    conference.Set(0, kSeason);
    for (const uint32_t team : teams) conference.AddTeam(team);
    conference.ConferenceSet();
    // The conference starts with id 0, so the id to select is read only after ConferenceSet.
    const uint32_t id = conference.GetConfID();
    CVxRegistry().PoSetSelConf(&id, "");
  }
};

TEST_F(ConfReportRunTest, MinimumsText) {
  const struct {
    float average;
    float percent;
    int perGame;
    int lowerBetter;
    const char* text;
  } cases[] = {
      {1.5f, 0, 1, 0, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Min. 1.5/game)"},
      {1.5f, 0, 0, 0, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Min. 1.5)"},
      {1.5f, 0.5f, 1, 0, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Min. 0.500 and Min. 1.5/game)"},
      {0, 0.5f, 1, 0, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Min. 0.500)"},
      {1.5f, 0.5f, 0, 1, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Max. 0.500 and Max. 1.5)"},
      {0, 0, 1, 0, ""},
  };
  // Each case gets a new report, so no minimum carries over from the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TestConfReport report;
    report.m_bLowerBetter = c.lowerBetter;
    report.m_ConfReport.SetMinAvgValue(0, c.average);
    report.m_ConfReport.SetMinPercent(0, c.percent);
    std::string text;
    EXPECT_EQ(report.PrintSubReportMinimums(0, text, c.perGame), static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(text, c.text);
  }
  // A new report has no minimums: the text stays "kept", and the result 4 is its length.
  TestConfReport report;
  std::string kept = "kept";
  EXPECT_EQ(report.PrintSubReportMinimums(0, kept, 1), 4);
  EXPECT_EQ(kept, "kept");
}

// The first load finds no selected conference and must leave both criteria empty. The second,
// after the selection, must fill them in the order the teams were added.
TEST_F(ConfReportRunTest, CriteriaOfTheWorkingSetsConference) {
  TestConfReport report;
  report.LoadConferenceInfo();
  EXPECT_EQ(report.m_strTeamCriteria, "");
  EXPECT_EQ(report.m_strCompCriteria, "");
  SelectConference({3, 7, 12});
  report.LoadConferenceInfo();
  EXPECT_EQ(report.m_strTeamCriteria, "TEAMS.TMID IN (3,7,12)");
  EXPECT_EQ(report.m_strCompCriteria, "SEASON.COMPID IN (101,102)");
  EXPECT_EQ(report.GetWhereTeamidString(), "ROSTERS.TMID IN (3,7,12)");
}

TEST_F(ConfReportRunTest, GamesPlayedByThePseudoPlayersRows) {
  const uint32_t eagles = AddTeam("EAG").m_ulTmID;
  const uint32_t owls = AddTeam("OWL").m_ulTmID;
  // The rows below are tied to this player because the games query reads only roster entries
  // numbered TM.
  const std::string eaglesTeam =
      QueryOne(Format("SELECT PLRID FROM ROSTERS WHERE TMID = %u AND TRIM(NUMBER) = 'TM'", eagles));
  // Two games played by the pseudo-player, one of them counted in two periods
  // for PLAYED; 103 is not selected.
  RunSql(SeasonFile(kSeason),
         Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED) VALUES (%s, 101, 1, 1), (%s, 101, 2, 1), "
                "(%s, 102, 1, 1), (%s, 103, 1, 1);"
                "INSERT INTO SEASONPLAYED (PLRID, COMPID, PERIODNUM, COMPPLAYED) VALUES (%s, 101, 1, 1), "
                "(%s, 101, 2, 0), (%s, 102, 1, 1), (%s, 103, 1, 1);",
                eaglesTeam.c_str(), eaglesTeam.c_str(), eaglesTeam.c_str(), eaglesTeam.c_str(), eaglesTeam.c_str(),
                eaglesTeam.c_str(), eaglesTeam.c_str(), eaglesTeam.c_str()));
  // Only the first team joins the conference, so the other must stay uncounted although it exists
  // in the season.
  SelectConference({eagles});
  TestConfReport report;
  // Before any query the arrays are empty, and an unknown team gives -1 rather than 0 games.
  EXPECT_EQ(report.GetGamesPlayed(eagles), -1);
  report.LoadConferenceInfo();
  report.GetTotalGamesRecordSet(kSeason);
  // COMPPLAYED adds up to 1 + 0 for competition 101 and 1 for 102, which is 2. The row of 103 is
  // kept out by the competition criterion.
  EXPECT_EQ(report.GetGamesPlayed(eagles), 2);
  EXPECT_EQ(report.GetGamesPlayed(owls), -1);
  // Lower case on purpose: the sport comparison ignores case.
  GTavrixNameGenerator::SetSportAbbrev("vxvb");
  report.GetTotalGamesRecordSet(kSeason);
  // PLAYED is summed instead, 1 + 1 + 1 = 3 over the same two competitions. A result of 5 would
  // mean the first run's count had been kept and added to.
  EXPECT_EQ(report.GetGamesPlayed(eagles), 3);
}

TEST_F(ConfReportRunTest, SelectFieldsOfASubReport) {
  TestConfReport report;
  CTavrixRecordSet query(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // This field must be gone from the select text below, which shows that FormatSQLBasic resets the
  // record set before adding columns.
  query.AddField("STALE");
  report.FormatSQLBasic(0, &query);
  // The alias joins a prefix for the aggregate to the field name: SQL_SUM on G gives sumG, and
  // SQL_NONE on avgG gives noavgG with the formula used as it stands.
  EXPECT_EQ(query.GetSelectString(),
            "SELECT  SUM(G) AS sumG, IIf((SUM(PLAYED))=0, 0, (SUM(G))/(SUM(PLAYED))) AS noavgG");
  // Sub-report 1 has no columns, so the two fields of the previous call must vanish and none
  // replace them. Formatting does not open the record set either.
  report.FormatSQLBasic(1, &query);
  EXPECT_EQ(query.GetSelectedFieldsCount(), 0);
  EXPECT_EQ(query.IsOpen(), 0);
}

}  // namespace
