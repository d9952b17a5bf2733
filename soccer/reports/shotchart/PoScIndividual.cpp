/*
 * Makes the player pages of the shot charts: one player's large chart with a shooting block, or a
 * grid of small charts with figures for a team's players. Both reports go from ExportFile through
 * the base's ExportChartPage, which loads the selection, and back into their own PrintBody. The
 * single report loads that player's shots alone, while the grid loads the team's shots once and
 * then switches the field from player to player before each drawing. The grid's order and its
 * players come from one query, whose current row also supplies each panel's figures.
 */
#include "soccer/reports/shotchart/PoScIndividual.h"

#include <cstdlib>

#include "engine/database/query/RecordSet.h"
#include "engine/database/query/SQLAggregate.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "soccer/reports/SocStatExpressions.h"

using platform::Format;

namespace {

// Much smaller than the base's chart of 610 x 322, so that three stand side by side: 3 x 182 =
// 546.
constexpr int kPanelWidth = 182;
constexpr int kPanelHeight = 171;
constexpr int kPanelsPerRow = 3;

// The summed columns of the all-players query after its total shots.
constexpr const char* kPlayerSums[] = {"SNOG", "SOG", "POST", "CROSSBAR", "G",  "A",  "OG", "CK", "PKM",
                                       "PKA",  "OFFSIDE", "F", "YC", "RC",  "B",  "GA", "SV"};

// A panel's statistics, by row: label and field pairs.
struct SPanelStat {
  // A null label marks an unused place, which the grid skips.
  const char* label;
  // Must be a field the players query adds, so TOT_SHOTS or one of kPlayerSums.
  const char* field;
};
constexpr SPanelStat kPanelRows[5][3] = {
    {{"Shots ", "TOT_SHOTS"}, {"Assist ", "A"}, {"Corners ", "CK"}},
    {{"SOG ", "SOG"}, {"PKM ", "PKM"}, {"Fouls ", "F"}},
    {{"Goals ", "G"}, {"PKA ", "PKA"}, {"Yellow ", "YC"}},
    {{"Post ", "POST"}, {"GA ", "GA"}, {"Red ", "RC"}},
    {{"Crossbar ", "CROSSBAR"}, {"Saves ", "SV"}, {nullptr, nullptr}},
};

}  // namespace

CVXSocPoScIndividual::CVXSocPoScIndividual(int reportID) : CVXSocPoSc(reportID) {
  m_Field.SetFullField(0);
  m_Field.SetRotation(270);
}

CVXSocPoScIndividual::~CVXSocPoScIndividual() = default;

int CVXSocPoScIndividual::ExportFile(int format, TTmID team) { return ExportChartPage(format, team); }

// The page is named after the player, so pages of different players stand side by side in the
// folder.
uint32_t CVXSocPoScIndividual::PageOwner() { return m_plridPlayer.GetValue(); }

std::string CVXSocPoScIndividual::BuildPlayerQuery() const {
  return Format("%s.%s = %d", "ROSTERS", "PLRID", static_cast<int>(m_plridPlayer.GetValue()));
}

// The shots must be in the field before it is drawn, and the periods must already be loaded from
// the selection.
std::string CVXSocPoScIndividual::RenderChart() {
  m_Field.LoadPlayerShots(m_plridPlayer, m_aPeriods);
  return DrawChart(kChartWidth, kChartHeight, static_cast<int>(m_plridPlayer.GetValue()));
}

void CVXSocPoScIndividual::PrintBody() {
  // The legend has one fixed name for all pages and is written again with each, so the link below
  // finds it even in a new folder.
  SaveLegendImage(GetShotChartDirectoryPath(kLegendName));
  const std::string image = RenderChart();
  PrintReportHeader(0, "VERDANA", 2);
  Write(m_pGenerator->CenterStart());
  StartBareRow();
  // Jersey, first and last name, as in "12 Ann Keeper"; the text is escaped below because it goes
  // into the page's markup.
  const std::string name = m_plridPlayer.GetJerseyNumber() + " " + m_plridPlayer.GetFirstName() + " " +
                           m_plridPlayer.GetLastName();
  AddBoldCell(Escape(name), "LEFT", 1, 1, "TOP", "");
  EndBareRow();
  NewLines(1);
  WriteImage(image);
  WriteImage(kLegendName);
  Write(m_pGenerator->CenterEnd());
  NewLines(2);
  StartStandardTable();
  // An invalid team makes the block's heading show a blank instead of an abbreviation. Whatever
  // needs the team has to come before this line.
  m_tmidTeam.Reset();
  // Grouping by PLRID with the criterion on the same player yields one total row.
  PrintBlock(m_tmidTeam, BuildPlayerQuery(), "PLRID", "CENTER");
  EndTable();
  NewLines(3);
  ReportFooter();
}

CVXSocPoScIndividualAll::CVXSocPoScIndividualAll(int reportID) : CVXSocPoSc(reportID) {
  m_Field.SetFullField(0);
  m_Field.SetRotation(270);
  // Nothing can be loaded yet: team and periods are known only once the export runs.
  m_bTeamShotsLoaded = 0;
}

CVXSocPoScIndividualAll::~CVXSocPoScIndividualAll() = default;

int CVXSocPoScIndividualAll::ExportFile(int format, TTmID team) { return ExportChartPage(format, team); }

// One page holds the whole team, so the team's id names it, while the images in it are named by
// player.
uint32_t CVXSocPoScIndividualAll::PageOwner() { return m_tmidTeam.GetValue(); }

// The first call loads the shots of the whole team and later calls reuse them, which saves a load
// per panel. The flag is not reset, so one report object serves one team and one set of periods.
std::string CVXSocPoScIndividualAll::RenderPlayerChart(uint32_t player) {
  if (!m_bTeamShotsLoaded) {
    m_bTeamShotsLoaded = 1;
    m_Field.LoadTeamShots(m_tmidTeam, m_aPeriods);
  }
  // Selects whose shots of the loaded team are drawn; it must come before DrawChart, or the panel
  // would show the previous player.
  m_Field.SetPlayer(TPlrID(player));
  return DrawChart(kPanelWidth, kPanelHeight, static_cast<int>(player));
}

void CVXSocPoScIndividualAll::PrintBody() {
  SaveLegendImage(GetShotChartDirectoryPath(kLegendName));
  PrintReportHeader(0, "VERDANA", 2);
  Write(m_pGenerator->CenterStart());
  WriteImage(kLegendName);
  Write(m_pGenerator->CenterEnd());
  PrintPlayerGrid();
}

void CVXSocPoScIndividualAll::BuildPlayersQuery(CTavrixRecordSet& query) {
  // Must stay the first field, because the grid reads the player's id by index 0. The table is
  // named since PLRID exists in both joined tables.
  query.AddField("PLRID", SQL_FIRST, {}, {}, 0, "SEASON");
  for (const char* field : {"NUMBER", "FIRSTNAME", "LASTNAME"}) query.AddField(field, SQL_FIRST);
  query.AddField("TOT_SHOTS", SQL_NONE, soc_stat::kTotalShots);
  for (const char* field : kPlayerSums) query.AddField(field, SQL_SUM);
  AddShootingSource(query, BuildTeamQuery(m_tmidTeam));
  query.AddGroupByField("PLRID", "ROSTERS");
  query.AddHavingCriteria("SOG", " > ", "0");
  // This test is why SNOG is among the summed columns although no panel shows it.
  query.AddHavingCriteria("SNOG", " > ", "0", 0);
  query.AddOrderByField("TOT_SHOTS", 0);
  query.AddOrderByField("NUMBER");
}

void CVXSocPoScIndividualAll::PrintPlayerGrid() {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  BuildPlayersQuery(query);
  query.OpenBuildString(4, 256);
  StartTable("95%", 2, 0, 2, 2);
  // The place the next player takes in the row. After three players it is 4, so a fourth closes
  // the row and starts again at 1; closing only then avoids an empty row when the count is a
  // multiple of three.
  int panel = 1;
  for (; !query.IsEOF(); query.MoveNext()) {
    if (panel > kPanelsPerRow) {
      EndBareRow();
      panel = 1;
    }
    if (panel == 1) StartBareRow();
    ++panel;
    Write(m_pGenerator->TableCellNew("", "", 1, 1, 2, 1, 0, ""));
    StartTable("95%", 0, 0, 1, 1);

    StartBareRow();
    // Reads from the query's current row and escapes the value, since names go straight into the
    // markup.
    const auto text = [&query](const char* field) { return Escape(query.GetFieldValueAsString(field, 0, 0)); };
    AddBoldCell(Format("%s %s %s", text("NUMBER").c_str(), text("FIRSTNAME").c_str(), text("LASTNAME").c_str()),
                "CENTER", 1, 5, "TOP", "");
    EndBareRow();

    // SEASON.PLRID, the first field.
    const std::string image =
        RenderPlayerChart(static_cast<uint32_t>(std::strtoul(query.GetFieldValueAsString(0, 0, 0).c_str(), nullptr, 10)));
    StartBareRow();
    AddCell(Format("<IMG SRC=\"%s\" %s>\n", image.c_str(), "&nbsp;"), "CENTER", 1, 5, "", 2, 1, "");
    EndBareRow();

    StartBareRow();
    Write(m_pGenerator->TableCellNew("CENTER", "", 1, 1, 2, 1, 0, ""));
    StartTable("90%", 0, 0, 0, 5);
    // Each row gives up to three label and value pairs, six cells; the last one has two pairs,
    // four cells.
    for (const auto& row : kPanelRows) {
      StartBareRow();
      for (const SPanelStat& stat : row) {
        if (!stat.label) continue;
        AddCell(stat.label, "LEFT", 1, 1, "", 1, 1, "");
        AddCell(query.GetFieldValueAsString(stat.field, 0, 0) + " ", "LEFT", 1, 1, "", 1, 1, "");
      }
      EndBareRow();
    }
    EndTable();
    Write(m_pGenerator->TableCellEnd());
    EndTable();
  }
  EndTable();
}
