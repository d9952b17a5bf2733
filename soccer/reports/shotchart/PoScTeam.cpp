/*
 * Draws the team shot charts and prints their pages. RenderChart loads the shots of the periods in
 * m_aPeriods and saves the image, and PrintBody puts the name it returns at the top of the page,
 * above the shooting blocks. The two classes differ in the page's owner, in how the field lies and
 * in the id that goes into the image's name.
 */
#include "soccer/reports/shotchart/PoScTeam.h"

CVXSocPoScTeamBoth::CVXSocPoScTeamBoth(int reportID) : CVXSocPoSc(reportID) {}

CVXSocPoScTeamBoth::~CVXSocPoScTeamBoth() = default;

int CVXSocPoScTeamBoth::ExportFile(int format, TTmID team) { return ExportChartPage(format, team); }

uint32_t CVXSocPoScTeamBoth::PageOwner() { return m_CompRec.GetAutoNumber(); }

std::string CVXSocPoScTeamBoth::RenderChart() {
  m_Field.SetLeftTeam(static_cast<int>(m_CompRec.GetHomeTMID()));
  m_Field.LoadTeamShots(TTmID(), m_aPeriods);
  // With -1 the image's name carries no id, so a later game's chart for the same first period
  // replaces this one.
  return DrawChart(kChartWidth, kChartHeight, -1);
}

void CVXSocPoScTeamBoth::PrintBody() {
  SaveLegendImage(GetShotChartDirectoryPath(kLegendName));
  PrintChartTop(RenderChart());
  StartStandardTable();
  PrintTeamBlock(TTmID(m_CompRec.GetVisitorTMID()));
  for (int i = 0; i < 2; ++i) {
    StartBareRow();
    AddCell("&nbsp;", "RIGHT", 1, 1, "TOP", 2, 1, "");
    EndBareRow();
  }
  PrintTeamBlock(TTmID(m_CompRec.GetHomeTMID()));
  EndTable();
  NewLines(3);
  PrintScoreTableIfAllPeriods(TTmID(m_CompRec.GetHomeTMID()));
  ReportFooter();
}

CVXSocPoScTeamSingle::CVXSocPoScTeamSingle(int reportID) : CVXSocPoSc(reportID) {
  m_Field.SetFullField(0);
  m_Field.SetRotation(270);
}

CVXSocPoScTeamSingle::~CVXSocPoScTeamSingle() = default;

int CVXSocPoScTeamSingle::ExportFile(int format, TTmID team) { return ExportChartPage(format, team); }

uint32_t CVXSocPoScTeamSingle::PageOwner() { return m_tmidTeam.GetValue(); }

std::string CVXSocPoScTeamSingle::RenderChart() {
  m_Field.LoadTeamShots(m_tmidTeam, m_aPeriods);
  return DrawChart(kChartWidth, kChartHeight, static_cast<int>(m_tmidTeam.GetValue()));
}

void CVXSocPoScTeamSingle::PrintBody() {
  SaveLegendImage(GetShotChartDirectoryPath(kLegendName));
  PrintChartTop(RenderChart());
  StartStandardTable();
  PrintTeamBlock(m_tmidTeam);
  EndTable();
  NewLines(3);
  PrintScoreTableIfAllPeriods(m_tmidTeam);
  ReportFooter();
}
