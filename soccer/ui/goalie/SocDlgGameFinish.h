// The goalie decision dialog of the open game: the home and the guest
// goalkeeper, their season records and the win, loss or tie of the home
// goalie (the guest's boxes show the opposite). Save writes it all through
// CVXSocGoalieDecision and closes; nothing is written before.
#pragma once

#include <QDialog>

#include "engine/ui/dialogs/DialogHeader.h"
#include "soccer/sport/goalie/SocGoalieDecision.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CVXSocDlgGameFinish : public QDialog {
 public:
  static constexpr int IDD = 179;
  static constexpr int IDC_HOME_LABEL = 1479;
  static constexpr int IDC_HOME_GOALIE = 1341;
  static constexpr int IDC_HOME_RECORD_LABEL = 1116;
  static constexpr int IDC_HOME_RECORD = 1529;
  static constexpr int IDC_HOME_WIN = 1112;
  static constexpr int IDC_HOME_LOSS = 1113;
  static constexpr int IDC_HOME_TIE = 1114;
  static constexpr int IDC_GUEST_LABEL = 1480;
  static constexpr int IDC_GUEST_GOALIE = 1342;
  static constexpr int IDC_GUEST_RECORD_LABEL = 1117;
  static constexpr int IDC_GUEST_RECORD = 1530;
  static constexpr int IDC_GUEST_WIN = 1108;
  static constexpr int IDC_GUEST_LOSS = 1109;
  static constexpr int IDC_GUEST_TIE = 1110;
  static constexpr int IDC_SAVE = 1111;
  static constexpr int IDC_CANCEL = 1115;

  explicit CVXSocDlgGameFinish(QWidget* parent = nullptr);

  // IDOK after Save (everything written) or Enter away from the buttons
  // (nothing written); IDCANCEL after Cancel, Escape or the close box.
  int DoModal();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInitDialog();
  void FillGoalieList(QComboBox& list, const CVXSocGoalieDecision::SSide& side);
  void ShowPattern(CVXSocGoalieDecision::ePattern pattern);
  void OnGoalieChanged();
  void OnSave();
  static uint32_t SelectedGoalie(const QComboBox& list);

  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_header;
  QComboBox* m_pHomeGoalie;
  QComboBox* m_pGuestGoalie;
  QLineEdit* m_pHomeRecord;
  QLineEdit* m_pGuestRecord;
  QCheckBox* m_pHomeWin;
  QCheckBox* m_pHomeLoss;
  QCheckBox* m_pHomeTie;
  QCheckBox* m_pGuestWin;
  QCheckBox* m_pGuestLoss;
  QCheckBox* m_pGuestTie;
  QPushButton* m_pSave;
};

// Runs the goalie decision dialog of the open game modally: IDOK or
// IDCANCEL as DoModal.
int RunGoalieDecisionDialog(QWidget* parent = nullptr);
