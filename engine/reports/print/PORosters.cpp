/*
 * Writes one team's roster as an HTML file and hands it to the desktop. ExportFile drives the
 * order: the base class makes the generator, the file is created, heading, table and footer are
 * written, and the file is closed before it is shown. The print methods share the generator and
 * the open file of the base class, so they can run only between those steps. The players come from
 * a query on the season database that PrintRoster runs while the table is open.
 */
#include "engine/reports/print/PORosters.h"

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/print/ReportFactory.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"

namespace {

using Html = CTavrixStringGeneratorHTML;

// The columns after the name, in the order of the headings.
constexpr const char* kDetailFields[] = {"YEAR", "POSITION", "HEIGHT", "WEIGHT", "HOMETOWN"};
// Must stay in step with kDetailFields, since headings and values are matched by position alone.
constexpr const char* kDetailHeadings[] = {"Year", "Position", "Height", "Weight", "Home Town"};
// The name column plus the five detail columns; the rule under the headings spans this many.
constexpr int kColumns = 6;

}  // namespace

int CTavrixPORosters::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  // Has to come first, because every writer below goes through the generator it makes. A format
  // other than 0 makes none and ends the export before a file is created.
  if (!CTavrixPrint::ExportFile(format, team)) return 0;
  const std::string path = GetDirectoryPath(
      CTavrixPOReportFactory().GetReportFileName(CTavrixPOReportFactory::kRosterReport,
                                                 static_cast<int>(team.GetValue()), -1, ""));
  if (!m_File.Create(path)) return 0;
  PrintReportHeading();
  PrintTableHeading(team);
  ReportFooter();
  // Closed before showing, so that the program which opens the file finds all of it written.
  m_File.Close();
  ShowReport(path);
  return 1;
}

void CTavrixPORosters::PrintReportHeading() {
  // The page has no head, so it declares its encoding first.
  Write("<meta charset=\"utf-8\">\n");
  Write(m_pGenerator->CenterStart());
  Write(m_pGenerator->TableNew(0, "95%", 0, 0, 0));
  Write(m_pGenerator->TableRowNew("", "", 0));
  AddTableHeading("Roster Report", "CENTER", 1, 2);
  Write(m_pGenerator->TableRowEnd());
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());
}

void CTavrixPORosters::PrintTableHeading(TTmID team) {
  Write(m_pGenerator->TableNew(0, "75%", 0, 0, 0));
  Write(m_pGenerator->TableRowNew("", "", 0));
  // The cell writer takes markup as given, so the team name is escaped here.
  AddBoldCell(Html::EscapeHtml(GetTeamPrintName(team)), "LEFT", 1, 1, "TOP", "");
  Write(m_pGenerator->TableRowEnd());
  Write(m_pGenerator->TableRowNew("", "", 0));
  AddBoldCell("No&nbsp;&nbsp;&nbsp;Player Name", "LEFT", 1, 1, "TOP", "");
  for (const char* heading : kDetailHeadings) AddBoldCell(heading, "CENTER", 1, 1, "TOP", "");
  Write(m_pGenerator->TableRowEnd());
  AddHorizontalRule(kColumns, 1, 1, 0);
  PrintRoster(team);
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());
}

// Adds the player rows to the table that PrintTableHeading has opened and will close. If the query
// fails, the page keeps its headings and stays well formed.
void CTavrixPORosters::PrintRoster(TTmID team) {
  const std::string season = GTavrixSeasonDBClient::GetOpenSeasonName();
  CTavrixRecordSet roster(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  for (const char* field : {"NUMBER", "LASTNAME", "FIRSTNAME"}) roster.AddField(field);
  for (const char* field : kDetailFields) roster.AddField(field);
  roster.AddTable(GTavrixNameGenerator::GetSeasonDBPath(season).string(), "ROSTERS");
  roster.AddWhereCriteria("PLRACTIVE", "=", "Yes");
  roster.AddWhereCriteria("TMID", "=", team.GetValue());
  // Passed as one finished condition. It leaves out the roster rows whose number is the text TM.
  roster.AddWhereCriteria(platform::Format("%s.%s <> 'TM'", "ROSTERS", "NUMBER"));
  roster.AddOrderByField("NUMBER", 1);
  try {
    // A forward-only snapshot is enough, as the loop below reads each record once and never goes
    // back.
    roster.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);
  } catch (const platform::CDaoException&) {
    return;  // a roster that cannot be read lists nobody
  }
  auto text = [&roster](const char* field) { return Html::EscapeHtml(roster.GetFieldValueAsString(field, 0, 0)); };
  for (; !roster.IsEOF(); roster.MoveNext()) {
    Write(m_pGenerator->TableRowNew("", "", 0));
    // The strings made by text() live until the end of this call, so their c_str() pointers stay
    // valid while Format reads them. Number 7 gives "7&nbsp;&nbsp;&nbsp;Smith, Ann".
    AddCell(platform::Format("%s&nbsp;&nbsp;&nbsp;%s, %s", text("NUMBER").c_str(), text("LASTNAME").c_str(),
                             text("FIRSTNAME").c_str()),
            "LEFT", 1, 1, "TOP", 2, 1, "");
    for (const char* field : kDetailFields) AddCell(text(field), "CENTER", 1, 1, "TOP", 2, 1, "");
    Write(m_pGenerator->TableRowEnd());
  }
}
