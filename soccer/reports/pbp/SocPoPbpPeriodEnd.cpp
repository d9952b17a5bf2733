// The end of a play-by-play page: the score at the end of the period, the
// shootout on the last page, the team statistics through the period and the
// links to every period's page.
#include <array>
#include <string_view>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/Period.h"
#include "platform/db/Database.h"
#include "platform/text/Text.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/tables/SocDBShootoutRec.h"

namespace {

using platform::Format;

// The period box's columns after the team: heading, width, summed field.
struct SBoxColumn {
  const char* heading;
  const char* width;
  const char* field;
};
// WritePeriodBox compares a column's field with this name to tell the one computed column from the
// plain sums. The same name is the alias of the computed expression, so the reading loop can fetch
// it like the other fields.
constexpr char kTotalShots[] = "TOT_SHOTS";
// The order here sets both the order of the headings and the index of each value in BoxValues. A
// new column needs only an entry here, as long as its field is one that the query can sum.
constexpr std::array<SBoxColumn, 13> kBoxColumns = {{{"Shots", "8%", kTotalShots},
                                                     {"SOG", "6%", "SOG"},
                                                     {"G", "5%", "G"},
                                                     {"AST", "6%", "A"},
                                                     {"CK", "5%", "CK"},
                                                     {"PKM", "6%", "PKM"},
                                                     {"PKA", "6%", "PKA"},
                                                     {"FL", "5%", "F"},
                                                     {"YC", "5%", "YC"},
                                                     {"RC", "5%", "RC"},
                                                     {"BLK", "6%", "B"},
                                                     {"GA", "5%", "GA"},
                                                     {"SV", "5%", "SV"}}};
using BoxValues = std::array<double, kBoxColumns.size()>;

// The season database holds the shootout table (its name compared exactly).
bool SeasonHasShootoutTable() {
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
  const int16_t count = database.GetTableDefCount();
  for (int16_t i = 0; i < count; ++i) {
    platform::CDaoTableDefInfo info;
    database.GetTableDefInfo(i, info);
    if (info.m_strName == "SHOOTOUT") return true;
  }
  return false;
}

// The text ends the sentence that WriteShootoutKicks starts with the team and the player's name. A
// result outside 1 to 3, such as 7, still gets a row, which then ends in UNKNOWN.
const char* KickOutcome(int32_t result) {
  switch (result) {
    case 1:
      return "misses the shot.";
    case 2:
      return "makes the shot.";
    case 3:
      return "did not need to participate in the shootout.";
    default:
      return "UNKNOWN";
  }
}

}  // namespace

// Call this after WritePlayTable for the same period: the score line prints the goal totals that
// the play table adds up. The table opened here is only a centred frame, and WritePeriodBox nests
// the real statistics table in a row of it.
void CVXSocPoPbp::WritePeriodEnd(const CTavrixPeriod& period, bool lastPeriod) {
  Write(m_pGenerator->HorizontalRule());
  WriteEndOfPeriodLine(period);
  Write(m_pGenerator->NewLine());
  if (lastPeriod) WriteShootout();
  Write(m_pGenerator->CenterStart());
  Write(m_pGenerator->NewLine());
  Write(m_pGenerator->TableNew(0, "30%", 0, 0, 0));
  WritePeriodBox(period);
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->CenterEnd());
  WritePeriodLinks();
}

// The score puts the home team first, the reverse of the play table's visitor-first score. The
// totals run from the start of the game: after a 0-1 first half and one goal each in the second,
// with the visitor named first, this line shows home 2 and visitor 1.
void CVXSocPoPbp::WriteEndOfPeriodLine(const CTavrixPeriod& period) {
  const std::string halfName = CVXSocPeriodNumbersNum(period.GetPeriodNum()).GetHalfName();
  Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
  StartBareRow();
  AddTextCell("End of " + halfName + " " +
                  Format("(%s %d %s %d)", Escape(m_strHomeAbbr).c_str(), m_nHomeGoals,
                         Escape(m_strVisitorAbbr).c_str(), m_nVisitorGoals),
              "CENTER");
  EndBareRow();
  Write(m_pGenerator->TableEnd());
}

// One query returns a row of sums per team. Both value arrays start at zero, so a team without any
// statistics rows still gets a full row of zeros.
void CVXSocPoPbp::WritePeriodBox(const CTavrixPeriod& period) {
  CTavrixRecordSet sums(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  sums.AddField("TMID", SQL_FIRST);
  for (const SBoxColumn& column : kBoxColumns)
    if (std::string_view(column.field) != kTotalShots) sums.AddField(column.field, SQL_SUM);
  // Total shots add four sums, so the field is passed as a finished expression instead of a column
  // to sum. A shot on goal therefore counts under both Shots and SOG.
  sums.AddField(kTotalShots, SQL_NONE, "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  sums.AddTable(database, "ROSTERS");
  // The statistics rows are joined to the roster by player, and the team comes from the roster
  // row.
  sums.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  sums.AddWhereCriteria("COMPID", "=", m_CompRec.GetAutoNumber());
  // The comparison makes the box cumulative: the page of period 2 sums periods 1 and 2.
  sums.AddWhereCriteria("PERIODNUM", "<=", static_cast<uint32_t>(period.GetPeriodNum()));
  sums.AddGroupByField("TMID", "ROSTERS");
  sums.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);

  BoxValues visitor{};
  BoxValues home{};
  for (; !sums.IsEOF(); sums.MoveNext()) {
    // Grouping by team leaves one row a side, so the values can be assigned instead of added. A
    // row whose team is not the visitor is taken as the home team's.
    BoxValues& side = sums.GetFieldValueAsInt("TMID") == static_cast<int32_t>(m_tmidVisitor.GetValue()) ? visitor : home;
    for (size_t i = 0; i < kBoxColumns.size(); ++i) side[i] = sums.GetFieldValueAsDouble(kBoxColumns[i].field);
  }

  StartStandardRow();
  StartTable("90%", 0, 0, 0, 0);
  StartStandardRow();
  AddTableHeading("", "CENTER", "1", "6%", 1);
  for (const SBoxColumn& column : kBoxColumns) AddTableHeading(column.heading, "CENTER", "1", column.width, 1);
  EndRow();
  // The rule spans the 13 statistics columns and the team column, 14 in all.
  AddHorizontalRule(static_cast<int>(kBoxColumns.size()) + 1, 1, 1, 0);
  auto teamRow = [this](const std::string& abbr, const BoxValues& values) {
    StartStandardRow();
    AddTextCell(Escape(abbr), "CENTER");
    for (const double value : values) AddTextCell(Format("%.0f", value), "CENTER");
    EndRow();
  };
  teamRow(m_strVisitorAbbr, visitor);
  teamRow(m_strHomeAbbr, home);
  // This closes the inner table, and the EndRow after it closes the frame's row. The frame itself
  // is closed by WritePeriodEnd.
  EndTable();
  EndRow();
  sums.Close();
}

// Every page links to all pages, so m_arPageFiles must be complete before the first page gets
// here. The counter numbers the files that have a name, which matches the period number while only
// index 0 is empty. With two regular periods, the third file has counter 3 and starts the second
// row.
void CVXSocPoPbp::WritePeriodLinks() {
  Write(m_pGenerator->NewLine());
  Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
  StartBareRow();
  const int regularPeriods = CVXSocPeriodNumbersNum::RegularPeriods();
  int counter = 1;
  bool overtimeRow = false;
  for (const std::string& file : m_arPageFiles) {
    if (file.empty()) continue;
    // The overtime links share a second row (its start ends the first one).
    if (counter > regularPeriods && !overtimeRow) {
      StartStandardRow();
      overtimeRow = true;
    }
    AddBoldTextCell(m_pGenerator->AddLink(file, CVXSocPeriodNumbersNum(counter).GetHalfName()), "CENTER");
    ++counter;
  }
  EndBareRow();
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());
  Write(m_pGenerator->NewLine());
}

// A season without the table gets no section at all. With the table, the heading and both rules
// are written even when the game has no kicks.
void CVXSocPoPbp::WriteShootout() {
  if (!SeasonHasShootoutTable()) return;
  Write(m_pGenerator->NewLine());
  StartTable("100%", 0, 0, 0, 0);
  StartStandardRow();
  AddTableHeading("Shootout", "LEFT", "100%", 2);
  EndRow();
  AddHorizontalRule(5, 1, 1, 0);
  WriteShootoutKicks();
  AddHorizontalRule(5, 1, 1, 0);
  EndTable();
  Write(m_pGenerator->NewLine());
}

// The rows go into the table that WriteShootout has opened. The game is taken from the active
// competition, and without a valid one no rows are added.
void CVXSocPoPbp::WriteShootoutKicks() {
  const TCompID game = GTavrixActiveCompClient::GetActiveComp()->GetOpenCompID();
  if (!game.IsValid()) return;
  std::vector<CVXSocDBShootoutRec> kicks;
  // The empty player ID leaves the list unrestricted by player, so the kicks of both teams come
  // back together.
  CVXSocDBShootoutRec::GetArray(kicks, game, TPlrID());
  for (const CVXSocDBShootoutRec& kick : kicks) {
    const CTavrixDBPlayerRec kicker = ReadPlayer(kick.m_PlrID);
    StartStandardRow();
    // The team shown is the one on the kicker's roster row. The sentence is escaped once as a
    // whole, after the names are filled in.
    AddTextCell(Escape(Format("%s %s %s %s", TTmID(static_cast<uint32_t>(kicker.m_lTmID)).GetAbbr().c_str(),
                              kicker.m_sFirstName.c_str(), kicker.m_sLastName.c_str(), KickOutcome(kick.m_nResult))),
                "LEFT");
    EndRow();
  }
  // The result is empty when both teams made equally many kicks, and then no winner line is
  // written.
  const std::string result = ShootoutResult(kicks, game.GetHomeTeam(), game.GetVisitorTeam());
  if (result.empty()) return;
  StartStandardRow();
  AddBoldTextCell(result, "LEFT");
  EndRow();
}
