// The "Utilities" page of System Preferences over CTavrixUtilitiesPage: the
// check box "Backup Externally?" (6665), the season list (6108), the backup
// folder in use (6123) with "..." (6666), the status (6121) and date (6122)
// of the selected season, Repair/Compact (6109), Backup (6110), Delete Backup
// (6111), Restore Backup (6112), Submit Season (6113), Retrieve Season
// (6117), the transfer status (6561) and its progress bar (6562). The list is
// built again each time the page is shown; the selection stays.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/admin/utilities/UtilitiesPage.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class CTavrixButtonST;

class CTavrixDlgDatabaseUtilities : public QWidget, private ITavrixUtilitiesWindow {
 public:
  static constexpr char kCaption[] = "Utilities";

  explicit CTavrixDlgDatabaseUtilities(QWidget* parent = nullptr);
  ~CTavrixDlgDatabaseUtilities() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<std::string> BrowseForFolder(const std::string& title, const std::string& start) override;
  void SetTransferStatus(const std::string& text) override;

  CTavrixButtonST* AddButton(const char* id, const char* text, const char* tip);
  // Runs a page command through the slot guard, then shows the page's state.
  void Run(const std::function<void()>& command);
  void FillList();
  void ShowSelection();
  void OnSelectionChanged();

  std::unique_ptr<CTavrixUtilitiesPage> m_page;
  QCheckBox* m_pExternal;
  QListWidget* m_pList;
  QLabel* m_pFolder;
  QLabel* m_pStatus;
  QLabel* m_pDate;
  QLabel* m_pTransfer;
  QProgressBar* m_pProgress;
  CTavrixButtonST* m_pRepair;
  CTavrixButtonST* m_pBackup;
  CTavrixButtonST* m_pDelete;
  CTavrixButtonST* m_pRestore;
  CTavrixButtonST* m_pBrowse;
  CTavrixButtonST* m_pSubmit;
  CTavrixButtonST* m_pRetrieve;
};
