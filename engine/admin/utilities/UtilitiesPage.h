// The work of the "Utilities" page of System Preferences: the list of the
// seasons that exist here or as a backup, what a selection enables and
// shows, the backup folder in use (the default "Backup" folder of the common
// data folder, or the external folder of "Backup Externally"), and the
// backup, restore, delete-backup and repair commands. Each command makes its
// own CTavrixDBUtilities; the page's end makes the open game's season the
// open database again.
#pragma once

#include <string>
#include <vector>

#include "engine/admin/utilities/UtilitiesWindow.h"
#include "platform/text/Text.h"

// One line of the season list.
struct tagUtilityInformation {
  std::string m_sSeason;
  bool m_bSeasonExists = false;
  bool m_bBackupExists = false;
  std::string m_sBackupDate;  // "" when there is no backup
};

class CTavrixUtilitiesPage {
 public:
  static constexpr char kBrowseTitle[] = "Backup season to...";

  // What the page shows for the selected season.
  struct SDisplay {
    bool m_bBackup = false;  // Backup, Repair/Compact, Submit and Retrieve
    bool m_bRestore = false;  // Restore Backup and Delete Backup
    std::string m_sStatus;
    std::string m_sDate;
  };

  explicit CTavrixUtilitiesPage(ITavrixUtilitiesWindow& window);
  ~CTavrixUtilitiesPage();
  CTavrixUtilitiesPage(const CTavrixUtilitiesPage&) = delete;
  CTavrixUtilitiesPage& operator=(const CTavrixUtilitiesPage&) = delete;

  // Reads "Backup Externally" and "Last Backup Path".
  void OnInitDialog();
  // Rebuilds the list; the window then shows it and the selection.
  void OnSetActive();
  void OnSelchangeListVxUtilitiesDatabases(const std::string& season);
  void OnCheckBackupExternally(bool on);
  void OnBtnCfgBackupPath();
  void OnButtonBackup();
  void OnButtonRestore();
  void OnButtonDelete();
  void OnButtonRepairCompact();
  void OnBtnDbUpload();
  void OnBtnDbDnld();

  platform::StringArray GetSeasonNames() const;
  const std::vector<tagUtilityInformation>& GetSeasonList() const { return m_aSeasons; }
  // "" when none is selected.
  const std::string& GetSelectedSeason() const { return m_sSelectedSeason; }
  // The selected season's buttons and texts; all off for no selection.
  SDisplay GetDisplay() const { return m_display; }
  bool IsBackupExternally() const { return m_bBackupExternally; }
  // The backup folder in use.
  std::string GetBackupFolderText() const;

  static std::string GetDefaultBackupFolder();
  // True when the folder holds the season's folder with its database.
  static bool FindBackupSeason(const std::string& folder, const std::string& season);
  // True when the path exists.
  static bool PathIsValid(const std::string& path);
  // Backs the season up as the Backup button does; 1 when backed up.
  int BackupSeason(const std::string& season);

 protected:
  void GetSeasons();
  void DisplaySeason(const std::string& season);
  void EnableButtons(bool enable);
  // The line's index, or -1 (names compared with case).
  int FindSeason(const std::string& season) const;
  void UpdateBackupSeasonCollection();
  void UpdateDeleteBackupSeasonCollection();

 private:
  // The external folder in external mode, else "" (the default folder).
  std::string TargetFolder() const;
  // False, with the message, when the external folder in use is gone.
  bool CheckBackupPath(const char* message) const;
  void Refresh();

  ITavrixUtilitiesWindow& m_window;
  std::vector<tagUtilityInformation> m_aSeasons;
  std::string m_sSelectedSeason;
  bool m_bBackupExternally = false;
  std::string m_sExternalFolder;
  SDisplay m_display;
};
