// The roster editor "Configure Rosters": a season, one of its teams, the
// team's players, and the fields of the player being edited. A thin window
// over CTavrixRosterEditor; every control carries its number as its object
// name. Only Close ends it: Enter saves, Escape shows the stored values
// again, and there is no close box.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/admin/teams/RosterEditor.h"
#include "engine/ui/dialogs/DialogHeader.h"
#include "platform/text/Text.h"

class CTavrixButtonST;
class CTavrixTabStopDelegate;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CTavrixDlgRosterCfg : public QDialog {
 public:
  static constexpr int IDD = 5010;
  static constexpr int kSeasonBox = 6051;
  static constexpr int kTeamBox = 6036;
  static constexpr int kPlayersListed = 6119;
  static constexpr int kPlayerList = 6053;
  static constexpr int kNumber = 6052;
  static constexpr int kDisablePlayer = 6043;
  static constexpr int kShowDisabled = 6050;
  static constexpr int kJerseyOrder = 6060;
  static constexpr int kNameOrder = 6061;
  static constexpr int kPrintRoster = 6218;
  static constexpr int kAddNew = 6037;
  static constexpr int kDelete = 6048;
  static constexpr int kSave = 6040;
  static constexpr int kCancel = 6041;
  static constexpr int kMerge = 6062;
  static constexpr int kClose = 6042;
  // The player list's tab stops, in dialog units.
  static constexpr int kNameOrderTabStop = 100;
  static constexpr int kJerseyOrderTabStop = 20;

  // positions: the Position box's names, ending at an empty text (none: the
  // application's); season, team and player: what to show first.
  explicit CTavrixDlgRosterCfg(const platform::StringArray& positions = {}, QWidget* parent = nullptr,
                               const std::string& season = {}, uint32_t team = 0, uint32_t player = 0);

  // Runs the editor; IDOK once it was shown and closed.
  int DoModal();
  CTavrixRosterEditor& Editor() { return m_editor; }

  // Enter saves; Escape shows the values again. Neither closes.
  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  void Connect();
  // Runs an action of the editor, then shows what it left.
  template <class Action>
  void Run(Action action);
  SRosterFields ReadFields() const;
  void ShowState();
  void ShowFields(const SRosterFields& fields);
  void ShowLimits();
  std::vector<uint32_t> SelectedPlayers() const;
  void OnClose();
  void OnContextMenu(const QPoint& point);
  void OnJerseyKey(int step);

  CTavrixRosterEditor m_editor;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QComboBox* m_pSeasons;
  QComboBox* m_pTeams;
  QLabel* m_pListed;
  QListWidget* m_pPlayers;
  CTavrixTabStopDelegate* m_pTabStops;
  QLineEdit* m_pNumber;
  QLineEdit* m_pFirstName;
  QLineEdit* m_pLastName;
  QComboBox* m_pPosition;
  QLineEdit* m_pYear;
  QLineEdit* m_pHeight;
  QLineEdit* m_pWeight;
  QLineEdit* m_pHometown;
  QComboBox* m_pBats;
  QComboBox* m_pThrows;
  QLabel* m_pBatsLabel;
  QLabel* m_pThrowsLabel;
  QLineEdit* m_pPlrCode;
  QLineEdit* m_pTeamCode;
  QLineEdit* m_pLeagueID;
  QLineEdit* m_pMiscLines[4];
  QCheckBox* m_pDisable;
  QCheckBox* m_pShowDisabled;
  QRadioButton* m_pJerseyOrder;
  QRadioButton* m_pNameOrder;
  QPushButton* m_pPrint;
  CTavrixButtonST* m_pAddNew;
  CTavrixButtonST* m_pDelete;
  CTavrixButtonST* m_pSave;
  CTavrixButtonST* m_pCancel;
  CTavrixButtonST* m_pMerge;
  CTavrixButtonST* m_pClose;
  // Set while the window fills its controls: no handler runs then.
  bool m_bShowing = false;
};
