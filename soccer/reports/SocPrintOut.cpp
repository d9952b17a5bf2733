/*
 * Supplies the soccer reports with their season data, page frame and table writing. Construction
 * fixes the season and its number of periods. WriteReportPage then opens the file and runs the
 * caller's body between header and footer, and the body writes its tables through the shorthands
 * here, which pass the generator's markup to Write. PrintColumnTable also keeps the largest
 * games-played count between calls, so the player rows must be printed before the totals row on
 * the same report object.
 */
#include "soccer/reports/SocPrintOut.h"

#include <algorithm>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"
#include "soccer/sport/formats/SocRules.h"

using platform::Format;

namespace {

constexpr int kFontSize = 2;
constexpr char kTop[] = "TOP";

// The date mode of a value's default text.
constexpr int32_t kDefaultForm = 0;

// In the season individual reports, PrintColumnTable shows the largest player value for these
// columns in a totals or opponents row.
bool IsGamesPlayedColumn(const std::string& field) { return field == "PLAYED" || field == "COMPPLAYED"; }

// PrintColumnTable leaves these columns blank in the totals and opponents rows of the season
// individual reports.
bool IsStartedColumn(const std::string& field) {
  return field == "STARTED" || field == "COMPSTARTED" || field == "COMPGOALIESTARTED";
}

}  // namespace

CVXSocPrintOut::CVXSocPrintOut(int reportID) : CTavrixPrint(reportID) {
  LoadPeriodRules();
  m_nMaxGamesPlayed = 0;
}

CVXSocPrintOut::CVXSocPrintOut(int reportID, FILE* stream) : CTavrixPrint(reportID, stream) {
  LoadPeriodRules();
  m_nMaxGamesPlayed = 0;
}

CVXSocPrintOut::~CVXSocPrintOut() = default;

void CVXSocPrintOut::LoadPeriodRules() {
  // The name is taken once, at construction. SeasonDatabase builds its path from this copy, so the
  // report keeps to its season even if another is opened later.
  m_strSeason = GTavrixSeasonDBClient::GetOpenSeasonName();
  CVXSocRules rules;
  rules.LoadRulesCollection(GTavrixNameGenerator::GetSeasonPath(m_strSeason) / "Rules.ini", 0);
  m_nNumberOfPeriods = rules.GetIntRule("NumberOfPeriods", 2);
}

int CVXSocPrintOut::ExportFile(int format, TTmID team) { return CTavrixPrint::ExportFile(format, team) ? 1 : 0; }

std::string CVXSocPrintOut::GetReportTitleName() { return m_Factory.GetReportTitleName(m_nReportID); }

std::string CVXSocPrintOut::GetSportsMetaName() { return std::string("Tavrix_SO_Reports, ") + kTavrixProgramVersion; }

std::string CVXSocPrintOut::Escape(const std::string& text) { return CTavrixStringGeneratorHTML::EscapeHtml(text); }

void CVXSocPrintOut::StartStandardTable() { StartTable("95%", 0, 0, 0, 0); }

void CVXSocPrintOut::StartStandardRow() { StartRow("LEFT", "", 0); }

void CVXSocPrintOut::StartBareRow() { Write(m_pGenerator->TableRowNew("", "", 0)); }

void CVXSocPrintOut::EndBareRow() { Write(m_pGenerator->TableRowEnd()); }

void CVXSocPrintOut::AddTextCell(const std::string& text, const std::string& align, int colSpan) {
  AddCell(text, align, 1, colSpan, kTop, kFontSize, 1, "");
}

void CVXSocPrintOut::AddBoldTextCell(const std::string& text, const std::string& align) {
  AddBoldCell(text, align, 1, 1, kTop, "");
}

void CVXSocPrintOut::StartLayoutCell(int colSpan) {
  Write(m_pGenerator->TableCellNew("LEFT", kTop, 1, colSpan, kFontSize, 1, 0, ""));
}

void CVXSocPrintOut::EndLayoutCell() { Write(m_pGenerator->TableCellEnd()); }

void CVXSocPrintOut::AddHeading(const std::string& text, const std::string& align) {
  AddTableHeading(text, align, 1, kFontSize);
}

int CVXSocPrintOut::WriteReportPage(uint32_t owner, const std::function<void()>& body) {
  m_strFilePath = GetDirectoryPath(m_Factory.GetReportFileName(m_nReportID, static_cast<int>(owner), -1, ""));
  // On failure the method returns before the header, and the body is never called.
  if (!m_File.Create(m_strFilePath)) return 0;
  PrintReportHeader(0, "VERDANA", kFontSize);
  body();
  ReportFooter();
  // Closed here, so a failed write of the last part is raised rather than lost.
  m_File.Close();
  return 1;
}

void CVXSocPrintOut::AddBlankRows(int count) {
  // A count of zero or less writes nothing.
  for (int i = 0; i < count; ++i) {
    StartStandardRow();
    StartLayoutCell();
    Write(m_pGenerator->NewLine());
    EndLayoutCell();
    EndRow();
  }
}

// Reads the record set from its current record to the end and leaves it there, so the caller must
// open it beforehand and reposition it before any further reading.
int CVXSocPrintOut::PrintColumnTable(const CTavrixPOColumnArray& columns, CTavrixRecordSet& recordset, int totalsRow,
                                     int opponentsRow, int labelSpan, int markSubstitutes) {
  const int count = columns.GetPrintableColumns();
  // Either flag makes this a summary call without headings. If both are set, the label is
  // "Total:".
  const bool summaryRow = totalsRow || opponentsRow;
  const bool tracksGamesPlayed = m_nReportID == CVXSocReportFactory::kSeasonIndividual ||
                                 m_nReportID == CVXSocReportFactory::kSeasonIndividualMinutes;
  if (!summaryRow) {
    StartBareRow();
    for (int t = 0; t < count; ++t) {
      Write(m_pGenerator->TableHeaderNew(columns.GetJustificationAsString(t), "", 1, 1, 0, kFontSize, ""));
      Write(columns.GetHeader(t));
      Write(m_pGenerator->TableHeaderEnd());
    }
    EndBareRow();
    AddHorizontalRule(count, 1, 1, 0);
  }
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    StartBareRow();
    int first = 0;
    if (summaryRow) {
      // With a labelSpan of 3, an empty cell spans two columns, the label takes the third, and the
      // values start at column index 3.
      if (labelSpan >= 1) AddTextCell("", "LEFT", labelSpan - 1);
      AddTextCell(totalsRow ? "<b>Total:</b>" : "<b>Opponents:</b>", "LEFT");
      first = std::max(labelSpan, 0);
    }
    for (int i = first; i < count; ++i) {
      // The test comes before the row's first value cell is written. The row already begun
      // therefore takes the Substitutes line, and a new row is started for the player. Clearing
      // the flag, which is a copy local to this call, keeps the line from appearing twice. Records
      // must arrive with the starters first for the line to divide the two groups.
      if (markSubstitutes && recordset.GetFieldValueAsString("STARTED", 0, kDefaultForm) == "0") {
        AddTextCell("--------<b>Substitutes</b>--------", "CENTER", 7);
        EndBareRow();
        StartBareRow();
        markSubstitutes = 0;
      }
      const std::string field = columns.GetFieldName(i);
      std::string value = recordset.GetFieldValueAsString(field, columns.GetDecimalsToShow(i), DateModeOf(field));
      // Player rows raise the maximum and the summary row prints it in place of its own value.
      // With players at 8, 11 and 10 games, the total shows 11, not 29.
      if (tracksGamesPlayed && IsGamesPlayedColumn(field)) {
        if (summaryRow) {
          value = Format("%d", m_nMaxGamesPlayed);
        } else {
          m_nMaxGamesPlayed = std::max(m_nMaxGamesPlayed, recordset.GetFieldValueAsInt(field));
        }
      } else if (tracksGamesPlayed && summaryRow && IsStartedColumn(field)) {
        value = " ";
      }
      Write(m_pGenerator->TableCellNew(columns.GetJustificationAsString(i), "", 1, 1, kFontSize, 1, 0, ""));
      // The value is database text and is escaped here, so a "<" in a name cannot break the table.
      Write(Escape(value));
      Write(m_pGenerator->TableCellEnd());
    }
    EndBareRow();
  }
  return 1;
}

std::string CVXSocPrintOut::GetPeriodLabel(int period) {
  // Overtime is tested first, so the same number can have two labels. With 2 regulation periods,
  // period 3 gives 3 - 2 = 1 and "OT1"; with 4 it falls through to "3rd".
  if (period > m_nNumberOfPeriods) return Format("OT%d", period - m_nNumberOfPeriods);
  switch (period) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    case 4: return "4th";
    default: return Format("%dth", period);
  }
}

std::string CVXSocPrintOut::GetSelectedPeriods() {
  std::string periods;
  CVxRegistry().PoGetSelPeriodsArray(periods, kWorkingSet);
  // Trimming comes before the comparison, so a "0" with blanks around it also counts as no
  // selection.
  periods = platform::Trim(periods);
  return periods == "0" ? "" : periods;
}

std::string CVXSocPrintOut::SeasonDatabase() const {
  return GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
}

std::string CVXSocPrintOut::SelectedGamesCriterion() {
  // Given the ids 12,15 the result is "COMPID in (12,15)", ready to be used as a query condition.
  return Format("%s in (%s)", "COMPID", GetCompIDString().c_str());
}
