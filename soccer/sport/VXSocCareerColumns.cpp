// The career statistics columns of a soccer player.
#include "engine/database/formulas/ColumnArray.h"
#include "soccer/sport/VXSocApp.h"

namespace {

// One row of the table below. A calculated column's formula is not stored here; FormulaOf finds it
// by the field name.
struct CareerColumn {
  const char* header;
  const char* field;
  uint32_t flags;
  const char* description;
  eSQLAggregate aggregate;
  int32_t width;
};

// Seconds as minutes and two-digit seconds ("62:05").
std::string MinutesFormula(const std::string& seconds) {
  // Builds a database expression, not a finished text. For 3725 seconds it gives Int(3725/60) = 62
  // and 3725 Mod 60 = 5, which is below 10 and gets a leading zero: "62:05". The argument is
  // pasted in four times without parentheses, so it must be self-contained, as SUM(MINUTES) is.
  return "CStr((Int(" + seconds + "/60)))+\":\"+IIf(" + seconds + " Mod 60<10,\"0\"+CStr(" +
         seconds + " Mod 60),CStr((" + seconds + " Mod 60)))";
}

// Adds four separately counted kinds of shot. SocBalance.cpp uses the same expression for its shot
// total, so a change here has to be made there too.
constexpr char kTotalShots[] = "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)";
// Shared by the table row and FormulaOf, so that the row cannot lose its formula through a
// differing spelling.
constexpr char kGoalieMinutesField[] = "MINUTES";

// Columns are added in the order of these rows. TOT_SHOTS and the goalkeeper's MINUTES carry
// SQL_NONE because their formulas already contain SUM; the jersey number and the name carry it
// because they are not summed.
constexpr CareerColumn kColumns[] = {
    {" # ", "NUMBER", 0x872, "Player's Jersey Number", SQL_NONE, 0},
    {"Player Name", "LASTNAME", 0x1074, "Player's Name", SQL_NONE, 80},
    {"GP ", "PLAYED", 0x2102, "Games Played", SQL_SUM, 0},
    {"GS ", "STARTED", 0x2102, "Games Started", SQL_SUM, 0},
    {"Shots", "TOT_SHOTS", 0x8342, "Total Shots", SQL_NONE, 0},
    {"SOG", "SOG", 0x2342, "Shot on goal", SQL_SUM, 0},
    {"Post", "POST", 0x2342, "Shot hits either goal post (not a shot on goal)", SQL_SUM, 0},
    {"Crossbar", "CROSSBAR", 0x2342, "Shot hits the crossbar (not a shot on goal)", SQL_SUM, 0},
    {"GL", "G", 0x2342, "Goals Scored", SQL_SUM, 0},
    {"AST", "A", 0x2152, "Assists", SQL_SUM, 0},
    {"OG", "OG", 0x2152, "Own Goal", SQL_SUM, 0},
    {"GWG", "GWG", 0x2152, "Game Winning Goal", SQL_SUM, 0},
    {"CK", "CK", 0x2342, "Corner Kick", SQL_SUM, 0},
    {"PKM", "PKM", 0x2152, "Penality Kick Made", SQL_SUM, 0},
    {"PKA", "PKA", 0x2152, "Penality Kick Attempted", SQL_SUM, 0},
    {"OFF", "OFFSIDE", 0x2152, "Offsides", SQL_SUM, 0},
    {"FL", "F", 0x2342, "Fouls", SQL_SUM, 0},
    {"YC", "YC", 0x2152, "Yellow Card", SQL_SUM, 0},
    {"RC", "RC", 0x2152, "Red Card", SQL_SUM, 0},
    {"BLK", "B", 0x2152, "Blocked Shot (Non-Goalie, Defending Player)", SQL_SUM, 0},
    {"GP GL", "PLAYED_GL", 0x2152, "Game Played as Goalie", SQL_SUM, 0},
    {"GS GL", "STARTED_GL", 0x2152, "Game Started as Goalie", SQL_SUM, 0},
    {"GA", "GA", 0x2152, "Goal Against (Goalie)", SQL_SUM, 0},
    {"SV", "SV", 0x2342, "Save (Goalie)", SQL_SUM, 0},
    {"PKF", "PKF", 0x2152, "Penalty Kicks Faced (Goalie) ", SQL_SUM, 0},
    {"PKB", "PKB", 0x2152, "Penalty Kicks Blocked (Goalie) ", SQL_SUM, 0},
    {"Win", "WIN", 0x2152, "Win (Goalie) ", SQL_SUM, 0},
    {"Loss", "LOSS", 0x2152, "Loss (Goalie) ", SQL_SUM, 0},
    {"Tie", "TIE", 0x2152, "Tie (Goalie) ", SQL_SUM, 0},
    {"SHO", "SHO", 0x2152, "Shutouts (Fractional) ", SQL_SUM, 0},
    {"MIN GL", kGoalieMinutesField, 0x81C2, "Minutes Played as GOALIE", SQL_NONE, 0},
    {"MIN", "MINUTES_NGL", 0x2152, "Minutes Played (any position)", SQL_SUM, 0},
};

// The formula of a calculated column; none for the others.
std::string FormulaOf(const CareerColumn& column) {
  // Copied into a std::string so that the comparisons below test the characters and not the
  // pointers.
  const std::string field = column.field;
  if (field == "TOT_SHOTS") return kTotalShots;
  if (field == kGoalieMinutesField) return MinutesFormula("SUM(MINUTES)");
  return {};
}

}  // namespace

// Empties the array first, so filling it again does not double the columns.
void CVXSocApp::GetCareerColumnArray(CTavrixColumnArray& columns) {
  columns.RemoveAllColumns();
  for (const CareerColumn& column : kColumns)
    columns.AddColumn(column.header, column.field, column.flags, column.description, column.aggregate,
                      column.width, FormulaOf(column), 0, nullptr);
}
