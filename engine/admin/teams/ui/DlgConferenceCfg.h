// The "Configure Conferences" dialog: a season, its conferences, the loaded
// conference's identifier, print name and member teams, and the season's
// default import conference. A thin window over CTavrixConferenceEditor;
// every control carries its number as its object name. Enter saves, Escape
// restores the stored values, only Close ends the dialog.
#pragma once

#include <QDialog>

#include "engine/admin/teams/ConferenceEditor.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class CTavrixDlgConferenceCfg : public QDialog {
 public:
  static constexpr int IDD = 5052;
  static constexpr int kSeasonCombo = 6474;
  static constexpr int kConferenceList = 6223;
  static constexpr int kIdentifierEdit = 6224;
  static constexpr int kPrintNameEdit = 6230;
  static constexpr int kTeamList = 6231;
  static constexpr int kTeamsLabel = 6232;
  static constexpr int kDefaultLabel = 6475;
  static constexpr int kSetDefault = 6233;
  static constexpr int kAddNew = 6225;
  static constexpr int kDelete = 6226;
  static constexpr int kSave = 6227;
  static constexpr int kCancel = 6228;
  static constexpr int kClose = 6229;
  static constexpr int kTextLimit = 40;

  explicit CTavrixDlgConferenceCfg(QWidget* parent = nullptr);

  void OnSelchangeComboSeason();
  void OnSelchangeListConf();
  void OnBtnConfAdd();
  void OnBtnConfDelete();
  void OnBtnConfSave();
  void OnBtnConfCancel();
  void OnBtnConfClose();
  void OnBtnConfSetDefault();

  // Enter saves, Escape restores; neither ends the dialog.
  void accept() override { OnBtnConfSave(); }
  void reject() override { OnBtnConfCancel(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Reading the controls: saves the edits when they differ from the loaded
  // conference (asking unless Save or Enter started it).
  void ReadControls();
  // Writing the controls: the edit texts, then the selected conference loaded.
  void WriteControls();
  void LoadSelectedConf();
  void LoadVarsFromConf();
  void SelectConfTeams();
  void EnableControls();
  void UpdateTeamsSelectedText();
  std::vector<uint32_t> SelectedTeams() const;
  // Refills the conference list, selecting the conference or the row.
  void ShowConferencesToList(uint32_t selectId, int selectRow = -1);

  CTavrixConferenceEditor m_editor;
  std::string m_sIdentifier;
  std::string m_sPrintName;
  bool m_bExplicitSave = false;

  QComboBox* m_pSeasons;
  QListWidget* m_pConferences;
  QLineEdit* m_pIdentifier;
  QLineEdit* m_pPrintName;
  QListWidget* m_pTeams;
  QLabel* m_pTeamsLabel;
  QLabel* m_pDefault;
  CTavrixButtonST* m_pSetDefault;
  CTavrixButtonST* m_pAddNew;
  CTavrixButtonST* m_pDelete;
  CTavrixButtonST* m_pSave;
  CTavrixButtonST* m_pCancel;
  CTavrixButtonST* m_pClose;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
