/*
 * Keeps the list of seasons with their backups and runs backup, restore, delete, compact and the
 * support exchange on the selected one. GetSeasons rebuilds m_aSeasons from the folders on disk;
 * after an action that changes a backup or season, the handler adjusts the selected entry, and
 * DisplaySeason turns it into m_display. m_bBackupExternally and m_sExternalFolder decide which
 * backup folder is meant, so OnInitDialog has to load them before OnSetActive builds the list. The
 * handlers share m_sSelectedSeason, which is emptied when its season is no longer listed.
 */
#include "engine/admin/utilities/UtilitiesPage.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/admin/utilities/SupportExchange.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/utilities/DBUtilities.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSystemFolder[] = "System";
constexpr char kRulesFile[] = "Rules.ini";

// The sub-folders of a folder that hold a database named after them, in name
// order without regard to case.
platform::StringArray SeasonFolders(const fs::path& folder) {
  platform::StringArray names;
  std::error_code error;
  // The error code forms are used so that a missing or unplugged folder gives an empty list
  // instead of an exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // A folder "Spring" counts only when it holds "Spring.mdb"; other folders are passed over.
    if (it->is_directory(error) && fs::is_regular_file(it->path() / (name + ".mdb"), error)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) < 0; });
  return names;
}

// True when the backup's rules file is one of this sport program's.
bool IsOwnSportBackup(const fs::path& backup) {
  const std::string mark = "; Rules Files for Tavrix " + GTavrixNameGenerator::GetSportNameOnly();
  std::string text;
  try {
    const std::vector<uint8_t> bytes = platform::ReadFileBytes(backup / kRulesFile);
    text.assign(bytes.begin(), bytes.end());
  } catch (const platform::CException&) {
    // A backup whose rules file cannot be read is not claimed as this program's own.
    return false;
  }
  // The mark has to stand at the very start of the file; the same text further down does not
  // count.
  return text.compare(0, mark.size(), mark) == 0;
}

}  // namespace

CTavrixUtilitiesPage::CTavrixUtilitiesPage(ITavrixUtilitiesWindow& window) : m_window(window) {}

CTavrixUtilitiesPage::~CTavrixUtilitiesPage() {
  try {
    // Exceptions are caught here because one leaving a destructor would end the program.
    GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  } catch (const platform::CException&) {
    // The open game reopens its season on its next use.
  }
}

std::string CTavrixUtilitiesPage::GetDefaultBackupFolder() {
  return (GTavrixNameGenerator::GetCommonTavrixAppPath() / "Backup").string();
}

bool CTavrixUtilitiesPage::FindBackupSeason(const std::string& folder, const std::string& season) {
  std::error_code error;
  // An empty season is refused first, as the path would otherwise be built from the bare folder
  // and a file named ".mdb".
  return !season.empty() && fs::is_directory(folder, error) &&
         fs::is_regular_file(fs::path(folder) / season / (season + ".mdb"), error);
}

bool CTavrixUtilitiesPage::PathIsValid(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::exists(path, error);
}

std::string CTavrixUtilitiesPage::GetBackupFolderText() const {
  return m_bBackupExternally ? m_sExternalFolder : GetDefaultBackupFolder();
}

// Unlike GetBackupFolderText, this gives an empty text for the default backup folder; that is the
// form handed to CTavrixDBUtilities.
std::string CTavrixUtilitiesPage::TargetFolder() const { return m_bBackupExternally ? m_sExternalFolder : ""; }

platform::StringArray CTavrixUtilitiesPage::GetSeasonNames() const {
  platform::StringArray names;
  for (const tagUtilityInformation& entry : m_aSeasons) names.push_back(entry.m_sSeason);
  return names;
}

// Names are compared with case; -1 means not listed, and callers must test for it before using the
// index.
int CTavrixUtilitiesPage::FindSeason(const std::string& season) const {
  for (size_t index = 0; index < m_aSeasons.size(); ++index)
    if (m_aSeasons[index].m_sSeason == season) return static_cast<int>(index);
  return -1;
}

// Local seasons go in first, so that a backup can find its season and mark it; a backup without
// one is appended. Local seasons A and C with backups B and C give A, C, B, where C has both and B
// only a backup. Indexes taken before this call no longer hold.
void CTavrixUtilitiesPage::GetSeasons() {
  m_aSeasons.clear();
  for (const std::string& name : SeasonFolders(GTavrixNameGenerator::GetCommonTavrixAppPath()))
    m_aSeasons.push_back({name, true, false, {}});
  CTavrixDBUtilities utilities;
  const auto addBackup = [&](const std::string& name, const std::string& target) {
    const int index = FindSeason(name);
    if (index >= 0) {
      m_aSeasons[index].m_bBackupExists = true;
      m_aSeasons[index].m_sBackupDate = utilities.GetBackupDate(name, target);
    } else {
      m_aSeasons.push_back({name, false, true, utilities.GetBackupDate(name, target)});
    }
  };
  if (m_bBackupExternally) {
    for (const std::string& name : SeasonFolders(m_sExternalFolder)) {
      // Another sport program's backups may share an external drive.
      if (FindSeason(name) >= 0 ? FindBackupSeason(m_sExternalFolder, name)
                                : IsOwnSportBackup(fs::path(m_sExternalFolder) / name))
        addBackup(name, m_sExternalFolder);
    }
  } else {
    // The default folder is not checked for the sport, unlike an external one, but its "System"
    // folder is not a season and is left out.
    for (const std::string& name : SeasonFolders(GetDefaultBackupFolder()))
      if (name != kSystemFolder) addBackup(name, "");
  }
}

// Starts the display afresh, with status and date empty, and drops the selection too, so a later
// action cannot work on a season that is no longer shown.
void CTavrixUtilitiesPage::EnableButtons(bool enable) {
  m_display = SDisplay{enable, enable, {}, {}};
  m_sSelectedSeason.clear();
}

void CTavrixUtilitiesPage::DisplaySeason(const std::string& season) {
  const int index = FindSeason(season);
  if (index < 0) {
    // Here `season` may be a reference to m_sSelectedSeason itself, which this call empties, so it
    // must not be read afterwards.
    EnableButtons(false);
    return;
  }
  const tagUtilityInformation& entry = m_aSeasons[index];
  m_display.m_bBackup = entry.m_bSeasonExists;
  m_display.m_bRestore = entry.m_bBackupExists;
  // A missing season is tested first: such an entry is listed only for its backup. A season with a
  // backup gives "Valid Backup", one without gives "No Backup".
  m_display.m_sStatus = !entry.m_bSeasonExists ? "Only Backup" : entry.m_bBackupExists ? "Valid Backup" : "No Backup";
  m_display.m_sDate = entry.m_sBackupDate;
}

// Looks at the disk again for the selected entry alone, which spares a full GetSeasons after a
// backup or a new selection. With nothing selected it does nothing.
void CTavrixUtilitiesPage::UpdateBackupSeasonCollection() {
  const int index = FindSeason(m_sSelectedSeason);
  if (index < 0) return;
  tagUtilityInformation& entry = m_aSeasons[index];
  const std::string folder = m_bBackupExternally ? m_sExternalFolder : GetDefaultBackupFolder();
  entry.m_bBackupExists = FindBackupSeason(folder, entry.m_sSeason);
  entry.m_sBackupDate = entry.m_bBackupExists ? CTavrixDBUtilities().GetBackupDate(entry.m_sSeason, TargetFolder())
                                              : std::string();
}

// Takes the deletion as done and does not look at the disk. When the entry goes as well, the
// DisplaySeason that follows finds no season and clears the selection.
void CTavrixUtilitiesPage::UpdateDeleteBackupSeasonCollection() {
  const int index = FindSeason(m_sSelectedSeason);
  if (index < 0) return;
  m_aSeasons[index].m_bBackupExists = false;
  m_aSeasons[index].m_sBackupDate.clear();
  // The list keeps the list box's order: a line without season or backup
  // goes from both.
  if (!m_aSeasons[index].m_bSeasonExists) m_aSeasons.erase(m_aSeasons.begin() + index);
}

// The backup folder may have changed, so the whole list is rebuilt; a selected season that was
// listed only for a backup in the former folder is then deselected by DisplaySeason.
void CTavrixUtilitiesPage::Refresh() {
  UpdateBackupSeasonCollection();
  GetSeasons();
  DisplaySeason(m_sSelectedSeason);
}

// Only the settings are loaded here; the list is built in OnSetActive, each time the page becomes
// active.
void CTavrixUtilitiesPage::OnInitDialog() {
  const platform::CWaitCursor wait;
  CVxRegistry settings;
  int external = 0;
  settings.GetBackupExternally(&external);
  m_bBackupExternally = external != 0;
  settings.GetLastBackupPath(m_sExternalFolder);
}

void CTavrixUtilitiesPage::OnSetActive() {
  const platform::CWaitCursor wait;
  GetSeasons();
  if (FindSeason(m_sSelectedSeason) < 0)
    EnableButtons(false);
  else
    DisplaySeason(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnSelchangeListVxUtilitiesDatabases(const std::string& season) {
  // The selection must be set first, since UpdateBackupSeasonCollection works on
  // m_sSelectedSeason.
  m_sSelectedSeason = season;
  UpdateBackupSeasonCollection();
  DisplaySeason(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnCheckBackupExternally(bool on) {
  CVxRegistry settings;
  if (on) {
    // The user is asked only while no folder is known; a remembered one is taken as it is, even if
    // its drive is missing, and CheckBackupPath reports that at the next action.
    if (m_sExternalFolder.empty()) {
      platform::ShowMessage(
          "Please choose the destination to backup a season to. This allows you \n"
          "to backup a season to a Network or Flash drive in case of hard drive failure.");
      if (const std::optional<std::string> folder = m_window.BrowseForFolder(kBrowseTitle, GetDefaultBackupFolder())) {
        m_sExternalFolder = *folder;
        settings.SetLastBackupPath(m_sExternalFolder);
      } else {
        // When the choice is cancelled the default folder serves as the external one, but it is
        // not saved as the last backup path.
        m_sExternalFolder = GetDefaultBackupFolder();
      }
    }
    m_bBackupExternally = true;
    settings.SetBackupExternally(1);
  } else {
    m_bBackupExternally = false;
    settings.SetBackupExternally(0);
  }
  // Has to follow the change of m_bBackupExternally, which decides the folder GetSeasons reads.
  Refresh();
}

void CTavrixUtilitiesPage::OnBtnCfgBackupPath() {
  const std::string start = m_sExternalFolder.empty() ? GetDefaultBackupFolder() : m_sExternalFolder;
  const std::optional<std::string> folder = m_window.BrowseForFolder(kBrowseTitle, start);
  // Cancelling leaves the folder, the saved path and the list as they were.
  if (!folder) return;
  m_sExternalFolder = *folder;
  CVxRegistry().SetLastBackupPath(m_sExternalFolder);
  Refresh();
}

bool CTavrixUtilitiesPage::CheckBackupPath(const char* message) const {
  // The default folder is not tested; only an external path can vanish with its device.
  if (!m_bBackupExternally || PathIsValid(m_sExternalFolder)) return true;
  platform::ShowMessage(message);
  return false;
}

// Gives 0 both for an invalid path, after the message, and for a backup that failed; callers go on
// only with another result.
int CTavrixUtilitiesPage::BackupSeason(const std::string& season) {
  if (!CheckBackupPath("Invalid backup path. If you are backing up to an external device, \n"
                       "then check if it is still connected."))
    return 0;
  return CTavrixDBUtilities().Backup(season, TargetFolder());
}

void CTavrixUtilitiesPage::OnButtonBackup() {
  const platform::CWaitCursor wait;
  if (!BackupSeason(m_sSelectedSeason)) return;
  UpdateBackupSeasonCollection();
  DisplaySeason(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnButtonDelete() {
  const platform::CWaitCursor wait;
  if (!CheckBackupPath("Invalid backup path. If you are deleting a backup on an external device, \n"
                       "then check if it is still connected."))
    return;
  // Without success the entry must stay, or the list would lose a backup that is still there.
  if (!CTavrixDBUtilities().DeleteSeasonFolder(m_sSelectedSeason, CTavrixFileManager::FOF_ALLOWUNDO, TargetFolder()))
    return;
  UpdateDeleteBackupSeasonCollection();
  DisplaySeason(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnButtonRestore() {
  const platform::CWaitCursor wait;
  if (!CheckBackupPath("Invalid backup path. If you are restoring a backup on an external device, \n"
                       "then check if it is still connected."))
    return;
  if (!CTavrixDBUtilities().Restore(m_sSelectedSeason, TargetFolder())) return;
  // A season that was listed as "Only Backup" now has its folder again; without this its backup
  // button would stay disabled until the list is rebuilt.
  if (const int index = FindSeason(m_sSelectedSeason); index >= 0) m_aSeasons[index].m_bSeasonExists = true;
  DisplaySeason(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnButtonRepairCompact() {
  const platform::CWaitCursor wait;
  if (CTavrixDBUtilities().RepairCompact(m_sSelectedSeason))
    platform::ShowMessage("The Database Was Successfully Compacted!");
}

void CTavrixUtilitiesPage::OnBtnDbUpload() {
  const platform::CWaitCursor wait;
  CTavrixSupportExchange(m_window).Submit(m_sSelectedSeason);
}

void CTavrixUtilitiesPage::OnBtnDbDnld() {
  const platform::CWaitCursor wait;
  // The backup is handed in as a function, so that the exchange uses this page's backup folder and
  // path check. Its 0 makes Retrieve stop before any local file is deleted.
  CTavrixSupportExchange(m_window).Retrieve(m_sSelectedSeason, [this](const std::string& season) {
    const int done = BackupSeason(season);
    if (done) UpdateBackupSeasonCollection();
    return done;
  });
  // Runs however Retrieve ended, as the backup may have been made even when the download then
  // failed.
  DisplaySeason(m_sSelectedSeason);
}
