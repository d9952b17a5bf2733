// The report writer's conference tables: the ranked table of one statistic
// with its Top N and minimum share of games played, and the rows of one
// conference high or low under their heading row. Ranks follow competition
// ranking (9, 9, 7 print 1, a blank, 3) and ties at the limit are all shown.
#include <string>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/CompID.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "platform/text/Text.h"

using platform::Format;

namespace {

constexpr int kFontSize = 2;
constexpr char kTop[] = "TOP";
constexpr int32_t kDefaultDateMode = 0;
constexpr int32_t kDateOnly = 2;

// Competition ranking over the rows a table prints: each printed row after
// the first takes the next rank and is tied when its sort value equals the
// one before; the first counts as tied.
class CRanking {
 public:
  // The row's place; false when the table has printed enough.
  bool Next(double sortValue, int recordsToShow) {
    // The opening row skips the increment because m_nRank already starts at 1. Marking it as tied
    // makes the table show it even when recordsToShow is 0.
    if (m_bFirst) {
      m_bTied = true;
    } else {
      ++m_nRank;
      m_bTied = sortValue == m_dPrevious;
    }
    m_dPrevious = sortValue;
    // A row past the limit still prints while it ties the one before. With a limit of 1, the
    // values 9, 9, 7 show both nines: the second is at place 2 but tied, and the 7 at place 3 ends
    // the table.
    const bool shown = m_nRank <= recordsToShow || m_bTied;
    if (shown) m_bFirstRow = m_bFirst;
    m_bFirst = false;
    return shown;
  }
  int Rank() const { return m_nRank; }
  // A tied row after the first prints no rank of its own.
  bool SharesRank() const { return m_bTied && !m_bFirstRow; }

 private:
  // The place counts on through ties, so 9, 9, 7 runs 1, 2, 3. SharesRank is what tells the caller
  // to blank the 2.
  int m_nRank = 1;
  bool m_bFirst = true;
  // True only while the row last shown is the opening one. It is set from m_bFirst before that
  // flag is cleared, which lets SharesRank tell the opening row from a later tie.
  bool m_bFirstRow = true;
  bool m_bTied = true;
  double m_dPrevious = 0;
};

// The working set's minimum per game of the field: outs for innings pitched
// (72, 7 innings and 2 outs, is 23), else the share of games played; 0 when
// nothing is stored.
float WorkingSetMinimum(const std::string& field) {
  CVxRegistry settings;
  uint32_t value = 0;
  if (platform::CompareNoCase(field, "P_PUTOUT") == 0) {
    if (!settings.PoGetConfMinPitched(&value, {})) return 0.0f;
    return static_cast<float>(3 * (value / 10) + value % 10);
  }
  if (!settings.PoGetConfMinPlayed(&value, {})) return 0.0f;
  // The stored share is in thousandths, so 750 becomes 0.75 and a team with 20 games then needs a
  // value of at least 15.
  return static_cast<float>(value) / 1000.0f;
}

}  // namespace

// Opens the recordset itself and writes a complete table. An empty result writes nothing at all,
// not even the heading, and still returns 1. The rows must arrive in sort order, since ties are
// found by comparing neighbours and the loop stops at the first row beyond the limit.
int CTavrixPrint::DrawTableConference(CTavrixPOColumnArray* columns, CTavrixRecordSet* recordset, int recordsToShow,
                                      int showRank, const std::string& minimumField, int border,
                                      const std::string& width, int cellPadding, int cellSpacing) {
  recordset->OpenBuildString(-1, 0);
  if (recordset->IsBOF() || recordset->IsEOF()) return 1;
  recordset->MoveFirst();
  const float minimum = minimumField.empty() ? 0.0f : WorkingSetMinimum(minimumField);

  StartTable(width, border, 0, cellPadding, cellSpacing);
  StartRow("", "", 0);
  if (showRank) AddBoldCell("&nbsp;#&nbsp;", "RIGHT", 1, 1, kTop, "");
  for (int i = 0; i < columns->GetSize(); ++i) {
    if (columns->GetIsPrintable(i))
      AddTableHeading(columns->GetHeader(i), columns->GetJustificationAsString(i), 1, kFontSize);
  }
  EndRow();
  // The rule spans the printable columns plus the rank column when there is one, matching the
  // cells written in the heading and in the rows.
  AddHorizontalRule(columns->GetPrintableColumns() + (showRank ? 1 : 0), 1, 1, 0);

  const std::string sortField = showRank ? recordset->GetPrimarySortString() : std::string();
  CRanking ranking;
  for (; !recordset->IsEOF(); recordset->MoveNext()) {
    // This reads TEAMS.TMID and minimumField, so the query must supply both whenever a minimum is
    // in force. A minimum of 0 skips the games lookup altogether.
    if (minimum > 0) {
      const int games = ConfRepGetGamesPlayed(static_cast<uint32_t>(recordset->GetFieldValueAsInt("TEAMS.TMID")));
      // No games counts as 0 per game, which avoids dividing by zero and drops the row, as the
      // minimum is above 0 here.
      const float perGame =
          games == 0 ? 0.0f
                     : static_cast<float>(recordset->GetFieldValueAsDouble(minimumField)) / static_cast<float>(games);
      // Skipping comes before ranking.Next, so a row under the minimum takes no place and the next
      // qualifying row closes the gap.
      if (perGame < minimum) continue;
    }
    // Without ranks the constant 0.0 makes each row tie with the one before, so recordsToShow does
    // not end the loop.
    if (!ranking.Next(showRank ? recordset->GetFieldValueAsDouble(sortField) : 0.0, recordsToShow)) break;
    StartRow("", "", 0);
    if (showRank)
      AddCell(ranking.SharesRank() ? "&nbsp;" : Format("%d%s", ranking.Rank(), "&nbsp;"), "RIGHT", 1, 1, kTop,
              kFontSize, 1, "");
    for (int i = 0; i < columns->GetSize(); ++i) {
      if (!columns->GetIsPrintable(i)) continue;
      std::string value =
          recordset->GetFieldValueAsString(columns->GetFieldName(i), columns->GetDecimalsToShow(i), kDefaultDateMode);
      if (columns->GetIsPercentField(i)) ExtractLeadingZero(value);
      AddCell(CTavrixStringGeneratorHTML::EscapeHtml(value), columns->GetJustificationAsString(i), 1, 1, kTop,
              kFontSize, 1, "");
    }
    EndRow();
  }
  EndTable();
  return 1;
}

// Writes into a table the caller has already opened. The columns must stay in step with the cells
// of DrawTableConfHighLow: seven with the player, six for a team report, which is also the span of
// the rule.
void CTavrixPrint::PrintConfHighLowHeader(int teamReport) {
  StartRow("LEFT", "", 0);
  AddTableHeading("Description", "LEFT", 1, kFontSize);
  AddTableHeading("Number", "RIGHT", 1, kFontSize);
  AddCell("&nbsp;", "CENTER", 1, 1, kTop, kFontSize, 1, "");
  if (!teamReport) AddTableHeading("Player(s)", "LEFT", 1, kFontSize);
  AddTableHeading("Team", "LEFT", 1, kFontSize);
  AddTableHeading("vs Opponent", "LEFT", 1, kFontSize);
  AddTableHeading("Date", "RIGHT", 1, kFontSize);
  EndRow();
  AddHorizontalRule(teamReport ? 6 : 7, 1, 1, 0);
}

// Writes two cells, the team and its opponent. The three values looked up for a game are kept in
// m_confGameTeams under the game's id, so later rows of the same game reuse them.
void CTavrixPrint::AddConfGameCells(const TCompID& game, uint32_t team) {
  auto found = m_confGameTeams.find(game.GetValue());
  if (found == m_confGameTeams.end()) {
    const TTmID home = game.GetHomeTeam();
    found = m_confGameTeams
                .emplace(game.GetValue(),
                         SConfGameTeams{home.GetValue(), home.GetShortName(), game.GetVisitorTeam().GetShortName()})
                .first;
  }
  const SConfGameTeams& teams = found->second;
  // A team that is not the home team is taken as the visitor without a further check, so the id
  // passed in has to be one of the game's two teams.
  const bool atHome = team == teams.home;
  AddCell(CTavrixStringGeneratorHTML::EscapeHtml(atHome ? teams.homeName : teams.visitorName), "LEFT", 1, 1, kTop,
          kFontSize, 1, "");
  AddCell(std::string("&nbsp;") + (atHome ? "vs " : "at ") +
              CTavrixStringGeneratorHTML::EscapeHtml(atHome ? teams.visitorName : teams.homeName),
          "LEFT", 1, 1, kTop, kFontSize, 1, "");
}

// Adds only rows, so the surrounding table must be opened and closed by the caller. Of the
// columns, just the first is used, for the value's field and decimals. An empty result adds no
// rows and returns 1.
int CTavrixPrint::DrawTableConfHighLow(CTavrixPOColumnArray* columns, CTavrixRecordSet* recordset,
                                       const std::string& caption, int recordsToShow, int rankBySort, int withPlayer,
                                       int periodTotals) {
  recordset->OpenBuildString(-1, 0);
  if (recordset->IsBOF() || recordset->IsEOF()) return 1;
  recordset->MoveFirst();
  const auto cell = [this](const std::string& text, const char* align) {
    AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };
  const std::string sortField = rankBySort ? recordset->GetPrimarySortString() : std::string();
  const std::string valueField = columns->GetFieldName(0);
  const int decimals = columns->GetDecimalsToShow(0);
  CRanking ranking;
  int written = 0;
  for (; !recordset->IsEOF(); recordset->MoveNext()) {
    if (!ranking.Next(rankBySort ? recordset->GetFieldValueAsDouble(sortField) : 0.0, recordsToShow)) break;
    StartRow("", "", 0);
    // The caption stands on the opening row alone; tied or further rows leave that cell blank so
    // they read as one group.
    cell(written == 0 ? caption : "&nbsp;", "LEFT");
    cell(CTavrixStringGeneratorHTML::EscapeHtml(
             recordset->GetFieldValueAsString(valueField, decimals, kDefaultDateMode)),
         "RIGHT");
    cell("&nbsp;", "CENTER");
    if (withPlayer)
      cell(CTavrixStringGeneratorHTML::EscapeHtml(recordset->GetFieldValueAsString("NameLastFirst", 0, 0)), "LEFT");
    // The id field depends on which table the query draws its games from, and ROSTERS.TMID decides
    // whether the row reads as "vs" or "at".
    AddConfGameCells(TCompID(static_cast<uint32_t>(
                         recordset->GetFieldValueAsInt(periodTotals ? "PERIODTOTALS.COMPID" : "SEASON.COMPID"))),
                     static_cast<uint32_t>(recordset->GetFieldValueAsInt("ROSTERS.TMID")));
    cell(recordset->GetFieldValueAsString("DATE", 0, kDateOnly), "RIGHT");
    EndRow();
    ++written;
  }
  // The opening row is always shown, so written is at least 1 here. A group of two or more rows
  // gets a blank row after it, while single rows follow one another closely.
  if (written != 1) {
    StartRow("", "", 0);
    AddCell("<br>", "LEFT", 1, 6, kTop, kFontSize, 1, "");
    EndRow();
  }
  return 1;
}
