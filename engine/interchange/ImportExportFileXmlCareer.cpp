// The team career file: the team's roster players, then every season of the
// career map and the career totals, as the sport queries them. A team is
// found in each season by its team code or college id; its players are
// matched from season to season by their "Last, First" name.
#include <algorithm>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/xml/XmlUtility.h"

namespace {

constexpr char kNoTeamIdentity[] =
    "Team Code or College Id must be set in order to reconcile teams between seasons!\n"
    "This value can be set via the Configure - Teams menu option.";
// A team code and a college id that mark a team outside the association.
constexpr char kNonMemberCode[] = "99999";
constexpr int32_t kNonMemberCollegeId = 1718;
// This one name serves as query column, sort field and XML attribute, and AddSeasonToCareerXml
// reads the attribute back to find a player's rows, so the three uses must stay equal.
constexpr char kNameLastFirst[] = "NameLastFirst";

// Gives the empty document that the export fills. The builders look up its elements by path under
// GetNcaaSeasonXmlRootText, so the root names must agree with that text or the lookups find
// nothing. ML and WL share one root; an unlisted sport gives an empty text.
std::string CareerTemplate(const std::string& sport) {
  static const struct {
    const char* sport;
    const char* root;
  } kRoots[] = {{"BA", "bscareer"}, {"BB", "bbcareer"}, {"FB", "fbcareer"}, {"SO", "socareer"},
                {"VB", "vbcareer"}, {"ML", "lccareer"}, {"WL", "lccareer"}};
  for (const auto& entry : kRoots) {
    if (sport != entry.sport) continue;
    // The comment lets a browser run the pages' style sheets on the file
    // opened from the disk as if it came from the internet zone.
    return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                       "<!-- saved from url=(0014)about:internet --><") +
           entry.root + "><team/><totals/><opponent/><player/></" + entry.root + ">";
  }
  return "";
}

void SetAttribute(platform::CXmlNode node, const std::string& name, const std::string& value) {
  platform::CQLMSXMLUtility::SetNamedAttributeValue(node, name, value);
}

// Makes an SQL text literal; an inner apostrophe is doubled so it does not end the literal early:
// O'Neil becomes 'O''Neil'.
std::string Quoted(const std::string& text) {
  std::string quoted = text;
  platform::ReplaceAll(quoted, "'", "''");
  return "'" + quoted + "'";
}

// How many entries the parallel arrays hold together.
size_t Entries(const std::vector<CTavrixRecordSet*>& recordsets, const std::vector<const CTavrixPOColumnArray*>& columns,
               const platform::StringArray& names, const std::vector<uint8_t>& create) {
  // Taking the shortest length keeps an index valid in all four arrays; surplus entries of a
  // longer one are ignored.
  return std::min({recordsets.size(), columns.size(), names.size(), create.size()});
}

// A season call has nothing to add when each recordset is null or at its end. A career call is
// never skipped, because its figures do not depend on finding a row here.
bool NothingToAdd(const std::vector<CTavrixRecordSet*>& recordsets, int career) {
  if (career) return false;
  for (CTavrixRecordSet* recordset : recordsets)
    if (recordset && !recordset->IsEOF()) return false;
  return true;
}

}  // namespace

// Switches to the wanted season first, since the team element later records the name of the open
// season. The team must be valid and the template loaded before the record is read and the header
// is built; each of these failures returns 0.
int CTavrixImportExportFile::ExportTavrixTeamCareerFile(const std::string& season, const TTmID& team) {
  if (GTavrixSeasonDBClient::GetOpenSeasonName() != season)
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  if (!StartXmlExport(kXmlKindCareer, 0)) return 0;
  if (!team.IsValid()) return 0;
  if (!LoadXmlTemplate(CareerTemplate(GTavrixNameGenerator::GetSportCode()))) return 0;
  CTavrixDBTeamRec record(team.GetValue());
  record.GetRecord();
  // Game and team ids left from an earlier export on this object are replaced, so the header team
  // list holds just this team.
  m_aCompIds.clear();
  m_aHeaderTeamIds.assign(1, record.GetAutoNumber());
  BuildXmlHeaderAttributesNcaaSeason();
  BuildXmlAttributesTeamCareer(record);
  return 1;
}

// Fills the team element that the template already contains; returns 0 if it is not there. It
// creates no element itself.
int CTavrixImportExportFile::BuildXmlAttributesTeamCareer(const CTavrixDBTeamRec& team) {
  platform::CXmlNode element = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + "/team");
  if (!element) return 0;
  SetAttribute(element, "code", team.GetNcaaXmlTeamCodeRpi());
  SetAttribute(element, "cid", platform::Format("%u", static_cast<uint32_t>(team.m_lCollegeID)));
  SetAttribute(element, "id", team.m_sAbbrev);
  SetAttribute(element, "name", team.m_sTeamShort);
  SetAttribute(element, "did", platform::Format("%u", team.GetAutoNumber()));
  SetAttribute(element, "lid", platform::Format("%u", static_cast<uint32_t>(team.m_lLeagueID)));
  SetAttribute(element, "season", GTavrixSeasonDBClient::GetOpenSeasonName());
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  // ML and WL use the same root element, so this attribute is what tells the two apart in the
  // file.
  if (sport == "WL") SetAttribute(element, "gender", "WOMENS");
  if (sport == "ML") SetAttribute(element, "gender", "MENS");
  return 1;
}

// Empties the list first, so a second export on the same object does not get each column twice.
// IsTeamPlr is computed as 1 for the row whose last name is TEAM and 0 for the others; it is
// marked as not printable and serves the roster's sort order.
void CTavrixImportExportFile::AddCareerRosterColumns() {
  m_aCareerColumns.RemoveAll();
  static const struct {
    const char* field;
    const char* header;
    const char* formula;
    int printable;
  } kColumns[] = {
      {"PLRID", "did", "", 1},
      {"LEAGUEID", "lid", "", 1},
      {"IsTeamPlr", "IsTeamPlr", "IIF((LASTNAME = 'TEAM'), 1, 0)", 0},
      {"FIRSTNAME", "FIRSTNAME", "", 1},
      {"LASTNAME", "LASTNAME", "", 1},
      {kNameLastFirst, kNameLastFirst, "((ROSTERS.LASTNAME) + \", \" + (ROSTERS.FIRSTNAME))", 1},
      {"NUMBER", "NUMBER", "", 1},
      {"POSITION", "POSITION", "", 1},
      {"YEAR", "YEAR", "", 1},
  };
  for (const auto& column : kColumns)
    m_aCareerColumns.AddColumn(column.field, column.header, SQL_NONE, column.formula, POJ_RIGHT, 0, column.printable,
                               0, CTavrixPOColumn::kDefaultFontSize, "");
}

// Builds the condition that finds the same team in any season. TMID is looked up through the team
// code or college id instead of being compared directly. The code comes first: "123 " is trimmed
// and gives TEAMCODE = '123'. A blank code or 99999 falls back to the college id, unless that is 0
// or 1718. With neither usable the result is empty, which the caller must treat as an error and
// not as "no restriction".
std::string CTavrixImportExportFile::CareerTeamFilter(const CTavrixDBTeamRec& team) {
  const std::string code = platform::TrimRight(team.m_sTeamCode);
  std::string identity;
  if (!code.empty() && code != kNonMemberCode)
    identity = "TEAMCODE = " + Quoted(code);
  else if (team.m_lCollegeID != 0 && team.m_lCollegeID != kNonMemberCollegeId)
    identity = platform::Format("COLLEGEID = %d", team.m_lCollegeID);
  else
    return "";
  // Gender is compared as zero or not zero, so teams that share a code or college id but differ in
  // gender are kept apart.
  return "TMID IN (SELECT TMID FROM TEAMS WHERE " + identity + (team.m_bGender ? " AND GENDER <> 0" : " AND GENDER = 0") +
         ")";
}

int CTavrixImportExportFile::ExportTavrixTeamCareerFile2(const std::string& season, const TTmID& team) {
  m_mapXmlValues.clear();
  AddCareerRosterColumns();
  const std::filesystem::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  // The roster query takes the active players of this team in the given season. IsTeamPlr is the
  // first sort field, which keeps the TEAM row apart from the players sorted by name.
  CTavrixRecordSet roster(season, common);
  m_aCareerColumns.FormatSQLBasic(roster, 1);
  roster.AddTable(GTavrixNameGenerator::GetSeasonDBPath(season).string(), "ROSTERS");
  roster.AddWhereCriteria("TMID", "=", team.GetValue());
  roster.AddWhereCriteria("PLRACTIVE", "<>", 0u);
  roster.AddOrderByField("IsTeamPlr");
  roster.AddOrderByField(kNameLastFirst);
  roster.OpenBuildString(platform::AFX_DAO_USE_DEFAULT_TYPE);
  NcaaSeasonTotalsOutputStatsPlayers(&roster);

  CareerSeasonMap seasons;
  GTavrixCareerSeasons::GetArrayCarSeaMap(seasons);
  // The sort has to come before the loop and before front() is used below, as both follow the
  // order of this list.
  GTavrixCareerSeasons::CarSeaArraySort(seasons);

  CTavrixDBTeamRec record(team.GetValue());
  record.GetRecord();
  const std::string filter = CareerTeamFilter(record);
  // Stops before any season is queried or the file is saved, because an empty filter could not
  // pick out one team.
  if (filter.empty()) {
    platform::ShowMessage(kNoTeamIdentity);
    return 0;
  }
  for (const tagCareerSeasonMap& entry : seasons) {
    // A print order of 0 keeps a season out of the season passes.
    if (entry.m_nPrintOrder == 0) continue;
    FormatSQLCareerStatsXml(entry, 1, 1, filter, 0);
    FormatSQLCareerStatsXml(entry, 1, 0, filter, 0);
  }
  // The career passes differ from the season passes by the last argument, 1 instead of 0, and run
  // after them. They take the first entry of the sorted list whatever its print order; the test is
  // needed because an empty list has no front.
  if (!seasons.empty()) {
    FormatSQLCareerStatsXml(seasons.front(), 1, 1, filter, 1);
    FormatSQLCareerStatsXml(seasons.front(), 1, 0, filter, 1);
  }
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  // ML and WL share one file name; the others use their code, as in BA_career.xml.
  const std::string name = sport == "ML" || sport == "WL" ? "LAX_career.xml" : sport + "_career.xml";
  return SaveXmlToFile(GTavrixNameGenerator::GetSeasonPath(season) / name);
}

int CTavrixImportExportFile::NcaaSeasonTotalsOutputStatsPlayers(CTavrixRecordSet*) { return 0; }

int CTavrixImportExportFile::FormatSQLCareerStatsXml(const tagCareerSeasonMap&, int, int, const std::string&, int) {
  return 0;
}

// Works from the player elements already in the document, so these must be written before the
// first season is added; a player found only in a recordset gets no element. Returns 1 also when
// there was nothing to add, and 0 when the players cannot be selected or a season element cannot
// be created.
int CTavrixImportExportFile::AddSeasonToCareerXml(const std::vector<CTavrixRecordSet*>& recordsets,
                                                  const std::vector<const CTavrixPOColumnArray*>& columns,
                                                  const platform::StringArray& names,
                                                  const std::vector<uint8_t>& create, int career) {
  if (NothingToAdd(recordsets, career)) return 1;
  const auto players = m_pXmlDoc->SelectNodes(GetNcaaSeasonXmlRootText() + "/player");
  if (!players) return 0;
  // The name an outer query gives the inner alias of the name column.
  const std::string nameColumn =
      CTavrixRecordSet::BuildAggrName(CTavrixRecordSet::BuildAggrName(kNameLastFirst, SQL_NONE, ""), SQL_NONE, "");
  for (platform::CXmlNode player : *players) {
    const std::optional<std::string> name = player.GetAttribute(kNameLastFirst);
    if (!name) continue;
    std::string key = *name;
    // The apostrophes are doubled for the search text below, and the same spelling is the key for
    // the value map. "O'Neil, Pat" is therefore kept as "O''Neil, Pat" in both the season and the
    // career calls; changing it in one would part a player from his values.
    platform::ReplaceAll(key, "'", "''");
    // One season element per player and call: at once for the career,
    // else with the player's first row found.
    platform::CXmlNode seasonElement;
    if (career && !(seasonElement = player.AppendChild(m_pXmlDoc->CreateElement("season")))) return 0;
    for (size_t k = 0; k < Entries(recordsets, columns, names, create); ++k) {
      CTavrixRecordSet* recordset = recordsets[k];
      if (career) {
        // No row is searched for here: the key, not the recordset's position, says whose totals
        // are wanted.
        AddTotalsRecordToXml(seasonElement, recordset, columns[k], names[k], create[k], key);
        continue;
      }
      // A recordset without this player is passed over, so a player missing from all of them gets
      // no empty season element.
      if (!recordset || !recordset->FindFirst(nameColumn + " = '" + key + "'")) continue;
      if (!seasonElement && !(seasonElement = player.AppendChild(m_pXmlDoc->CreateElement("season")))) return 0;
      AddRecordToXml(seasonElement, recordset, columns[k], names[k], create[k]);
      // Must follow a successful FindFirst, since the recordset then stands on this player's row.
      AddRecordToMap(recordset, columns[k], key);
    }
  }
  return 1;
}

// The team's counterpart of AddSeasonToCareerXml: one season element per call under totals, filled
// from each recordset's current row without a search by name. The fixed key "totals" takes the
// place of a player's name in the value map, and the season and career branches must use the same
// one.
int CTavrixImportExportFile::AddSeasonTotalsToCareerXml(const std::vector<CTavrixRecordSet*>& recordsets,
                                                        const std::vector<const CTavrixPOColumnArray*>& columns,
                                                        const platform::StringArray& names,
                                                        const std::vector<uint8_t>& create, int career) {
  if (NothingToAdd(recordsets, career)) return 1;
  platform::CXmlNode totals = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + "/totals");
  if (!totals) return 0;
  platform::CXmlNode seasonElement = totals.AppendChild(m_pXmlDoc->CreateElement("season"));
  if (!seasonElement) return 0;
  for (size_t k = 0; k < Entries(recordsets, columns, names, create); ++k) {
    if (career) {
      AddTotalsRecordToXml(seasonElement, recordsets[k], columns[k], names[k], create[k], "totals");
    } else {
      AddRecordToXml(seasonElement, recordsets[k], columns[k], names[k], create[k]);
      AddRecordToMap(recordsets[k], columns[k], "totals");
    }
  }
  return 1;
}
