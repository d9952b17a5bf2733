// The team season file's games (for volleyball its matches) with score and
// line score, and the season's scoring by period for the team and its
// opponents (for volleyball games won and lost by game number).
#include <algorithm>
#include <array>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/xml/XmlUtility.h"

namespace {

// Volleyball counts its games by game number 1 to 5.
constexpr int kVolleyballGames = 5;

// The element names of one sport. The container names begin with a slash because they are appended
// to the root path for a lookup, while the item names are bare because elements are created from
// them. "/games" holds the games in most rows but the periods for VB.
struct SSportElements {
  const char* sport;
  const char* gameContainer;
  const char* game;
  const char* periodContainer;
  const char* period;
};

// The result points into a static table, so it stays valid and must not be freed. It is null for
// an unlisted sport, and the callers then return 0.
const SSportElements* SportElements(const std::string& sport) {
  static const SSportElements kElements[] = {
      {"BA", "/games", "game", "/innings", "inning"},   {"BB", "/games", "game", "/periods", "period"},
      {"FB", "/games", "game", "/quarters", "quarter"}, {"SO", "/games", "game", "/periods", "period"},
      {"VB", "/matches", "match", "/games", "game"},    {"ML", "/games", "game", "/periods", "period"},
      {"WL", "/games", "game", "/periods", "period"},
  };
  for (const SSportElements& elements : kElements)
    if (sport == elements.sport) return &elements;
  return nullptr;
}

void SetAttribute(platform::CXmlNode node, const std::string& name, const std::string& value) {
  platform::CQLMSXMLUtility::SetNamedAttributeValue(node, name, value);
}

// The value is cut to 32 bits and printed unsigned, so -1 would appear as 4294967295.
std::string Unsigned(int64_t value) { return platform::Format("%u", static_cast<uint32_t>(value)); }

// CITY, STATE, each without leading blanks; whichever is present alone.
std::string Site(const std::string& city, const std::string& state) {
  const std::string c = platform::TrimLeft(city);
  const std::string s = platform::TrimLeft(state);
  if (!c.empty() && !s.empty()) return c + ", " + s;
  return c.empty() ? s : c;
}

// The game's periods as "own-opponent" texts joined by ","; volleyball
// leaves out sets not played.
std::string LineScore(const CTavrixDBCompRec& comp, bool home, bool volleyball) {
  std::vector<CTavrixDBPeriodScoreRec> scores;
  if (!CTavrixDBPeriodScoreRec::GetArray(scores, TCompID(comp.GetAutoNumber()))) return "";
  platform::StringArray periods;
  for (const CTavrixDBPeriodScoreRec& score : scores) {
    // The team's own score comes first whichever side it played on: with home 3 and visitor 5, the
    // visiting team gets "5-3".
    const int own = home ? score.GetHomeScore() : score.GetVisitorScore();
    const int opponent = home ? score.GetVisitorScore() : score.GetHomeScore();
    const std::string text = platform::Format("%d-%d", own, opponent);
    if (volleyball && text == "0-0") continue;
    periods.push_back(text);
  }
  return platform::Join(periods, ",");
}

// The summed scores by period (PERIODNUM - 1) of the team's games, for the
// team or its opponents.
std::vector<uint32_t> PeriodTotals(const std::vector<uint32_t>& compIds, uint32_t team, bool opponents,
                                   bool volleyball) {
  // The database adds up the scores, one row per period. The restriction to the given games
  // matters most for the opponents: they are picked as "not this team", which would otherwise take
  // in the rows of games between other teams.
  CTavrixRecordSet query(GTavrixSeasonDBClient::GetOpenSeasonName(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("PERIODNUM");
  query.AddField("SCORE", SQL_SUM);
  query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(GTavrixSeasonDBClient::GetOpenSeasonName()).string(),
                 "PERIODS");
  query.AddWhereCriteria("COMPID IN (" + BuildCompIdArrayString(compIds, ",") + ")");
  if (volleyball) query.AddWhereCriteria("PERIODNUM", "<=", static_cast<uint32_t>(kVolleyballGames));
  query.AddWhereCriteria("TMID", opponents ? "<>" : "=", team);
  query.AddGroupByField("PERIODNUM");
  query.AddOrderByField("PERIODNUM");
  query.OpenBuildString(platform::AFX_DAO_USE_DEFAULT_TYPE);
  std::vector<uint32_t> totals;
  for (; query.IsOpen() && !query.IsEOF(); query.MoveNext()) {
    const int32_t period = query.GetFieldValueAsInt("PERIODNUM");
    // Period numbers start at 1 and are stored at number minus 1, so a lower number has no place
    // in the list.
    if (period < 1) continue;
    // Grows the list up to this period and fills gaps with 0: rows for periods 1 and 3 alone give
    // three entries with 0 in the middle.
    if (totals.size() < static_cast<size_t>(period)) totals.resize(static_cast<size_t>(period), 0);
    totals[static_cast<size_t>(period) - 1] = static_cast<uint32_t>(query.GetFieldValueAsInt("SCORE"));
  }
  return totals;
}

// Games won and lost at each game number, and matches won and lost in that
// many games, over the match elements' line scores.
struct SVolleyballCounts {
  std::array<uint32_t, kVolleyballGames> gamesWon{}, gamesLost{}, matchesWon{}, matchesLost{};
};

// Reads back the "line" attributes that BuildXmlAttributesNcaaSeasonComps wrote, so the matches
// must be in the document first. For "25-20,20-25,15-10" it counts games 1 and 3 as won and game 2
// as lost, then one match won in three games, at index 2 of matchesWon.
SVolleyballCounts CountVolleyballGames(const platform::CXmlDocument& document, const std::string& root) {
  SVolleyballCounts counts;
  const auto matches = document.SelectNodes(root + "/matches/match");
  if (!matches) return counts;
  for (const platform::CXmlNode& match : *matches) {
    std::string line = CTavrixImportExportFile::VxGetAttributeFromMap(match, "line", "", "", 0);
    // The added comma lets the last game be cut off like the others.
    if (!line.empty()) line += ',';
    int won = 0;
    int lost = 0;
    int games = 0;
    size_t start = 0;
    // Stops at an empty piece and after five games; the limit keeps games - 1 inside the arrays.
    for (size_t comma = line.find(','); comma != std::string::npos && comma > start && games < kVolleyballGames;
         comma = line.find(',', start)) {
      const std::string game = line.substr(start, comma - start);
      start = comma + 1;
      ++games;
      const size_t dash = game.find('-');
      // The game number has already moved on, so a piece without a usable score counts as a game
      // of the match but as neither won nor lost.
      if (dash == std::string::npos || dash == 0) continue;
      const int own = platform::AtoI(game.substr(0, dash));
      const int opponent = platform::AtoI(game.substr(dash + 1));
      if (own > opponent) {
        ++counts.gamesWon[games - 1];
        ++won;
      } else if (own < opponent) {
        ++counts.gamesLost[games - 1];
        ++lost;
      }
    }
    // Without a game, as for a match with no line, games - 1 would be a negative index.
    if (games == 0) continue;
    if (won > lost) ++counts.matchesWon[games - 1];
    if (lost > won) ++counts.matchesLost[games - 1];
  }
  return counts;
}

}  // namespace

// Appends one element per game to the container of the loaded template, in the order of the list
// given. Returns 0 for an unlisted sport or a missing container. For volleyball it must run before
// BuildXmlAttributesNcaaSeasonPeriods, which counts from the lines written here.
int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonComps(const CTavrixDBTeamRec& team,
                                                               const std::vector<CTavrixDBCompRec>& comps) {
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  const SSportElements* elements = SportElements(sport);
  if (!elements) return 0;
  platform::CXmlNode container = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + elements->gameContainer);
  if (!container) return 0;
  const bool volleyball = sport == "VB";
  CTavrixRules rules;
  rules.LoadRules(GTavrixSeasonDBClient::GetOpenSeasonName());
  const int regulation = rules.GetIntRule(sport == "BA" ? "NumberOfInnings" : "NumberOfPeriods", 0);
  const uint32_t tmid = team.GetAutoNumber();

  for (size_t k = 0; k < comps.size(); ++k) {
    CTavrixDBCompRec comp = comps[k];
    platform::CXmlNode game = container.AppendChild(m_pXmlDoc->CreateElement(elements->game));
    if (!game) continue;
    // The number is the place in the list, starting at 1, and not a stored value; the stored id
    // goes into gameid.
    SetAttribute(game, "number", platform::Format("%d", static_cast<int>(k) + 1));
    SetAttribute(game, "gameid", Unsigned(comp.GetAutoNumber()));
    SetAttribute(game, "date", comp.GetDate().Format("%m/%d/%Y"));
    SetAttribute(game, "datetime", comp.GetDate().Format("%Y-%m-%d %H:%M:%S"));

    // Decides the opponent, which league id goes to h_lid and which to v_lid, and the order of the
    // line score. A team that is not the home team is taken to be the visitor.
    const bool home = tmid == comp.GetHomeTMID();
    CTavrixDBTeamRec opponent(home ? comp.GetVisitorTMID() : comp.GetHomeTMID());
    opponent.GetRecord();
    const std::string shortName = platform::TrimRight(opponent.m_sTeamShort);
    SetAttribute(game, "oppcode", opponent.GetNcaaXmlTeamCodeRpi());
    SetAttribute(game, "oppid", opponent.m_sAbbrev);
    // The location stands in when the short name is blank after trimming.
    SetAttribute(game, "oppname", shortName.empty() ? opponent.m_sLocation : shortName);
    SetAttribute(game, "lid", Unsigned(comp.GetLeagueID()));
    SetAttribute(game, home ? "h_lid" : "v_lid", Unsigned(team.m_lLeagueID));
    SetAttribute(game, home ? "v_lid" : "h_lid", Unsigned(opponent.m_lLeagueID));
    SetAttribute(game, "site", Site(comp.GetCity(), comp.GetState()));

    std::string score;
    comp.GetScoreWinLoss(tmid, score);
    // The score text is split at its first dash: "3-1" gives own 3 and opponent 1. Without a dash
    // both are written as 0.
    const size_t dash = score.find('-');
    const std::string own = dash == std::string::npos ? "0" : score.substr(0, dash);
    const std::string opp = dash == std::string::npos ? "0" : score.substr(dash + 1);
    SetAttribute(game, "ownscore", own);
    SetAttribute(game, "oppscore", opp);
    if (volleyball) {
      // Each game of a match is won by one side, so 3-1 means 4 games. Without a score the stored
      // number of periods is used.
      const int games = dash == std::string::npos ? comp.GetNumPeriods() : platform::AtoI(own) + platform::AtoI(opp);
      SetAttribute(game, "games", platform::Format("%d", games));
    }
    if (sport == "FB") SetAttribute(game, "quarters", platform::Format("%d", comp.GetNumPeriods()));
    // Here the stored number is added to the rule's regulation count, so 1 with a rule of 2 gives
    // 3, while FB above writes the stored number as it is.
    if (sport == "SO" || sport == "BB" || sport == "ML" || sport == "WL")
      SetAttribute(game, "periods", platform::Format("%d", comp.GetNumPeriods() + regulation));

    SetAttribute(game, "homeaway", platform::ToUpper(comp.GetGameLocation(tmid)));
    SetAttribute(game, "attend", Unsigned(comp.GetAttendance()));
    SetAttribute(game, "status", platform::Format("%d", comp.GetStatus()));
    SetAttribute(game, "comptypeid", Unsigned(comp.GetCompTypeID()));
    // A game not yet started gets no line attribute, and neither does one whose line score is
    // empty.
    if (comp.GetStatus() != CS_NOT_STARTED) {
      const std::string line = LineScore(comp, home, volleyball);
      if (!line.empty()) SetAttribute(game, "line", line);
    }
    BuildXmlAttributesNcaaSeasonCompsSportSpecific(team, comp, game);
  }
  return 1;
}

// Sums over m_aCompIds for the first header team, so both lists must be filled before the call.
// Returns 0 for an unlisted sport or when the template has no period container.
int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonPeriods(const std::string& sport) {
  const bool volleyball = sport == "VB";
  const uint32_t team = m_aHeaderTeamIds.empty() ? 0 : m_aHeaderTeamIds.front();
  std::vector<uint32_t> own = PeriodTotals(m_aCompIds, team, false, volleyball);
  std::vector<uint32_t> opponents = PeriodTotals(m_aCompIds, team, true, volleyball);
  // Both lists are indexed together below, so the opponents' list is padded with 0 or cut to the
  // length of the team's own.
  opponents.resize(own.size(), 0);

  // Scoreless periods after the first go, so the others close up.
  for (size_t k = own.size(); k-- > 1;) {
    // A period goes only if both sides are 0: own 10, 0, 7 against 8, 0, 3 becomes 10, 7 against
    // 8, 3. Going from the back keeps the indexes still to be visited unchanged by the erasing,
    // and the loop ends before index 0, so the first period stays.
    if (own[k] != 0 || opponents[k] != 0) continue;
    own.erase(own.begin() + static_cast<std::ptrdiff_t>(k));
    opponents.erase(opponents.begin() + static_cast<std::ptrdiff_t>(k));
  }

  const std::string root = GetNcaaSeasonXmlRootText();
  const SVolleyballCounts counts = volleyball ? CountVolleyballGames(*m_pXmlDoc, root) : SVolleyballCounts();
  const SSportElements* elements = SportElements(sport);
  if (!elements) return 0;
  platform::CXmlNode container = m_pXmlDoc->SelectSingleNode(root + elements->periodContainer);
  if (!container) return 0;
  for (size_t k = 0; k < own.size(); ++k) {
    platform::CXmlNode period = container.AppendChild(m_pXmlDoc->CreateElement(elements->period));
    if (!period) continue;
    // Numbered after the removal above, so the numbers run without gaps.
    SetAttribute(period, "number", platform::Format("%d", static_cast<int>(k) + 1));
    SetAttribute(period, "ownscore", Unsigned(own[k]));
    SetAttribute(period, "oppscore", Unsigned(opponents[k]));
    // The win and loss counts exist only for volleyball and for five game numbers; the test keeps
    // k inside those arrays.
    if (!volleyball || k >= kVolleyballGames) continue;
    SetAttribute(period, "gw", Unsigned(counts.gamesWon[k]));
    SetAttribute(period, "gl", Unsigned(counts.gamesLost[k]));
    SetAttribute(period, "mw", Unsigned(counts.matchesWon[k]));
    SetAttribute(period, "ml", Unsigned(counts.matchesLost[k]));
  }
  return 1;
}

int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonCompsSportSpecific(const CTavrixDBTeamRec&,
                                                                            const CTavrixDBCompRec&,
                                                                            platform::CXmlNode) {
  return 0;
}
