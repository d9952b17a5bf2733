/*
 * Turns a choice of season, competition, team and format into an export file on disk. SelectSeason
 * and LoadFormats fill the two lists the other methods work on, so they come first. FormatEntries
 * gives a sorted view of the formats, and BuildFileName and Export both take positions in that
 * view, not in the stored list. A caller builds the name, joins it to the folder with ExportPath
 * and hands the full path to Export. Selecting a season switches the season database open for the
 * whole program, which lasts until the destructor runs.
 */
#include "engine/interchange/competition/ExportCompetition.h"

#include <algorithm>
#include <filesystem>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/FileNameCode.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/EntryMode.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr char kSeparator = std::filesystem::path::preferred_separator;
// The LOCATION codes of a competition.
constexpr int32_t kLocationNeutral = 1;
constexpr int32_t kLocationSwapped = 2;
// The COMPTYPEIDs of conference and non-conference games.
constexpr uint32_t kConferenceGame = 3;
constexpr uint32_t kNonConferenceGame = 2;

// Adds a separator only where the last character is not one, so the result never gains a second.
// An empty folder becomes the separator alone.
std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != kSeparator) folder += kSeparator;
  return folder;
}

// The team's code as a file-name code ("x" without one), then "W" or "M".
std::string TeamPart(const CTavrixDBTeamRec* team) {
  std::string code = team ? naming::FileNameCode(team->m_sTeamCode) : std::string();
  if (code.empty()) code = "x";
  // A missing team counts as "M", so a name built without a team holds "xM".
  return code + (team && team->m_bGender ? "W" : "M");
}

}  // namespace

CTavrixExportCompetition::CTavrixExportCompetition() : m_sSportCode(GTavrixNameGenerator::GetSportCode()) {}

CTavrixExportCompetition::~CTavrixExportCompetition() {
  // The list does not free its formats by itself; they have to be handed back here, as LoadFormats
  // also does before it refills the list.
  CTavrixFFFactory::DeleteFileFormats(m_aFormats);
  GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
}

void CTavrixExportCompetition::SelectSeason(const std::string& season) {
  m_sSeasonName = season;
  // The season must be open before the read below: GetArray is given no season and takes its
  // records from the open database.
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_aComps.clear();
  CTavrixDBCompRec::GetArray(m_aComps, "DATE");
}

// At the swapped location the two sides trade places. With location 2, a competition whose home
// team is 7 and visitor 9 is an away game for team 7 and a home game for team 9. A neutral game is
// neither home nor away for either side.
bool CTavrixExportCompetition::FilterSelects(int filter, const CTavrixDBCompRec& comp, uint32_t team) {
  const bool home = comp.GetHomeTMID() == team;
  const bool visitor = comp.GetVisitorTMID() == team;
  const int32_t location = comp.GetLocation();
  switch (filter) {
    case kHome:
      return (home && location == 0) || (visitor && location == kLocationSwapped);
    case kAway:
      return (visitor && location == 0) || (home && location == kLocationSwapped);
    case kNeutral:
      return location == kLocationNeutral;
    case kConference:
      return comp.GetCompTypeID() == kConferenceGame;
    case kNonConference:
      return comp.GetCompTypeID() == kNonConferenceGame;
    // Other selects nothing, while None, All and unknown values fall to the default and select
    // everything.
    case kOther:
      return false;
    default:
      return true;
  }
}

// With a team, the list holds that team's games on either side and the filter is ignored here;
// FilterSelects then tells which of them to select. Without a team, only the three filters that
// need no team narrow the list. Home and Away cannot be judged without one, so they leave it
// whole.
std::vector<CTavrixDBCompRec> CTavrixExportCompetition::CompetitionsToList(uint32_t team, int filter) const {
  const bool narrowing = filter == kNeutral || filter == kConference || filter == kNonConference;
  std::vector<CTavrixDBCompRec> listed;
  // Walking m_aComps in order keeps the DATE order in the result.
  for (const CTavrixDBCompRec& comp : m_aComps) {
    const bool take = team != 0 ? comp.GetHomeTMID() == team || comp.GetVisitorTMID() == team
                                : !narrowing || FilterSelects(filter, comp, team);
    if (take) listed.push_back(comp);
  }
  return listed;
}

void CTavrixExportCompetition::LoadFormats() {
  CTavrixFFFactory::DeleteFileFormats(m_aFormats);
  // Reset first, so that without an application or factory the count stays 0 and Export reports
  // that there are no formats.
  m_nFormats = 0;
  const CTavrixApp* app = GTavrixAppClient::GetApp();
  if (CTavrixFFFactory* factory = app ? app->GetFactoryPtr() : nullptr)
    m_nFormats = factory->AllNewFileFormatsComp(m_aFormats);
}

// The sort and the skipped format make an entry's position differ from the format's position in
// m_aFormats, so each entry carries the latter. If formats 0 and 1 are named "Zeta" and "Alpha",
// entry 0 is "Alpha" with m_nFormat 1. The list is built anew on each call and keeps the same
// order as long as m_aFormats is unchanged.
std::vector<CTavrixExportCompetition::SFormatEntry> CTavrixExportCompetition::FormatEntries() const {
  std::vector<SFormatEntry> entries;
  for (size_t index = 0; index < m_aFormats.size(); ++index) {
    const CTavrixFF& format = *m_aFormats[index];
    if (m_sSportCode == "BA" && format.GetFFName() == "MLB") continue;
    const std::string extension = format.GetFileExt();
    entries.push_back({extension.empty() ? format.GetFFName()
                                         : platform::Format("%s (*.%s)", format.GetFFName().c_str(), extension.c_str()),
                       static_cast<int>(index)});
  }
  // Stable, so entries whose texts differ only in case keep the factory's order and positions stay
  // the same between calls.
  std::stable_sort(entries.begin(), entries.end(), [](const SFormatEntry& a, const SFormatEntry& b) {
    return platform::CompareNoCase(a.m_sText, b.m_sText) < 0;
  });
  return entries;
}

void CTavrixExportCompetition::LoadExportFolder() {
  CVxRegistry registry;
  registry.GetExportCompFolder(m_sExportFolder);
  if (!m_sExportFolder.empty()) return;
  registry.GetAppPath(m_sExportFolder);
  // Stored as read, perhaps without a trailing separator; ExportPath adds one when it joins the
  // name.
  registry.SetExportCompFolder(m_sExportFolder);
}

void CTavrixExportCompetition::ChooseExportFolder(const std::string& folder) {
  m_sExportFolder = WithSeparator(folder);
  CVxRegistry().SetExportCompFolder(m_sExportFolder);
}

// For sport code "BA", 5 April 2024, no team and COMPID 12, the first format gives
// "BA04052024xM12.txt". Without a valid date the three fields print as "-1", "-1" and "-001", so
// the name becomes "BA-1-1-001xM12.txt".
std::string CTavrixExportCompetition::BuildFileName(const std::string& sportCode, const CTavrixDBCompRec& comp,
                                                    const CTavrixDBTeamRec* team, bool firstFormat,
                                                    const std::string& extension) {
  const platform::COleDateTime& date = comp.GetDate();
  const bool dated = date.GetStatus() == platform::COleDateTime::valid;
  const int month = dated ? date.GetMonth() : -1;
  const int day = dated ? date.GetDay() : -1;
  const int year = dated ? date.GetYear() : -1;
  const std::string name = platform::Format("%s%02d%02d%04d%s%d", sportCode.c_str(), month, day, year,
                                            TeamPart(team).c_str(), static_cast<int>(comp.GetAutoNumber()));
  // The first entry ignores the extension passed in, so the caller may leave it empty.
  if (firstFormat) return name + ".txt";
  // A two-click game in "pbx" ends in ".txt.pbx", other games in "pbx" end in ".pbx".
  const bool twoClickPacked = extension == "pbx" && comp.GetEntryMode() == EM_TWO_CLICK;
  return name + (twoClickPacked ? ".txt" : "") + "." + extension;
}

std::string CTavrixExportCompetition::BuildFileName(uint32_t compId, uint32_t team, int formatEntry) const {
  if (compId == 0) return std::string(1, kSeparator);
  const auto comp = std::find_if(m_aComps.begin(), m_aComps.end(),
                                 [compId](const CTavrixDBCompRec& c) { return c.GetAutoNumber() == compId; });
  if (comp == m_aComps.end()) return {};
  CTavrixDBTeamRec record(team);
  // The record is read only for a real team. When it cannot be read, the name falls back to the
  // team part for no team.
  const bool haveTeam = team != 0 && record.GetRecord();
  const std::vector<SFormatEntry> entries = FormatEntries();
  // Positions outside the list, such as -1 for no selection, are treated like the first entry.
  // This also keeps the lookup below within the entries.
  const bool first = formatEntry <= 0 || formatEntry >= static_cast<int>(entries.size());
  const std::string extension = first ? std::string() : m_aFormats[entries[formatEntry].m_nFormat]->GetFileExt();
  return BuildFileName(m_sSportCode, *comp, haveTeam ? &record : nullptr, first, extension);
}

std::string CTavrixExportCompetition::ExportPath(const std::string& fileName) const {
  return WithSeparator(m_sExportFolder) + fileName;
}

// The checks run before the format is touched, and each early return gives 0. The entry must come
// from the same loaded formats that the dialog listed, because it is looked up in a fresh
// FormatEntries list.
int CTavrixExportCompetition::Export(const std::string& path, uint32_t compId, uint32_t team, int formatEntry) {
  const std::vector<SFormatEntry> entries = FormatEntries();
  if (m_nFormats <= 0) {
    platform::ShowMessage("No file formats are available");
    return 0;
  }
  if (formatEntry < 0 || formatEntry >= static_cast<int>(entries.size())) {
    platform::ShowMessage("Please select a file format");
    return 0;
  }
  if (compId == 0) return 0;
  const platform::CWaitCursor wait;
  CTavrixFF& format = *m_aFormats[entries[formatEntry].m_nFormat];
  format.SetExpPath(path);
  // With the error code, a path that cannot be examined counts as not existing instead of
  // throwing, and the export goes on to try it.
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    if (platform::ShowMessage("Export File already exists!!!\nOverwrite current file?", {},
                              platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
      return 0;
    // The old file is moved away before the format writes, so it is already in the trash if the
    // export then fails.
    CTavrixFileManager().QelDeleteFile(path,
                                       CTavrixFileManager::FOF_NOCONFIRMATION | CTavrixFileManager::FOF_ALLOWUNDO);
  }
  if (!format.ExportCompetitionFile(path, compId, m_sSeasonName, team)) {
    platform::ShowMessage("Export File FAILED!!!");
    return 0;
  }
  platform::ShowMessage("Successfully Exported File!\n" + path);
  format.DeleteSections();
  return 1;
}
