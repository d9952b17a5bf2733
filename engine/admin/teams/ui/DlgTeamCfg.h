// The team editor "Team Configuration": a season, its teams, the fields of the
// current team, adding (new, non-reporting, from the list of known schools),
// deleting, conference membership and the roster editor. A thin window over
// CTavrixTeamEditor; every control carries its number as its object name.
// Leaving a team or the season with changed fields asks to save them; Save
// and Enter save unasked; Cancel and Escape show the values again; only
// Close ends the dialog, which has no close box.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "engine/admin/teams/TeamEditor.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;

class CTavrixDlgTeamCfg : public QDialog {
 public:
  static constexpr int IDD = 5009;
  static constexpr int kSeasonCombo = 6473;
  static constexpr int kTeamList = 6033;
  static constexpr int kFemale = 6394;
  static constexpr int kDisableTeam = 6031;
  static constexpr int kShowDisabled = 6034;
  static constexpr int kCollegeId = 5999;
  static constexpr int kLeagueId = 6035;
  static constexpr int kLookUp = 6456;
  static constexpr int kImport = 6063;
  static constexpr int kViaList = 6036;
  static constexpr int kExport = 6062;
  static constexpr int kFormats = 6258;
  static constexpr int kAddNew = 6027;
  static constexpr int kDelete = 6032;
  static constexpr int kSave = 6029;
  static constexpr int kCancel = 6030;
  static constexpr int kClose = 6028;

  CTavrixDlgTeamCfg(QWidget* parent = nullptr, const std::string& season = {}, TTmID team = TTmID());

  // Set before DoModal: a non-reporting team is created on opening.
  int m_bCreateNonReportingTeam = 0;
  // The Location of the team saved last; empty when nothing was saved.
  const std::string& LastSavedLocation() const { return m_editor.m_strLastSavedLocation; }

  // Opens the dialog and runs it; IDOK once Close ended it.
  int DoModal();
  // The opening: seasons, the season's teams, the non-reporting team and the
  // initial team. DoModal runs it; a test that shows the dialog itself too.
  void OnInitDialog();

  CTavrixTeamEditor& Editor() { return m_editor; }

  // Handlers of the user's actions.
  void OnSelchangeSeason();
  void OnSelchangeTeam();
  void OnAddNew();
  void OnViaList();
  void OnDelete();
  void OnSave();
  void OnCancel();
  void OnClose();
  void OnLookUp();
  void OnImport();
  void OnExport();
  void OnFemale();
  void OnDisableTeam();
  void OnShowDisabled();
  // The context menu of the team list at a point of its viewport.
  void OnContextMenu(const QPoint& point);

  void accept() override { OnSave(); }
  void reject() override { OnCancel(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  // Taking the values from the controls: saves a changed current team (asking
  // unless Save or Enter started it). Showing them: the single selected team
  // is loaded again afterwards.
  void UpdateDataIn();
  void UpdateDataOut();
  STavrixTeamFields ReadFields() const;
  void ShowFields(const STavrixTeamFields& fields);
  TTmID GetSelectedTeam();
  void ClearEditBoxes();
  void EnableMemoBoxes(bool enable = true);
  void ShowTeamsToListByTeamID(TTmID team);
  void ShowTeamsToListByIndex(int row);
  void UpdateTeamsListed();
  void LimitTextLength();
  // The new current team shown and selected, the focus in Location.
  void ShowAddedTeam(TTmID team);
  std::vector<uint32_t> SelectedTeams() const;
  void CreateNonReportingTeam();

  CTavrixTeamEditor m_editor;
  std::string m_sInitialSeason;
  TTmID m_tmidInitial;
  STavrixTeamFields m_fields;
  std::map<int, int> m_limits;
  bool m_bUnasked = false;

  QComboBox* m_pSeasons = nullptr;
  QListWidget* m_pTeams = nullptr;
  std::map<int, QLineEdit*> m_edits;
  QLineEdit* m_pCollegeId = nullptr;
  QLineEdit* m_pLeagueId = nullptr;
  QCheckBox* m_pFemale = nullptr;
  QCheckBox* m_pDisable = nullptr;
  QCheckBox* m_pShowDisabled = nullptr;
  QComboBox* m_pFormats = nullptr;
  std::map<int, CTavrixButtonST*> m_buttons;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
