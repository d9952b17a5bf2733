// The PERIODS section of an XML game file's native text, from the two line
// scores, and the competition's source values (program, file kind and
// entry mode) from the root element.
#include <numeric>

#include "engine/database/lists/IdLists.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"

namespace {

std::string Attribute(platform::CXmlNode element, const std::string& name, const std::string& defaultValue) {
  return CTavrixImportExportFile::VxGetAttributeFromMap(element, name, defaultValue, {}, 0);
}

}  // namespace

// A missing node gives "0" silently. The message appears only when the node is there but its text
// is empty, because VxGetTextFromNode returns the default for a null node before it looks at the
// message.
std::string CTavrixImportExportFile::ScXmlLineText(int team, const std::string& path, const char* what) {
  const platform::CXmlNode node = m_pXmlDoc ? m_pXmlDoc->SelectSingleNode(ScXmlTeamPath(team) + path)
                                            : platform::CXmlNode();
  return VxGetTextFromNode(node, "0", std::string(team == 1 ? "Visiting " : "Home ") + what + " not found!");
}

std::string CTavrixImportExportFile::BuildScXmlPeriodString() {
  return BuildScXmlHeader({"PERIODS", "COMPID", "TMID", "PERIODNUM", "SCORE"}) + "\r\n" + BuildScXmlPeriod();
}

// Reads both teams' lines and totals before writing a row, since the visitor's rows can depend on
// the number of home periods. Each team is then decided on its own, so one may keep its line while
// the other is reduced to its total.
std::string CTavrixImportExportFile::BuildScXmlPeriod() {
  const std::string code = GTavrixNameGenerator::GetSportCode();
  const std::string totalPath = code == "BA" ? "/linescore/@runs" : "/linescore/@score";
  std::vector<uint32_t> lines[2];
  int32_t totals[2];
  for (int team = 1; team <= 2; ++team) {
    LoadDWordIdArrayFromString(lines[team - 1], ScXmlLineText(team, "/linescore/@line", "LINESCORE"), ",");
  }
  for (int team = 1; team <= 2; ++team) totals[team - 1] = platform::AtoI(ScXmlLineText(team, totalPath, "SCORE"));
  // The home line sets the number of periods for the fallback of either team, whatever the length
  // of that team's own line.
  const size_t homeCount = lines[1].size();
  std::string records;
  for (int team = 1; team <= 2; ++team) {
    const std::vector<uint32_t>& line = lines[team - 1];
    const auto sum = static_cast<int32_t>(std::accumulate(line.begin(), line.end(), uint32_t{0}));
    // A line of 10 and 12 with a total of 22 is written as it stands; with a total of 25 it is
    // replaced by the fallback. "VB" keeps its line whatever the total says.
    if (ShowLinescoreAllPeriods(totals[team - 1], sum) || code == "VB") {
      records += BuildScXmlPeriodLinescore(line, team);
    } else {
      // The whole score goes into the first period.
      std::vector<uint32_t> firstPeriod(homeCount < 2 ? 1 : homeCount, 0);
      // With four home periods and a total of 25 the scores become 25, 0, 0, 0. With no home
      // periods there is still one row, so the total is not lost.
      firstPeriod[0] = static_cast<uint32_t>(totals[team - 1]);
      records += BuildScXmlPeriodLinescore(firstPeriod, team);
    }
  }
  return records;
}

// The competition id is fixed at 1, and the rows follow each other without line breaks. GetPeriod
// receives the index counted from 0.
std::string CTavrixImportExportFile::BuildScXmlPeriodLinescore(const std::vector<uint32_t>& scores, int team) {
  std::string records;
  for (size_t i = 0; i < scores.size(); ++i) {
    records += "[1\t" + std::to_string(team) + "\t" + std::to_string(GetPeriod(static_cast<int>(i))) + "\t" +
               std::to_string(scores[i]) + "]";
  }
  return records;
}

// Without a document or root element the three outputs keep whatever the caller put in them.
// Otherwise the attributes win, and "?" marks a value that still has to be derived.
void CTavrixImportExportFile::BuildScXmlOriginalValues(const std::string& rootName, std::string& oc,
                                                       std::string& oft, std::string& oe) {
  const platform::CXmlNode root = m_pXmlDoc ? m_pXmlDoc->SelectSingleNode("/" + rootName) : platform::CXmlNode();
  if (!root) return;
  oc = Attribute(root, "oc", "?");
  oft = Attribute(root, "of", "?");
  oe = Attribute(root, "oe", "?");
  std::string source = Attribute(root, "source", "");
  // This must come before the entry mode is derived, which depends on oc. A source of "StatCrew",
  // for example, gives "2".
  if (oc == "?") oc = GetXmlCompetitorValue(source);
  if (oft == "?") oft = "2";
  if (oe == "?") oe = GetXmlEntryMode(rootName, rootName == "bbgame" ? 1 : 0, oc);
}

// Searches the upper-cased source for each table text in turn, and the first hit wins: a source
// naming both TAVRIX and LIVESTATS gives "0". No hit, or an empty source, gives "1". The caller's
// string is left in upper case.
std::string CTavrixImportExportFile::GetXmlCompetitorValue(std::string& source) {
  source = platform::ToUpper(source);
  static const struct {
    const char* text;
    int code;
  } kPrograms[] = {{"TAVRIX", 0},      {"TAS", 2}, {"STATCREW", 2}, {"STAT CREW", 2}, {"CYBERSPORTS", 3},
                   {"ACE", 4},         {"PRESTO", 5}, {"GENIUS", 6}, {"LIVESTATS", 6}};
  for (const auto& program : kPrograms) {
    if (source.find(program.text) != std::string::npos) return std::to_string(program.code);
  }
  return "1";
}

// Gives "0" unless the file is basketball and has a plays element. After that only a first plays
// element with an ID other than "0", together with an oc of "0", gives "2". With ID "5" and oc "3"
// the result is "10".
std::string CTavrixImportExportFile::GetXmlEntryMode(const std::string& rootName, int basketball,
                                                     const std::string& oc) {
  if (!m_pXmlDoc) return "0";
  const auto plays = m_pXmlDoc->SelectNodes("/" + rootName + "/plays");
  if (!plays || !basketball || plays->empty()) return "0";
  if (Attribute(plays->front(), "ID", "0") == "0") return "10";
  return oc != "0" ? "10" : "2";
}
