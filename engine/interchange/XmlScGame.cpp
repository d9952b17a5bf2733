// Another program's XML game file turned into native text: the document is
// loaded, then the header line and the TEAMS and ROSTERS sections are
// written, and each team's player names are mapped to their import ids.
// The sport's reader adds its own sections.
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/variant/Variant.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr const char kHeaderNotice[] = "Converted from another program's XML game file";

// Passes no conversion, so the text comes back as it stands in the file. The default stands in for
// an absent attribute only; one that is present but empty gives an empty string.
std::string Attribute(platform::CXmlNode element, const std::string& name, const std::string& defaultValue) {
  return CTavrixImportExportFile::VxGetAttributeFromMap(element, name, defaultValue, {}, 0);
}

}  // namespace

std::string CTavrixImportExportFile::RecordValueText(const std::string& text) {
  return BuildExportValueText(platform::COleVariant(text));
}

// The result is a prefix, not a whole path: callers append "game/team" or "seas/team", so "BB"
// leads to "/bbgame/team" or "/bbseas/team". An unlisted sport code gives an empty prefix.
std::string CTavrixImportExportFile::GetScXmlRootText() {
  const std::string code = GTavrixNameGenerator::GetSportCode();
  if (code == "BB") return "/bb";
  if (code == "FB") return "/fb";
  if (code == "BA") return "/bs";
  if (code == "VB") return "/vb";
  if (code == "SO") return "/so";
  return "";
}

std::string CTavrixImportExportFile::GetTotalScoreXPath() { return "/linescore/@score"; }

// Gives 1 only when the periods add up to the total. BuildScXmlPeriod uses this to decide whether
// the line can be written period by period.
int CTavrixImportExportFile::ShowLinescoreAllPeriods(int32_t total, int32_t sumOfLine) {
  return total == sumOfLine ? 1 : 0;
}

int CTavrixImportExportFile::IsStatsCrewCompetitionFile(const std::string&) { return 0; }

// Team 1 is the visitor and any other number the home team. For "BB" and team 1 the path is
// "/bbgame/team[@vh='V']".
std::string CTavrixImportExportFile::ScXmlTeamPath(int team) {
  return GetScXmlRootText() + "game/team[@vh=" + (team == 1 ? "'V']" : "'H']");
}

// A comma wins over a blank: "Smith, Al" gives first "Al" and last "Smith". Without a comma the
// first blank divides the name, so "Mary Ann Lee" gives "Mary" and "Ann Lee". A name with neither
// is a last name only.
void CTavrixImportExportFile::SplitScXmlName(const std::string& name, std::string& first, std::string& last) {
  const size_t comma = name.find(',');
  const size_t blank = name.find(' ');
  // A separator at position 0 has no text before it and does not count, so ",Al" falls through to
  // the later cases.
  if (comma != std::string::npos && comma >= 1) {
    first = name.substr(comma + 1);
    last = name.substr(0, comma);
  } else if (blank != std::string::npos && blank >= 1) {
    first = name.substr(0, blank);
    last = name.substr(blank);
  } else {
    first = " ";
    last = name;
  }
  // The cuts above leave the blank after the comma, or the dividing blank itself, on one of the
  // parts.
  first = platform::Trim(first);
  last = platform::Trim(last);
  // A part never ends up empty: "Smith," gives " " as the first name, so both fields hold at least
  // one character.
  if (first.empty()) first = " ";
  if (last.empty()) last = " ";
}

std::string CTavrixImportExportFile::BuildScXmlHeader(const platform::StringArray& names) {
  return "{" + platform::Join(names, "\t") + "}";
}

// The document has to be in m_pXmlDoc before the section builders run, because they all read it
// from there. It stays loaded afterwards for the period and source value methods. A file that does
// not load gives an empty text.
std::string CTavrixImportExportFile::ImportStatCrewXMLCompetitionFile1() {
  CloseFile();
  m_pXmlDoc = std::make_unique<platform::CXmlDocument>();
  if (!m_pXmlDoc->LoadFile(m_sPath)) {
    platform::ShowMessage(
        "Failed to load the file.  A problem exists with the format of the XML file.\n"
        "Try opening with Internet Explorer to get a list of the errors.");
    return "";
  }
  const std::string code = GTavrixNameGenerator::GetSportCode();
  std::string text = "<VX" + code + " SC XML\t" + kHeaderNotice + "\tCOMPETITIONS>\r\n";
  text += BuildScXmlHeader({"TEAMS", "TMID", "TMACTIVE", "ABBREV", "LOCATION", "NICKNAME", "TEAMSHORT", "GENDER"});
  text += "\r\n" + BuildScXmlTeam(1) + "\r\n" + BuildScXmlTeam(2);
  platform::StringArray rosterFields = {"ROSTERS", "PLRID", "TMID", "PLRACTIVE", "NUMBER", "FIRSTNAME", "LASTNAME",
                                        "POSITION"};
  // These three names must stay in the order in which BuildScXmlRoster appends the values for
  // "BA": class, bats, throws.
  if (code == "BA") rosterFields.insert(rosterFields.end(), {"YEAR", "BATS", "THROWS"});
  text += BuildScXmlHeader(rosterFields);
  text += "\r\n" + BuildScXmlRoster(1) + "\r\n" + BuildScXmlRoster(2);
  return text;
}

// The team number itself becomes the TMID, which the ROSTERS rows repeat to refer to this row. A
// missing team shows a message and gives an empty text, and the caller carries on with the other
// sections.
std::string CTavrixImportExportFile::BuildScXmlTeam(int team) {
  const platform::CXmlNode element = m_pXmlDoc ? m_pXmlDoc->SelectSingleNode(ScXmlTeamPath(team)) : platform::CXmlNode();
  if (!element) {
    platform::ShowMessage(team == 1 ? "No Visiting team found!" : "No Home team found!");
    return "";
  }
  const std::string name = RecordValueText(Attribute(element, "name", "name not found"));
  const std::string gender = std::to_string(GetDefaultGender(GTavrixSeasonDBClient::GetOpenSeasonName()));
  // The file has one name for the team, so it fills LOCATION, NICKNAME and TEAMSHORT alike. The
  // order of values follows the TEAMS header.
  return "[" + std::to_string(team) + "\t1\t" + RecordValueText(Attribute(element, "id", "id not found")) + "\t" +
         name + "\t" + name + "\t" + name + "\t" + gender + "]";
}

// Writes one row for each player the path selects and records the player's id under the raw name
// attribute. The name map and the team row number are members, so they carry over between calls: a
// name left from an earlier call counts as a duplicate, and the closing team row is added only
// while the row number is still -1.
std::string CTavrixImportExportFile::BuildScXmlRoster(int team) {
  // The comparison is false for a player without a gp attribute, so such a player is left out just
  // like one with gp of 0.
  const auto players = m_pXmlDoc ? m_pXmlDoc->SelectNodes(ScXmlTeamPath(team) + "/player[@gp!=0]") : std::nullopt;
  if (!players) {
    platform::ShowMessage(team == 1 ? "No Visiting team roster found!" : "No Home team roster found!");
    return "";
  }
  auto& names = team == 1 ? m_mapVisitorPlayers : m_mapHomePlayers;
  int& teamRow = team == 1 ? m_nVisitorTeamRow : m_nHomeTeamRow;
  const std::string code = GTavrixNameGenerator::GetSportCode();
  const std::string prefix = "\t" + std::to_string(team) + "\t1\t";
  std::string records;
  for (size_t i = 0; i < players->size(); ++i) {
    const platform::CXmlNode player = (*players)[i];
    // The id comes from the position among the selected players: the third player of team 2 gets
    // 2002. The two teams' ids stay apart as long as a team has no more than 1000 rows.
    const int32_t id = 1000 * team + static_cast<int32_t>(i);
    const std::string uni = platform::ToUpper(Attribute(player, "uni", "00"));
    const std::string key = Attribute(player, "name", "name not found");
    std::string record = "[" + std::to_string(id) + prefix;
    // A "TM" entry stands for the team rather than a person. Remembering its index keeps the block
    // after the loop from adding a second team row.
    if (uni == "TM") {
      record += "TM\t \tTEAM";
      teamRow = static_cast<int>(i);
    } else {
      std::string first, last;
      SplitScXmlName(key, first, last);
      // One-digit numbers are padded on the left to two characters, so "7" is written as " 7".
      record += RecordValueText(uni.size() < 2 ? std::string(2 - uni.size(), ' ') + uni : uni) + "\t" +
                RecordValueText(first) + "\t" + RecordValueText(last);
    }
    // Two players with one name could not be told apart through the map, so the team's whole
    // section is given up. The caller still returns its text, so m_bScXmlError is what marks the
    // failure. Names entered before the clash stay in the map.
    if (names.count(key)) {
      platform::ShowMessage(platform::Format(
          team == 1 ? "The name '%s' already exists for another player on the Guest team. Please make the player "
                      "names unique and try again."
                    : "The name '%s' already exists for another player on the Home team. Please make the player "
                      "names unique and try again.",
          key.c_str()));
      m_bScXmlError = 1;
      return "";
    }
    names[key] = id;
    std::string position = Attribute(player, code == "FB" ? "startpos" : "pos", " ");
    if (code == "BA") ReplaceScXmlBaPos(position, 0);
    position = platform::Trim(position);
    record += "\t" + RecordValueText(position.empty() ? " " : position);
    if (code == "BA") {
      const std::string bats = Attribute(player, "bats", " ");
      record += "\t" + RecordValueText(Attribute(player, "class", " ")) + "\t" +
                RecordValueText(bats == "B" ? "SW" : bats) + "\t" + RecordValueText(Attribute(player, "throws", " "));
    }
    records += record + "]\r\n";
  }
  // No "TM" entry was found, so a team row is added after the last player: with 12 players, team 1
  // gets row 12 and id 1012. An existing "TEAM" key keeps its id.
  if (teamRow == -1) {
    teamRow = static_cast<int>(players->size());
    const int32_t id = 1000 * team + teamRow;
    if (!names.count("TEAM")) names["TEAM"] = id;
    records += "[" + std::to_string(id) + prefix + "TM\t \tTEAM\t ]";
  }
  return records;
}

// Turns a position code into its number, or into the application's name for it when numeric is 0.
// Only the part before the first slash counts: "SS/2B" becomes "SS", which is number 6 and so
// entry 6 of the position list.
void CTavrixImportExportFile::ReplaceScXmlBaPos(std::string& position, int numeric) {
  // The list is fetched on first use and kept in the member, so later players do not ask the
  // application again.
  if (m_aScXmlPositions.empty()) {
    if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->GetRosterPositions(m_aScXmlPositions);
  }
  const size_t slash = position.find('/');
  if (slash != std::string::npos && slash >= 1) position = position.substr(0, slash);
  static const char* const kPositions[] = {"P",  "C",  "1B", "2B", "3B", "SS", "LF",
                                           "CF", "RF", "EF", "DH", "DP", "PH", "PR"};
  // Numbers start at 1, so entry 0 of the list is not used. A code outside the table keeps 1, the
  // same number as "P".
  size_t number = 1;
  // The 14 codes take the numbers 1 to 14, and entry 14 exists only in a list of at least 15.
  if (m_aScXmlPositions.size() >= 15) {
    const std::string upper = platform::ToUpper(position);
    for (size_t i = 0; i < std::size(kPositions); ++i) {
      if (upper == kPositions[i]) number = i + 1;
    }
  }
  if (numeric) {
    position = std::to_string(number);
  } else {
    // A list too short for the number gives no name.
    position = number < m_aScXmlPositions.size() ? m_aScXmlPositions[number] : " ";
  }
}
