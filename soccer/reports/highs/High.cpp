/*
 * Writes pages of the best single-game values of a team, its opponents, its players or one player.
 * A report's ExportFile runs the base step and then hands WriteReportPage a body that prints the
 * headings and goes through the first entries of one shared statistics table. For each entry
 * SetStat loads the current statistic, AddHighQuery builds a new query from it, and PrintHighRows
 * writes the best row and its ties. The statistic is held in members, so SetStat has to come
 * before the query is built, and the values are read back under the same field name.
 */
#include "soccer/reports/highs/High.h"

#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"

using platform::Format;

namespace {

// The statistics of 501 and of 502 are the first ones of the list.
constexpr int kIndividualStats = 5;
// One more than for a single player, which adds the saves.
constexpr int kPlayerStats = 6;
// The whole list. A count above the size of kStats would read past its end.
constexpr int kTeamStats = 8;
constexpr int kMaxRows = 5;

}  // namespace

// The order is part of the reports: each one takes the first entries up to its count, so a new or
// moved entry changes which statistics they show. Entries with SQL_NONE are computed by their
// formula, the others are sums of a column.
const CVXSocPOHigh::SStat CVXSocPOHigh::kStats[8] = {
    {"Points", "POINTS", SQL_NONE, soc_stat::kPoints},
    {"Goals", "G", SQL_SUM, ""},
    {"Assists", "A", SQL_SUM, ""},
    {"Shots", "TOT_SHOTS", SQL_NONE, soc_stat::kTotalShots},
    {"Shots On Goal", "SOG", SQL_SUM, ""},
    {"Saves", "SV", SQL_SUM, ""},
    {"Corner Kicks", "CK", SQL_SUM, ""},
    {"Fouls", "F", SQL_SUM, ""},
};

CVXSocPOHigh::CVXSocPOHigh(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPOHigh::~CVXSocPOHigh() = default;

int CVXSocPOHigh::ExportFile(int format, TTmID team) { return CVXSocPrintOut::ExportFile(format, team); }

// Replaces all four parts at once, so that no formula or aggregate of the previous statistic is
// left over. The field is also the name by which the query sorts and the rows are read.
void CVXSocPOHigh::SetStat(const std::string& field, eSQLAggregate aggregate, const std::string& formula,
                           const std::string& label) {
  m_strStatField = field;
  m_nStatAggregate = aggregate;
  m_strStatFormula = formula;
  m_strStatLabel = label;
}

// Grouping by game makes each row one game's value, and with names the player is grouped too, so a
// row is one player's game. The descending order matters to PrintHighRows, which takes the first
// row as the best.
void CVXSocPOHigh::AddHighQuery(CTavrixRecordSet* query, TTmID team, int ownTeam, TPlrID player, int withNames) {
  if (m_nStatAggregate != SQL_NONE) {
    query->AddField(m_strStatField, m_nStatAggregate);
  } else {
    query->AddField(m_strStatField, SQL_NONE, m_strStatFormula);
  }
  // Date and names are not grouped by themselves, so they are taken as the first value of the
  // group, which is the same throughout one game or one player.
  query->AddField("DATE", SQL_FIRST);
  if (withNames) {
    query->AddField("FIRSTNAME", SQL_FIRST);
    query->AddField("LASTNAME", SQL_FIRST);
  }
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  query->AddTable(database, "ROSTERS");
  query->AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  query->AddTableOpponents(team.GetValue());
  query->AddWhereCriteria(Format("%s.%s in (%s)", "SEASON", "COMPID", GetCompIDString().c_str()));
  const auto number = [](uint32_t id) { return static_cast<int>(id); };
  // A given player decides alone whose rows count, and ownTeam is then ignored. The team still
  // serves to find the opponent.
  if (player.IsValid()) {
    query->AddWhereCriteria(Format("%s.%s = %d", "ROSTERS", "PLRID", number(player.GetValue())));
  } else {
    // The same criterion serves both sides: equal to the team for its own players, unequal for
    // those it played against.
    query->AddWhereCriteria(
        Format(ownTeam ? "%s.%s = %d " : "%s.%s <> %d ", "ROSTERS", "TMID", number(team.GetValue())));
  }
  if (withNames) query->AddGroupByField("PLRID", "SEASON");
  query->AddGroupByField("COMPID", "SEASON");
  query->AddOrderByField(m_strStatField, 0);
  if (withNames) query->AddOrderByField("LASTNAME");
}

void CVXSocPOHigh::SkipTeamPlayer(CTavrixRecordSet* query) {
  while (!query->IsEOF() &&
         platform::CompareNoCase(query->GetFieldValueAsString("LASTNAME", 0, 0), CTavrixDBPlayerRec::kTeamLastName) == 0)
    query->MoveNext();
  // Leaves the query on a row that can be read even when nothing but the team's rows remained.
  if (query->IsEOF()) query->MoveLast();
}

// Only the first row carries the label; the ties leave that cell empty and so stand under it.
void CVXSocPOHigh::WriteHighRow(CTavrixRecordSet* query, double high, bool first, int withNames) {
  StartStandardRow();
  AddTextCell(first ? m_strStatLabel : "", "LEFT");
  AddTextCell(Format("%.0f", high) + "&nbsp;&nbsp;", "right");
  // A best value of 0 names no game.
  if (!first || high != 0) {
    AddTextCell(first ? "&nbsp;&nbsp;" : "&nbsp;", "left");
    if (withNames) {
      const std::string name = query->GetFieldValueAsString("FIRSTNAME", 0, 0) + " " +
                               query->GetFieldValueAsString("LASTNAME", 0, 0);
      AddTextCell(Escape(name) + "&nbsp;&nbsp;", "left");
    }
    AddTextCell("vs&nbsp;" + Escape(query->GetFieldValueAsString("OPPTEAMSHORT", 0, 0)) + "&nbsp;&nbsp;&nbsp;&nbsp;",
                "LEFT");
    AddTextCell(query->GetFieldValueAsString("DATE", 0, DateModeOf("DATE")), "LEFT");
  }
  EndRow();
}

void CVXSocPOHigh::PrintHighRows(CTavrixRecordSet* query, int maxRows, int withNames) {
  m_nMaxRows = maxRows;
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) query->DebugCopyToClipboard(*app);
  query->OpenBuildString(4, 4);
  // With no rows at all the statistic is left out, label included.
  if (query->IsEOF()) return;
  // The team's row may well hold the largest value, so it is passed over before the high is read.
  if (withNames) SkipTeamPlayer(query);
  const double high = query->GetFieldValueAsDouble(m_strStatField);
  WriteHighRow(query, high, true, withNames);
  // The count starts at 1 for the row already written, so maxRows includes it. A high of 0 ends
  // the loop at once, as every game without the statistic would otherwise count as a tie.
  for (int rows = 1; query->MoveNext() && !query->IsEOF() && rows < m_nMaxRows && high > 0; ++rows) {
    // The rows come best first, so the first smaller value ends the ties: 3, 3, 3, 2 gives three
    // rows.
    if (high > query->GetFieldValueAsDouble(m_strStatField)) break;
    if (withNames) {
      SkipTeamPlayer(query);
      // Passing over the team's row may have reached a smaller value, so the tie is checked again:
      // after 5, a team row of 5 and then a 4, the 4 is not written.
      if (high > query->GetFieldValueAsDouble(m_strStatField)) break;
    }
    WriteHighRow(query, high, false, withNames);
  }
}

CVXSocPOHighOfTeam::CVXSocPOHighOfTeam(int reportID, int withNames)
    : CVXSocPOHigh(reportID), m_bWithNames(withNames) {}

CVXSocPOHighOfTeam::~CVXSocPOHighOfTeam() = default;

// The team and its record are set before WriteReportPage, because the body it is given reads both.
int CVXSocPOHighOfTeam::ExportTeamPage(int format, TTmID team, const std::function<void()>& body) {
  const platform::CWaitCursor wait;
  if (!CVXSocPOHigh::ExportFile(format, team)) return 0;
  m_tmidHighTeam = team;
  m_TeamRec = CTavrixDBTeamRec(team.GetValue());
  m_TeamRec.GetRecord();
  return WriteReportPage(team.GetValue(), body);
}

void CVXSocPOHighOfTeam::PrintHigh(int maxRows) {
  // A new query for each statistic, so that fields and criteria of the previous one do not pile
  // up.
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  AddHighQuery(&query, m_tmidHighTeam, m_bOwnTeam, TPlrID(), m_bWithNames);
  PrintHighRows(&query, maxRows, m_bWithNames);
}

// The name goes into the cell as it is, so a caller passes a team's name already escaped. The
// cells match RuleSpan: five, or six with the player column.
void CVXSocPOHighOfTeam::PrintHeading(const std::string& name) {
  AddHorizontalRule(RuleSpan(), 1, 1, 0);
  StartStandardRow();
  AddTextCell(name, m_bWithNames ? "LEFT" : "left");
  AddTextCell("High&nbsp;&nbsp;", "right");
  AddTextCell("", "left");
  if (m_bWithNames) AddTextCell("Player(s)", "left");
  AddTextCell("Opponent", "left");
  AddTextCell("Date", "left");
  EndRow();
  AddHorizontalRule(RuleSpan(), 1, 1, 0);
}

void CVXSocPOHighOfTeam::PrintStatistics() {
  const int count = m_bWithNames ? kPlayerStats : kTeamStats;
  for (int i = 0; i < count; ++i) {
    SetStat(kStats[i].field, kStats[i].aggregate, kStats[i].formula, kStats[i].label);
    PrintHigh(kMaxRows);
  }
}

CVXSocPOHighTeam::CVXSocPOHighTeam(int reportID) : CVXSocPOHighOfTeam(reportID, 0) {}

CVXSocPOHighTeam::~CVXSocPOHighTeam() = default;

int CVXSocPOHighTeam::ExportFile(int format, TTmID team) {
  return ExportTeamPage(format, team, [this] {
    StartTable("90%", 0, 0, 0, 0);
    PrintHeading(Escape(m_TeamRec.m_sTeamShort));
    PrintStatistics();
    for (int i = 0; i < 2; ++i) {
      StartStandardRow();
      AddTextCell("", "left");
      EndRow();
    }
    // PrintHigh passes this flag to the query, so the same statistics are now read for the other
    // side.
    m_bOwnTeam = 0;
    PrintHeading("OPPONENTS");
    PrintStatistics();
    AddHorizontalRule(RuleSpan(), 1, 1, 0);
    EndTable();
  });
}

CVXSocPOHighPlayer::CVXSocPOHighPlayer(int reportID) : CVXSocPOHighOfTeam(reportID, 1) {}

CVXSocPOHighPlayer::~CVXSocPOHighPlayer() = default;

int CVXSocPOHighPlayer::ExportFile(int format, TTmID team) {
  return ExportTeamPage(format, team, [this] {
    StartTable("95%", 0, 0, 0, 0);
    PrintHeading(Escape(m_TeamRec.m_sTeamShort));
    PrintStatistics();
    AddHorizontalRule(RuleSpan(), 1, 1, 0);
    EndTable();
  });
}

CVXSocPOHighIndividual::CVXSocPOHighIndividual(int reportID) : CVXSocPOHigh(reportID) {}

CVXSocPOHighIndividual::~CVXSocPOHighIndividual() = default;

int CVXSocPOHighIndividual::ExportFile(int format, TTmID team) {
  m_tmidTeam = team;
  // The choice comes before the base step, so a cancelled one ends the export before a page is
  // begun.
  if (!m_plridPlayer.IsValid() && !GetPlayerForReport()) return 0;
  if (!CVXSocPOHigh::ExportFile(format, team)) return 0;
  // Starts only after the player is known, so the user does not choose under a wait cursor.
  const platform::CWaitCursor wait;
  return WriteReportPage(m_plridPlayer.GetValue(), [this] {
    CTavrixDBPlayerRec player(m_plridPlayer.GetValue());
    player.GetRecord();
    Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
    Write(m_pGenerator->TableRowNew("", "", 0));
    AddBoldCell("# " + Escape(player.m_sNumber) + " " + Escape(player.m_sLastName) + " , " +
                    Escape(player.m_sFirstName),
                "CENTER", 1, 1, "TOP", "");
    Write(m_pGenerator->TableRowEnd());
    Write(m_pGenerator->TableEnd());
    Write(m_pGenerator->NewLine());
    PrintHighsTable();
  });
}

void CVXSocPOHighIndividual::PrintHighsTable() {
  StartTable("90%", 0, 0, 0, 0);
  AddHorizontalRule(6, 1, 1, 0);
  StartStandardRow();
  AddTextCell("", "left");
  AddTextCell("High&nbsp;&nbsp;", "right");
  AddTextCell("", "left");
  AddTextCell("Opponents", "left");
  AddTextCell("Date", "left");
  EndRow();
  AddHorizontalRule(6, 1, 1, 0);
  for (int i = 0; i < kIndividualStats; ++i) {
    SetStat(kStats[i].field, kStats[i].aggregate, kStats[i].formula, kStats[i].label);
    PrintHigh();
  }
  AddHorizontalRule(6, 1, 1, 0);
  EndTable();
}

void CVXSocPOHighIndividual::PrintHigh() {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // The player is valid by now, so the 1 for the own team has no effect on the criteria.
  AddHighQuery(&query, m_tmidTeam, 1, m_plridPlayer, 0);
  PrintHighRows(&query, kMaxRows, 0);
}
