// The sections of a soccer XML game file's native text that the engine's
// conversion leaves to the sport: the competition from the venue, the team
// totals by period, the players' statistics, cards, goals and shootout
// kicks. Every value goes through the record value text, so no value can
// end a record or split it; a goal, card or kick whose player is on neither
// roster is left out and noted for the import's message.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/database/lists/IdLists.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

constexpr const char kRoot[] = "/sogame";

// Team 1 is the visitor and any other number the home team, the same numbering as the team ids 1
// and 2 written in the records.
std::string TeamPath(int team) { return std::string(kRoot) + (team == 1 ? "/team[@vh='V']" : "/team[@vh='H']"); }

std::string Attribute(platform::CXmlNode element, const std::string& name, const std::string& defaultValue) {
  return CTavrixImportExportFile::VxGetAttributeFromMap(element, name, defaultValue, {}, 0);
}

// Removes every minus sign, not just a leading one: "-12:30" becomes "12:30".
std::string WithoutMinus(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

// The value cut to the range of a LONG column.
int32_t Saturated(int64_t value) {
  // The clamp works on 64 bits before the cast, so 3000000000 becomes 2147483647 instead of
  // turning negative.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A number of the file as atoi reads it (leading blanks, a sign, digits),
// cut to a LONG column's range however many digits it has.
int32_t Number(const std::string& text) { return Saturated(std::strtoll(text.c_str(), nullptr, 10)); }

// Goalkeeper minutes as seconds: "m:s" or a plain number of minutes; a time
// too long for the column is stored as its largest value.
int32_t GoalieSeconds(const std::string& text) {
  // "67:30" gives 67 * 60 + 30 = 4050 and "90" gives 5400. Without a colon, substr takes the whole
  // text as minutes. The product is formed in 64 bits, since the largest minutes times 60 would
  // overflow 32.
  const size_t colon = text.find(':');
  const int64_t minutes = Number(text.substr(0, colon));
  const int64_t seconds = colon == std::string::npos ? 0 : Number(text.substr(colon + 1));
  return Saturated(minutes * 60 + seconds);
}

}  // namespace

// The tab is part of the value, so a record is built by plain appending. Literal values written
// without this method must bring their own tab.
std::string CVXSocImportExportFile::Value(const std::string& text) { return "\t" + RecordValueText(text); }

// The first two scores of the visitors' line are regulation, and further ones are overtime
// periods: "1,0,2" gives 1 and "1,0" gives 0. The size is made signed before the subtraction
// because a line with fewer than two scores would otherwise wrap to a huge number rather than end
// at 0.
void CVXSocImportExportFile::ReadOvertimePeriods() {
  const platform::CXmlNode line = m_pXmlDoc->SelectSingleNode(TeamPath(1) + "/linescore/@line");
  std::vector<uint32_t> scores;
  LoadDWordIdArrayFromString(scores, VxGetTextFromNode(line, "0", "Visiting LINESCORE not found!"), ",");
  m_nOvertimePeriods = std::max(static_cast<int32_t>(scores.size()) - 2, 0);
}

// Writes the values in the order of the COMPETITIONS header in ConvertSogameToNativeText. Without
// a venue element the user is told and the section gets no record.
std::string CVXSocImportExportFile::BuildSogameCompetitionRecord() {
  const platform::CXmlNode venue = m_pXmlDoc->SelectSingleNode(std::string(kRoot) + "/venue");
  if (!venue) {
    platform::ShowMessage("No competition information found!");
    return "";
  }
  const std::string date = Attribute(venue, "date", "10/10/2000");
  const bool postseason = platform::EqualsNoCase(Attribute(venue, "postseason", "N"), "Y");
  const bool league = platform::EqualsNoCase(Attribute(venue, "leaguegame", "N"), "Y");
  const bool neutral = platform::EqualsNoCase(Attribute(venue, "neutralgame", "N"), "Y");
  // The record opens with game 1, visitor 1 and home team 2, the ids that the other sections refer
  // to; the import later looks up the stored game by this 1. Postseason is tested before league,
  // so a game marked as both gets type 4, not 3.
  std::string record = "[1\t1\t2" + Value(date) + Value(date + " " + Attribute(venue, "start", "8:00 PM")) +
                       Value(date + " " + Attribute(venue, "end", "8:00 PM")) + Value(Attribute(venue, "attend", "0")) +
                       "\t0\t0\t" + (postseason ? "4" : league ? "3" : "2") + (neutral ? "\tN" : "\tH") +
                       Value(Attribute(venue, "arena", " "));

  const std::string location = Attribute(venue, "location", "");
  std::string city = " ", state = " ";
  const size_t comma = location.find(',');
  // "Boise, ID" gives the city "Boise" and the state "ID", the comma and blanks being stripped
  // from the state. A text without a comma, or with one at its very start, goes whole into the
  // city and leaves the state blank.
  if (!location.empty() && comma != std::string::npos && comma >= 1) {
    city = location.substr(0, comma);
    state = location.substr(comma);
    state.erase(std::remove_if(state.begin(), state.end(), [](char c) { return c == ',' || c == ' '; }), state.end());
  } else if (!location.empty()) {
    city = location;
  }
  record += Value(city) + Value(state);
  // Home comes first here, unlike elsewhere, because HOMERECORD stands before VISITORRECORD in the
  // header.
  for (int team : {2, 1}) {
    record += Value(VxGetTextFromNode(m_pXmlDoc->SelectSingleNode(TeamPath(team) + "/@record"), " ", ""));
  }
  record += "\t" + std::to_string(m_nOvertimePeriods);

  const auto officials = m_pXmlDoc->SelectNodes(std::string(kRoot) + "/venue/officials/official");
  // Three values are written however many officials the file lists, with a blank for a missing
  // one. Fewer would shift the columns that follow.
  for (size_t i = 0; i < 3; ++i) {
    record += Value(officials && i < officials->size() ? Attribute((*officials)[i], "name", " ") : " ");
  }
  std::string oc, oft, oe;
  BuildScXmlOriginalValues("sogame", oc, oft, oe);
  return record + Value(oc) + Value(oft) + Value(oe) + "]";
}

std::optional<std::vector<platform::CXmlNode>> CVXSocImportExportFile::LinePeriods(int team) const {
  return m_pXmlDoc->SelectNodes(TeamPath(team) + "/linescore/lineprd");
}

// The period number is the element's position in the list, not an attribute: the home team's third
// lineprd opens its record with game 1, period 3, team 2. The four attributes must stay in the
// order TM_SNOG, TM_CK, TM_F, TM_SV.
std::string CVXSocImportExportFile::BuildSogamePeriodTotals(int team) {
  const auto periods = LinePeriods(team);
  if (!periods) {
    platform::ShowMessage(team == 1 ? "No Visiting shots by period data found!" : "No Home shots by period data found!");
    return "";
  }
  std::string records;
  for (size_t i = 0; i < periods->size(); ++i) {
    const platform::CXmlNode period = (*periods)[i];
    records += "[1\t" + std::to_string(i + 1) + "\t" + std::to_string(team);
    for (const char* name : {"shots", "corners", "fouls", "saves"}) records += Value(Attribute(period, name, "0"));
    records += "]";
  }
  return records;
}

// Adds in 64 bits and cuts only the finished sum to the column's range. Corners of 3, 4 and 1 give
// "8"; a team without period data gives "0".
std::string CVXSocImportExportFile::SumLinePeriods(int team, const std::string& attribute) const {
  int64_t sum = 0;
  if (const auto periods = LinePeriods(team)) {
    for (const platform::CXmlNode& period : *periods) sum += Number(Attribute(period, attribute, "0"));
  }
  return std::to_string(Saturated(sum));
}

std::string CVXSocImportExportFile::SumLineScoreCorners(int team) const { return SumLinePeriods(team, "corners"); }

std::string CVXSocImportExportFile::SumLineScoreOffsides(int team) const { return SumLinePeriods(team, "offsides"); }

// Returns one value for each name, in the order of the names, with "0" when the player lacks the
// group's element. The number of values is thus the same for each player, which keeps the later
// columns in place.
std::string CVXSocImportExportFile::BuildSogameStatGroup(platform::CXmlNode player, const std::string& group,
                                                         const platform::StringArray& names) {
  const platform::CXmlNode element = player.SelectSingleNode(group);
  std::string values;
  int32_t shotsOnGoal = 0;
  for (const std::string& name : names) {
    std::string value = element ? Attribute(element, name, "0") : "0";
    // The "sog" value is remembered for "sh", so it must stand earlier in the list of names. The
    // column of "sh" takes the shots left over: sog 5 and sh 12 give 7, while sog 5 and sh 3 give
    // 0 rather than a negative count.
    if (group == "shots" && name == "sog") shotsOnGoal = Number(value);
    if (group == "shots" && name == "sh") value = std::to_string(Saturated(std::max<int64_t>(int64_t{Number(value)} - shotsOnGoal, 0)));
    // Only the goalie group's minutes are turned into seconds; the minutes of the misc group pass
    // through as they are.
    if (group == "goalie" && name == "minutes") value = std::to_string(GoalieSeconds(value));
    // These columns hold a yes or no for this one game, so a "3" in the file is stored as "1".
    if (group == "goalie" && (name == "win" || name == "loss" || name == "tie")) value = value != "0" ? "1" : "0";
    values += Value(value);
  }
  return values;
}

// Makes one record per player of the team, put together group by group in the order of the SEASON
// header. A player who is not found on the roster is noted and skipped, and the others are still
// written.
std::string CVXSocImportExportFile::BuildSogameSeason(int team) {
  // In XPath a comparison with a missing attribute is false, so a player without "gp" is left out
  // just like one with gp 0.
  const auto players = m_pXmlDoc->SelectNodes(TeamPath(team) + "/player[@gp!=0]");
  if (!players) {
    platform::ShowMessage(team == 1 ? "No Visiting team stats data found!" : "No Home team stats data found!");
    return "";
  }
  const int teamRow = team == 1 ? m_nVisitorTeamRow : m_nHomeTeamRow;
  std::string records;
  bool namedTeam = false;
  for (size_t i = 0; i < players->size(); ++i) {
    const platform::CXmlNode player = (*players)[i];
    // A player without a name has the roster's key.
    const std::string name = Attribute(player, "name", "name not found");
    const int32_t id = GetPlayerId(team, name);
    namedTeam = namedTeam || name == "TEAM";
    if (id == 0) {
      NoteUnresolvedEntry("statistics of " + name);
      continue;
    }
    // The id is written as unsigned, so one with the top bit set appears as a large positive
    // number and not with a minus sign.
    records += "[1\t1\t" + std::to_string(static_cast<uint32_t>(id)) + Value(Attribute(player, "gp", "0")) +
               Value(Attribute(player, "gs", "0"));
    // Offsides and corners are taken from the line score, which has them for the team as a whole.
    // They go on the team player's row alone; on each player's row they would be counted many
    // times over.
    const bool teamPlayer = static_cast<int>(i) == teamRow;
    records += "\t" + (teamPlayer ? SumLineScoreOffsides(team) : "0") + "\t" + (teamPlayer ? SumLineScoreCorners(team) : "0");
    records += BuildSogameStatGroup(player, "shots", {"g", "a", "sog", "sh", "ps", "psatt"});
    records += BuildSogameStatGroup(player, "goaltype", {"gw"});
    records += BuildSogameStatGroup(player, "penalty", {"red", "yellow", "fouls"});
    records += BuildSogameStatGroup(player, "misc", {"minutes", "dsve"});
    records += BuildSogameStatGroup(player, "goalie", {"gp", "gs", "minutes", "ga", "saves", "win", "loss", "tie"});
    records += "]";
  }
  // The team player that the roster added has a row of its own; a file's
  // team player under another name already has one.
  const int32_t teamId = namedTeam ? 0 : GetPlayerId(team, "TEAM");
  if (teamId != 0) {
    records += "[1\t1\t" + std::to_string(static_cast<uint32_t>(teamId)) + "\t1\t0";
    // The header has 27 columns and five values are already written (game, period, player, played,
    // started), which leaves 22 zeros. This number must change with the SEASON header.
    for (int i = 0; i < 22; ++i) records += "\t0";
    records += "]";
  }
  return records;
}

// Any side other than "V" is looked up in the home team. A name that is not found comes back as
// "0", the value EntryPlayerId tests for.
std::string CVXSocImportExportFile::GetSogamePlayerId(const std::string& name, const std::string& vh) {
  return std::to_string(static_cast<uint32_t>(GetPlayerId(vh == "V" ? 1 : 2, name)));
}

// Entries without a name or a side are dropped here without a note, because there is nothing to
// look a player up by.
std::vector<CVXSocImportExportFile::SSogameEntry> CVXSocImportExportFile::SogameEntries(
    const std::string& path) const {
  std::vector<SSogameEntry> entries;
  // value_or returns the vector by value, and the loop keeps that copy alive. Looping over a
  // reference into the temporary optional would leave it dangling.
  for (const platform::CXmlNode& element :
       m_pXmlDoc->SelectNodes(std::string(kRoot) + path).value_or(std::vector<platform::CXmlNode>{})) {
    SSogameEntry entry{element, Attribute(element, "name", ""), Attribute(element, "vh", "")};
    if (!entry.name.empty() && !entry.vh.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

// An empty result means the player was not found and the note has been taken, so callers just skip
// the entry or leave the field blank.
std::string CVXSocImportExportFile::EntryPlayerId(const std::string& name, const std::string& vh,
                                                  const std::string& note) {
  const std::string id = GetSogamePlayerId(name, vh);
  if (id != "0") return id;
  NoteUnresolvedEntry(note);
  return "";
}

// An unknown scorer costs the whole goal, but an unknown assistant only leaves that field empty.
// Assistants are looked up on the scorer's side, and a missing assist attribute leaves no note.
std::string CVXSocImportExportFile::BuildSogameGoals() {
  std::string records;
  for (const SSogameEntry& score : SogameEntries("/scores/score")) {
    const std::string scorer = EntryPlayerId(score.name, score.vh, "goal of " + score.name);
    if (scorer.empty()) continue;
    records += "[0\t1\t" + scorer;
    for (const char* assist : {"assist1", "assist2"}) {
      const std::string assistant = Attribute(score.element, assist, "");
      records += "\t" + (assistant.empty() ? "" : EntryPlayerId(assistant, score.vh, "assist of " + assistant + " (the goal is kept)"));
    }
    records += Value(WithoutMinus(Attribute(score.element, "time", "00:00"))) +
               Value(Attribute(score.element, "desc", "")) + Value(Attribute(score.element, "prd", "1")) + "]\r\n";
  }
  return records;
}

std::string CVXSocImportExportFile::BuildSogameCards() {
  std::string records;
  for (const SSogameEntry& pen : SogameEntries("/penalties/pen")) {
    const std::string type = Attribute(pen.element, "type", " ");
    const bool yellow = platform::EqualsNoCase(type, "YELLOW");
    // Other types are passed over before the player lookup, so they never show up among the
    // unresolved entries.
    if (!yellow && !platform::EqualsNoCase(type, "RED")) continue;
    const std::string player = EntryPlayerId(pen.name, pen.vh, "card of " + pen.name);
    if (player.empty()) continue;
    records += "[0\t1\t" + player + (yellow ? "\t0" : "\t1") +
               Value(WithoutMinus(Attribute(pen.element, "time", "00:00"))) +
               Value(Attribute(pen.element, "prd", "1")) + "]\r\n";
  }
  return records;
}

// The order number rises only for kicks that are kept, across both teams: if the second of three
// kicks has an unknown player, the first and third get 1 and 2. A made kick is stored as 2 and
// anything else, a missing result included, as 1.
std::string CVXSocImportExportFile::BuildSogameShootout() {
  std::string records;
  int order = 0;
  for (const SSogameEntry& kick : SogameEntries("/shootouts/shootout")) {
    const std::string kicker = EntryPlayerId(kick.name, kick.vh, "shootout kick of " + kick.name);
    if (kicker.empty()) continue;
    const bool made = platform::EqualsNoCase(Attribute(kick.element, "result", "MISSED"), "MADE");
    records += "[1\t" + std::to_string(++order) + "\t" + kicker + (made ? "\t2" : "\t1") + "]\r\n";
  }
  return records;
}

void CVXSocImportExportFile::NoteUnresolvedEntry(const std::string& entry) { m_aUnresolvedXmlEntries.push_back(entry); }
