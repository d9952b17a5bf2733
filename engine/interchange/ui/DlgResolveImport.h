// "Resolve Player/Team": which season team or player an item of an imported
// file is. Shows the file's item, lists the candidates with a best guess
// preselected and returns the user's choice (Select, Add New or Cancel); in
// report mode it picks the player of a single-player report. Controls are
// named by their texts; the list is "ResolveList", the item "FileItem", its
// labels "FileItemLabels". Enter does nothing.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ui/DlgResolveImportRows.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixListCtrlSortable;
class QCheckBox;
class QLabel;
class QPushButton;

class CTavrixDlgResolveImport : public QDialog {
 public:
  // Dialog types.
  enum : int { kTeam = 0, kPlayer = 1, kTeamSelectOnly = 2 };

  explicit CTavrixDlgResolveImport(QWidget* parent = nullptr);

  // Each runs the dialog and answers IDOK after Select or Add New, IDCANCEL
  // after Cancel, Escape or the close box. The item is the file's three
  // lines joined by line feeds.
  int ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& item);
  int ResolveTeam(const std::vector<CTavrixDBTeamRec>& teams, const std::string& item, int type);
  // The player chosen for the report with the title; 0 when cancelled.
  TPlrID SelectPlayerForReport(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title);

  eResolveImport GetResolveChoice() const { return m_eChoice; }
  TPlrID GetSelected() const { return TPlrID(m_ulSelected); }
  // The selected row's index (-1 for none), its id kept as the selected id.
  int GetCurrentSelection();
  int GetDlgType() const { return m_nType; }
  // 0 and 1 rebuild the list of a built window; 2 is taken as it is; other
  // values leave the type. Answers the argument.
  int SetDlgType(int type);

  void accept() override {}
  void reject() override;

 private:
  int Run(const std::string& caption, const std::string& labels);
  void OnInitDialog();
  void InitializeList();
  void ShowDataToList();
  void SelectBestGuess();
  void OnButtonSelect(eResolveImport choice);
  void OnButtonAddnew();
  void OnCheckVxResolveDisabled();
  void Finish(eResolveImport choice, uint32_t selected);

  int m_nType = kTeam;
  bool m_bShowDisabled = true;
  bool m_bReportMode = false;
  bool m_bInitialized = false;
  std::vector<CTavrixDBTeamRec> m_teams;
  std::vector<CTavrixDBPlayerRec> m_players;
  std::string m_strFileItem = " ";
  std::string m_strReportTitle;
  uint32_t m_ulSelected = 0;
  eResolveImport m_eChoice = eResolveImportCancelled;

  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  CTavrixListCtrlSortable* m_pList;
  QLabel* m_pFileItem;
  QLabel* m_pLabels;
  QLabel* m_pFileTitle;
  QCheckBox* m_pShowDisabled;
  QPushButton* m_pSelect;
  QPushButton* m_pUpdate;
  QPushButton* m_pAddNew;
};
