// "Rules Configuration": the user picks one of the rules files on the machine
// and edits its four soccer rules. The work is CVXSocRulesConfig's; this
// dialog moves values between it and the controls, which carry their
// control numbers as object names.
#pragma once

#include <QDialog>

#include "soccer/sport/rules/SocRulesConfig.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CVXSocDlgRulesCfg : public QDialog {
 public:
  static constexpr int IDD = 108;
  static constexpr int IDC_SELECT_RULES_FILE = 1149;
  static constexpr int IDC_NUMBER_OF_PERIODS = 1145;
  static constexpr int IDC_PERIOD_LENGTH = 1143;
  static constexpr int IDC_OVERTIME_LENGTH = 1144;
  static constexpr int IDC_COUNT_UP = 1093;
  static constexpr int IDC_COUNT_DOWN = 1094;
  static constexpr int IDC_SAVE = 1563;
  static constexpr int IDC_RESET = 6;
  static constexpr int IDC_CLOSE = 4;

  explicit CVXSocDlgRulesCfg(QWidget* parent = nullptr);

  // IDOK after Close or Enter, IDCANCEL after the close box or Escape.
  int DoModal();

  // Enter and Escape: the standard OK and Cancel, which neither ask nor save.
  void accept() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInitDialog();
  void FillRulesFiles();
  void OnSelectRulesFile();
  void OnSaveButton();
  void OnReset();
  void OnCloseButton();

  // The loaded file's rules into m_values and the controls.
  void ShowValues();
  void ShowFields();
  // The fields into m_values; false after the standard message when one
  // cannot be read.
  bool ExchangeFromControls();
  int HasChanges();
  // Whether to go on after asking to save the values shown.
  bool AskSave();
  void SaveValues();
  void EnableControls(bool enable);

  CVXSocRulesConfig m_config;
  SSocRulesValues m_values{0, 0, 0, 0};
  QComboBox* m_pRulesFiles;
  QLineEdit* m_pNumPeriods;
  QLineEdit* m_pPeriodLength;
  QLineEdit* m_pOvertimeLength;
  QRadioButton* m_pCountUp;
  QRadioButton* m_pCountDown;
  QPushButton* m_pSave;
  QPushButton* m_pReset;
};

// Opens the dialog modally over `parent`: the soccer frame's rules
// configuration command. Its result is of no use to the caller.
void RunRulesConfigDialog(QWidget* parent);
