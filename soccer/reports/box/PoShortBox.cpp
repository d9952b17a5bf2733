/*
 * Builds the short box score, which lists players in running text instead of tables. WriteBody
 * puts the shared sections around WriteShotsAndSaves, which reads both teams with a single query.
 * That method sorts each player into the home or visitor line, adds up the totals as it goes and
 * writes the two finished lines at the end.
 */
#include "soccer/reports/box/PoShortBox.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"

namespace {

// One team's players with shots and, of the others, those with saves.
struct STeamLine {
  std::string shots;
  std::string saves;
  int shotsTotal = 0;
  int savesTotal = 0;
};

// Builds a list such as "Keeper 3, Stopper 1"; the comma is left out before the first entry.
void Append(std::string& list, const std::string& name, const std::string& count) {
  list += (list.empty() ? "" : ", ") + name + " " + count;
}

// An empty list stays empty instead of becoming a pair of brackets, so a team without saves shows
// just its 0.
std::string Parenthesised(const std::string& list) { return list.empty() ? list : "(" + list + ")"; }

}  // namespace

CVXSocPOShortBox::CVXSocPOShortBox(int reportID) : CVXSocPOBoxBase(reportID) {}

CVXSocPOShortBox::~CVXSocPOShortBox() = default;

void CVXSocPOShortBox::WriteBody() {
  PrintGameHeader();
  Write("<br>");
  PrintScoreByPeriods(m_tmidHome, "55%", 1);
  Write("<br>");
  PrintScoringSummary();
  PrintCautionsAndEjections();
  PrintShootoutSection();
  WriteShotsAndSaves();
  PrintReferees();
  PrintGameNotes();
}

void CVXSocPOShortBox::WriteShotsAndSaves() {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // Both joined tables have a PLRID, so the name is qualified; the same string selects, groups and
  // reads back the field.
  const std::string player = platform::Format("%s.%s", "SEASON", "PLRID");
  recordset.AddField(player);
  recordset.AddField("TMID", SQL_FIRST);
  // Shots of every kind are added up over the player's periods.
  recordset.AddField("TOT_SHOTS", SQL_NONE, "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  recordset.AddField("SV", SQL_SUM);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  recordset.AddTable(database, "ROSTERS");
  recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  recordset.AddWhereCriteria("COMPID", "=", m_CompRec.GetAutoNumber());
  // No order: the players come in the order the groups are returned.
  recordset.AddGroupByField(player);
  recordset.OpenBuildString(4, 8);

  STeamLine home;
  STeamLine visitor;
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    const TPlrID id(static_cast<uint32_t>(recordset.GetFieldValueAsInt(player)));
    const std::string name = Escape(Player(id).m_sLastName);
    // A row whose team is not the home team counts for the visitor.
    STeamLine& side =
        static_cast<uint32_t>(recordset.GetFieldValueAsInt("TMID")) == m_tmidHome.GetValue() ? home : visitor;
    const int shots = recordset.GetFieldValueAsInt("TOT_SHOTS");
    // A player is listed once: a goalkeeper with 1 shot and 4 saves appears under shots, and his 4
    // saves are in neither the list nor the total of the saves line.
    if (shots >= 1) {
      Append(side.shots, name, recordset.GetFieldValueAsString("TOT_SHOTS", 0, 0));
      side.shotsTotal += shots;
    } else if (const int saves = recordset.GetFieldValueAsInt("SV"); saves >= 1) {
      Append(side.saves, name, recordset.GetFieldValueAsString("SV", 0, 0));
      side.savesTotal += saves;
    }
  }
  const std::string visitorName = Escape(m_tmidVisitor.GetShortName());
  const std::string homeName = Escape(m_tmidHome.GetShortName());
  // The player names were escaped as they were read and the team names just above, so the lines
  // can carry tags of their own.
  const std::string lines[] = {
      platform::Format("<b>Shots:</b> <i>%s</i> %d %s, <i>%s</i> %d %s", visitorName.c_str(), visitor.shotsTotal,
                       Parenthesised(visitor.shots).c_str(), homeName.c_str(), home.shotsTotal,
                       Parenthesised(home.shots).c_str()),
      platform::Format("<b>Saves:</b> <i>%s</i> %d %s, <i>%s</i> %d %s", visitorName.c_str(), visitor.savesTotal,
                       Parenthesised(visitor.saves).c_str(), homeName.c_str(), home.savesTotal,
                       Parenthesised(home.saves).c_str()),
  };
  StartStandardTable();
  for (const std::string& line : lines) {
    StartStandardRow();
    // These lines grow with the number of players, hence the cell that wraps.
    AddWrappingTextCell(line);
    EndRow();
  }
  EndTable();
}
