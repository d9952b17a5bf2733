/*
 * Holds the soccer report catalogue to a table of expected names and checks what else it answers
 * by report id: file names, index page groups, kinds of report, box score cells, image names and
 * new report objects. Some tests walk all of kCatalogue, others pick single ids, including ids
 * outside it that fall to the engine or get an empty answer. No report is printed.
 */
#include "soccer/reports/SocReportFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reports/print/PORosters.h"

namespace {

// Only the id is unique: 601 and 602 share a file key, and 300 and 401 share a short name.
struct SCatalogueRow {
  int id;
  const char* fileKey;
  const char* shortName;
  const char* title;
};

// Every report of the catalogue, as the index pages and dialogs name it.
const SCatalogueRow kCatalogue[] = {
    {100, "box", "Box", "Box Score"},
    {101, "shbox", "Short", "Short Box"},
    {102, "boxoff", "Official Box", "Box Score Official"},
    {200, "pbp", "Play by Play", "Play by Play"},
    {300, "sIndi", "Individual", "Individual Statistics"},
    {301, "sIndiMin", "Individual w/Minutes", "Individual Statistic w/ Minutes"},
    {302, "sSched", "Results", "Season Results"},
    {303, "sSchedDet", "Detailed Results", "Season Results Detailed"},
    {304, "sTeam", "Team", "Team Statistics"},
    {400, "gplr", "Player", "Player Game by Game"},
    {401, "gind", "Individual", "Individual Game by Game"},
    {402, "gindgoal", "Individual Goalie", "Individual Game by Game (Goalie)"},
    {403, "gplrgoal", "Player Goalie", "Player Game by Game (Goalie)"},
    {500, "highteam", "Team High", "Team High"},
    {501, "highindividual", "Individual High", "Individual High"},
    {502, "highplayer", "Player High", "Player High"},
    {600, "sc_tmb", "Both Teams", "Both Teams"},
    {601, "sc_tm", "Home Team Only", "Home Team Only"},
    {602, "sc_tm", "Visitor Team Only", "Visitor Team Only"},
    {603, "sc_ind", "Home Individual", "Home Individual"},
    {604, "sc_ind", "Visitor Individual", "Visitor Individual"},
    {605, "sc_indall", "Home All Individuals", "Home All Individuals"},
    {606, "sc_indall", "Visitor All Indivuals", "Visitor All Indivuals"},
    {1000, "conf_team", "Team Stats", "Team Stats"},
    {1001, "conf_indv", "Individual Stats", "Individual Stats"},
    {1002, "conf_stand", "Standings", "Standings"},
    {1003, "conf_standsingle", "Standings One Line", "Standings One Line"},
    {1004, "conf_teamhigh", "Team High", "Team High"},
    {1005, "conf_teamlow", "Team Low", "Team Low"},
    {1006, "conf_individualhigh", "Individual High", "Individual High"},
    {1007, "conf_individuallow", "Individual Low", "Individual Low"},
};

// The group of the index pages that holds the id, 0 for none.
int GroupOf(CVXSocReportFactory& catalogue, int id) {
  // Groups count from 1, and a minimum of -1 ends the list. The maximum is one past the last id:
  // group 2 runs from 300 up to but not including 305.
  for (int group = 1; catalogue.GetReportFilterMin(group) != -1; ++group) {
    if (id >= catalogue.GetReportFilterMin(group) && id < catalogue.GetReportFilterMax(group)) return group;
  }
  return 0;
}

// An owner of 0 or -1 stays out of the file name, and so does an index of -1. Index 0 is a real
// index and shows, as in box0_57.html. The last argument leaves the name unchanged.
TEST(SocReportCatalogue, NamesEveryReportAndItsFiles) {
  CVXSocReportFactory catalogue;
  for (const SCatalogueRow& row : kCatalogue) {
    SCOPED_TRACE(row.id);
    const std::string key = row.fileKey;
    EXPECT_EQ(catalogue.GetReportFileName(row.id, 0, -1, ""), key + ".html");
    EXPECT_EQ(catalogue.GetReportFileName(row.id, -1, -1, "x"), key + ".html");
    EXPECT_EQ(catalogue.GetReportFileName(row.id, 57, -1, "7"), key + "_57.html");
    EXPECT_EQ(catalogue.GetReportFileName(row.id, 57, 0, ""), key + "0_57.html");
    EXPECT_EQ(catalogue.GetReportShortName(row.id), row.shortName);
    EXPECT_EQ(catalogue.GetReportTitleName(row.id), row.title);
    EXPECT_EQ(catalogue.GetReportGenre(row.id), 1);
  }
  EXPECT_EQ(catalogue.GetGenreName(1), "");
}

TEST(SocReportCatalogue, FileNamesPutTheIndexBeforeTheOwner) {
  CVXSocReportFactory catalogue;
  EXPECT_EQ(catalogue.GetReportFileName(600, 57, 2, ""), "sc_tmb2_57.html");
  EXPECT_EQ(catalogue.GetReportFileName(100, 57, -1, ""), "box_57.html");
  EXPECT_EQ(catalogue.GetReportFileName(1002, 0, -1, ""), "conf_stand.html");
  // Reports of one file key differ by their owner.
  EXPECT_EQ(catalogue.GetReportFileName(601, 8, -1, "a"), "sc_tm_8.html");
  EXPECT_EQ(catalogue.GetReportFileName(602, 8, -1, "b"), "sc_tm_8.html");
  // Ids the soccer catalogue does not know are the engine's.
  EXPECT_EQ(catalogue.GetReportFileName(1, 0, -1, ""), "roster.html");
  // The engine's report takes the owner into its name but not the index, 3 here.
  EXPECT_EQ(catalogue.GetReportFileName(1, 7, 3, ""), "roster_7.html");
  EXPECT_EQ(catalogue.GetReportTitleName(1), "Roster");
  EXPECT_EQ(catalogue.GetReportShortName(1), "Roster");
  // Report 103 has no file key: without an owner there is no name at all, and with owner 12 only
  // the part after the key remains.
  EXPECT_EQ(catalogue.GetReportFileName(103, 0, -1, ""), "");
  EXPECT_EQ(catalogue.GetReportFileName(103, 12, -1, ""), "_12.html");
  EXPECT_EQ(catalogue.GetReportTitleName(103), "");
  EXPECT_EQ(catalogue.GetReportShortName(999), "");
}

TEST(SocReportCatalogue, GroupsOfTheIndexPages) {
  CVXSocReportFactory catalogue;
  std::vector<std::string> names;
  for (int group = 1; catalogue.GetReportFilterMin(group) != -1; ++group) {
    names.push_back(catalogue.GetReportFilterName(group));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Common", "Season", "Game By Game", "Game Results", "Game Highs"}));
  // The upper bounds are exclusive, so {100, 103} covers the three box scores and leaves out 200.
  // Groups 6 and 7 lie past the end and answer -1 for both bounds.
  const int bounds[][2] = {{1, 2}, {300, 305}, {400, 404}, {100, 103}, {500, 503}, {-1, -1}, {-1, -1}};
  for (int group = 1; group <= 7; ++group) {
    SCOPED_TRACE(group);
    EXPECT_EQ(catalogue.GetReportFilterMin(group), bounds[group - 1][0]);
    EXPECT_EQ(catalogue.GetReportFilterMax(group), bounds[group - 1][1]);
  }
  EXPECT_EQ(catalogue.GetReportFilterName(6), "");
  EXPECT_EQ(catalogue.GetReportFilterMin(0), -1);

  for (const SCatalogueRow& row : kCatalogue) {
    SCOPED_TRACE(row.id);
    // Play-by-play, the shot charts and the conference reports belong to no group.
    const bool grouped = (row.id >= 100 && row.id <= 102) || (row.id >= 300 && row.id < 600);
    EXPECT_EQ(GroupOf(catalogue, row.id) != 0, grouped);
  }
  // The games table of a team's index page is group 4: it starts with an in-game report.
  EXPECT_EQ(catalogue.IsInGameReport(static_cast<uint32_t>(catalogue.GetReportFilterMin(4))), 1);
}

// The kinds overlap: 200 is both an in-game and a play-by-play report, and 1000 is a conference
// report, a conference statistics report and the only one that needs combined statistics.
TEST(SocReportCatalogue, KindsOfReports) {
  CVXSocReportFactory catalogue;
  for (const SCatalogueRow& row : kCatalogue) {
    SCOPED_TRACE(row.id);
    const uint32_t id = static_cast<uint32_t>(row.id);
    EXPECT_EQ(catalogue.IsInGameReport(id) != 0, row.id <= 200);
    EXPECT_EQ(catalogue.IsPlayByPlayReport(id) != 0, row.id == 200);
    EXPECT_EQ(catalogue.IsConfReport(id) != 0, row.id >= 1000);
    EXPECT_EQ(CVXSocReportFactory::IsShotChartReport(id) != 0, row.id >= 600 && row.id <= 606);
    EXPECT_EQ(CVXSocReportFactory::IsConfStatsReport(row.id) != 0, row.id == 1000 || row.id == 1001);
    EXPECT_EQ(CVXSocReportFactory::NeedsCombinedConfStats(row.id) != 0, row.id == 1000);
  }
  // Apart from 1, which is the engine's, these ids lie just outside the ranges of the box scores
  // and the conference reports. A sum of 0 shows that no kind claims them.
  for (uint32_t id : {1u, 99u, 103u, 999u, 1008u}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(catalogue.IsInGameReport(id) + catalogue.IsPlayByPlayReport(id) + catalogue.IsConfReport(id) +
                  CVXSocReportFactory::IsShotChartReport(id),
              0);
  }
  EXPECT_EQ(catalogue.GetFirstBoxReport(), 100);
  EXPECT_EQ(catalogue.GetBoxReportCount(), 3);
}

TEST(SocReportCatalogue, BoxScoreCellsOfTheGamesTable) {
  CVXSocReportFactory catalogue;
  // The header closes its row and adds a second one, into which the cell with rowspan 2 reaches.
  // The name passed in does not appear.
  EXPECT_EQ(catalogue.GetBoxHeader("ABC"), "<th rowspan=\"2\">Stats</th></tr>\n<tr><th colspan=\"9\"></th></tr>\n");
  struct SCase {
    // A bit mask in which bit 0 stands for report 100, bit 1 for 101 and bit 2 for 102. The value
    // 5 is 4 + 1 and so links Box and Official Box.
    uint32_t reports;
    const char* cells;
  };
  const SCase cases[] = {
      {5, "<td><a class=\"box\" href=\"box_12.html\">Box</a> "
          "<a class=\"box\" href=\"boxoff_12.html\">Official Box</a></td>"},
      {0, "<td></td>"},
      {2, "<td><a class=\"box\" href=\"shbox_12.html\">Short</a></td>"},
      {7, "<td><a class=\"box\" href=\"box_12.html\">Box</a> <a class=\"box\" href=\"shbox_12.html\">Short</a> "
          "<a class=\"box\" href=\"boxoff_12.html\">Official Box</a></td>"},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.reports);
    BOXINFO box;
    box.nCompID = 12;
    box.dwReports = test.reports;
    EXPECT_EQ(catalogue.GetBoxCells(nullptr, &box, 3), test.cells);
  }
}

// An image name keeps the page's order of key, index and owner. The third argument shows up in
// none of the expected names, and -1 leaves out the owner or the index. Ids that are no shot chart
// get an empty name.
TEST(SocReportCatalogue, ShotChartImagesAreNamedAfterTheirPages) {
  CVXSocReportFactory catalogue;
  EXPECT_EQ(catalogue.GetShotChartImageName(600, -1, 57, 0), "sc_tmb0.jpeg");
  EXPECT_EQ(catalogue.GetShotChartImageName(601, 8, 3, -1), "sc_tm_8.jpeg");
  EXPECT_EQ(catalogue.GetShotChartImageName(606, 9, 1, 2), "sc_indall2_9.jpeg");
  EXPECT_EQ(catalogue.GetShotChartImageName(100, -1, 57, 0), "");
  EXPECT_EQ(catalogue.GetShotChartImageName(607, -1, 57, 0), "");
}

TEST(SocReportCatalogue, CreatesTheEngineReportsAndNoneForIdsWithoutAClass) {
  CVXSocReportFactory catalogue;
  const std::unique_ptr<CTavrixPrint> roster(catalogue.CreateNewReport(1));
  EXPECT_NE(dynamic_cast<CTavrixPORosters*>(roster.get()), nullptr);
  // Ids 300, 606 and 1007 have names in the catalogue and still give null, so a caller has to
  // check the result before using it.
  for (int id : {2, 103, 300, 606, 1007}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::unique_ptr<CTavrixPrint>(catalogue.CreateNewReport(id)), nullptr);
  }
}

}  // namespace
