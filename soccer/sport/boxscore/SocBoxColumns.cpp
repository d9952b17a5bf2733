/*
 * Builds the column set of the soccer box-score lists from one constant table. Each table entry
 * pairs a statistic with its texts and two flag words, one for the view by game and one for the
 * view by period. BuildBoxScoreColumns empties the caller's array, picks the flag word that fits
 * the view mode and adds the entries in table order, leaving out those whose word is 0. Total
 * shots and goalkeeper minutes also get a formula text, put together by the two helpers.
 */
#include "soccer/sport/boxscore/SocBoxColumns.h"

#include <string>

namespace {

struct SBoxColumn {
  const char* header;
  const char* stat;
  const char* toolTip;
  uint32_t byGame;  // 0: the column is shown by period only
  uint32_t byPeriod;
};

// Raw statistics: editable in player rows; by game also in period rows.
constexpr uint32_t kRawByGame = 0x2342;
constexpr uint32_t kRawByPeriod = 0x2162;
// Raw statistics without a period total.
constexpr uint32_t kRawPlayer = 0x2152;

// The order here is the order in which the columns are added. The statistic names are keys: the
// code below and the grid compare them as text, so a renamed one silently loses its special
// handling.
constexpr SBoxColumn kColumns[] = {
    {" # ", "NUMBER", "Player's Jersey Number", 0x0872, 0x0872},
    {"Player Name", "LASTNAME", "Player's Name", 0x1074, 0x1074},
    {"GP ", "PLAYED", "Games Played", 0x2102, 0x2102},
    {"GS ", "STARTED", "Games Started", 0x2102, 0x2102},
    {"Shots", "TOT_SHOTS", "Total Shots", 0x8342, 0x8072},
    {"SNOG", "SNOG", "Shots NOT On Goal", 0, kRawByPeriod},
    {"SOG", "SOG", "Shot on goal", kRawByGame, kRawByPeriod},
    {"Post", "POST", "Shot hits either goal post (not a shot on goal)", kRawByGame, kRawByPeriod},
    {"Crossbar", "CROSSBAR", "Shot hits the crossbar (not a shot on goal)", kRawByGame, kRawByPeriod},
    {"GL", "G", "Goals Scored", kRawByGame, kRawByPeriod},
    {"AST", "A", "Assists", kRawPlayer, kRawPlayer},
    {"OG", "OG", "Own Goal", kRawPlayer, kRawPlayer},
    {"GWG", "GWG", "Game Winning Goal", kRawPlayer, kRawPlayer},
    {"CK", "CK", "Corner Kick", kRawByGame, kRawByPeriod},
    {"PKM", "PKM", "Penality Kick Made", kRawPlayer, kRawPlayer},
    {"PKA", "PKA", "Penality Kick Attempted", kRawPlayer, kRawPlayer},
    {"OFF", "OFFSIDE", "Offsides", kRawPlayer, kRawPlayer},
    {"FL", "F", "Fouls", kRawByGame, kRawByPeriod},
    {"YC", "YC", "Yellow Card", kRawPlayer, kRawPlayer},
    {"RC", "RC", "Red Card", kRawPlayer, kRawPlayer},
    {"BLK", "B", "Blocked Shot (Non-Goalie, Defending Player)", kRawPlayer, kRawPlayer},
    {"GP GL", "PLAYED_GL", "Game Played as Goalie", kRawPlayer, kRawPlayer},
    {"GS GL", "STARTED_GL", "Game Started as Goalie", kRawPlayer, kRawPlayer},
    {"GA", "GA", "Goal Against (Goalie)", kRawPlayer, kRawPlayer},
    {"SV", "SV", "Save (Goalie)", kRawByGame, kRawByPeriod},
    {"PKF", "PKF", "Penalty Kicks Faced (Goalie) ", kRawPlayer, kRawPlayer},
    {"PKB", "PKB", "Penalty Kicks Blocked (Goalie) ", kRawPlayer, kRawPlayer},
    {"Win", "WIN", "Win (Goalie) ", kRawPlayer, kRawPlayer},
    {"Loss", "LOSS", "Loss (Goalie) ", kRawPlayer, kRawPlayer},
    {"Tie", "TIE", "Tie (Goalie) ", kRawPlayer, kRawPlayer},
    {"SHO", "SHO", "Shutouts (Fractional) ", kRawPlayer, kRawPlayer},
    {"MIN GL", "MINUTES", "Minutes Played as Goalie", 0x41C2, 0x41C2},
    {"MIN", "MINUTES_NGL", "Minutes Played (any position)", kRawPlayer, kRawPlayer},
};

constexpr int kNameWidth = 80;

// "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)".
std::string TotalShotsFormula() {
  // The period rows add up the same four statistics as their total shots, so a change to this list
  // has to be made there too.
  std::string formula;
  for (const char* shot : {"SNOG", "SOG", "POST", "CROSSBAR"}) {
    if (!formula.empty()) formula += " + ";
    formula += std::string("SUM(") + shot + ")";
  }
  return formula;
}

// Kept as written; the column's type puts no field into the lists' query.
std::string GoalieMinutesFormula() {
  const std::string minutes = "MINUTES";
  return "iif(" + minutes + ")=0,0,(" + minutes + ") / (60)";
}

}  // namespace

void BuildBoxScoreColumns(CTavrixColumnArray& columns, eEntryMode viewMode) {
  const bool byPeriod = viewMode == EM_BOX_BY_PERIOD;
  // Without this, a switch of view would append a second set of columns behind the first.
  columns.RemoveAllColumns();
  for (const SBoxColumn& column : kColumns) {
    const uint32_t flags = byPeriod ? column.byPeriod : column.byGame;
    // SNOG is the one entry with a zero word, so the view by game gets one column fewer than the
    // view by period.
    if (flags == 0) continue;
    const std::string stat = column.stat;
    std::string header = column.header;
    std::string toolTip = column.toolTip;
    // Just the visible texts change; the column keeps its statistic name, so lookups by PLAYED or
    // STARTED work in both views.
    if (byPeriod && stat == "PLAYED") {
      header = "PP ";
      toolTip = "Periods Played";
    } else if (byPeriod && stat == "STARTED") {
      header = "PS ";
      toolTip = "Periods Started";
    }
    std::string formula;
    if (stat == "TOT_SHOTS") formula = TotalShotsFormula();
    if (stat == "MINUTES") formula = GoalieMinutesFormula();
    // The aggregate follows from the flag word chosen above, so a column whose two words differ in
    // this bit would be summed in one view and not in the other.
    const eSQLAggregate aggregate = (flags & CTavrixColumnArray::kStatColumn) ? SQL_SUM : SQL_NONE;
    columns.AddColumn(header, stat, flags, toolTip, aggregate, stat == "LASTNAME" ? kNameWidth : 0, formula, 0,
                      nullptr);
  }
}
