// "Print Shot Chart": the scorer picks a team or individual chart of the open
// game, its periods and three title lines, and writes it as many times as
// wanted until Done. The work is CVXSocShotChartSelection's; the dialog moves
// values between it and its controls, which carry their numbers as object
// names. The mode and side buttons are set and cleared by the handlers.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "soccer/reports/selection/ShotChartSelection.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CVXSocDlgPrintShotChart : public QDialog {
 public:
  static constexpr int IDD = 1172;
  static constexpr int IDC_TEAM = 1094;
  static constexpr int IDC_INDIVIDUAL = 1095;
  static constexpr int IDC_ALL_PERIODS = 1096;
  static constexpr int IDC_PERIODS = 1097;
  static constexpr int IDC_TITLE1 = 1174;
  static constexpr int IDC_VIEW = 1166;
  static constexpr int IDC_DONE = 1165;
  static constexpr int IDC_TEAM_GROUP = 1098;
  static constexpr int IDC_BOTH_TEAMS = 1155;
  static constexpr int IDC_HOME_ONLY = 1156;
  static constexpr int IDC_VISITOR_ONLY = 1157;
  static constexpr int IDC_INDIVIDUAL_GROUP = 1531;
  static constexpr int IDC_HOME_ALL = 1160;
  static constexpr int IDC_VISITOR_ALL = 1161;
  static constexpr int IDC_HOME_SINGLE = 1158;
  static constexpr int IDC_VISITOR_SINGLE = 1159;
  static constexpr int IDC_PLAYERS = 1164;

  explicit CVXSocDlgPrintShotChart(QWidget* parent = nullptr);
  ~CVXSocDlgPrintShotChart() override;

  // Enter, Escape and the close box do nothing: only Done closes.
  void accept() override {}
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnInitDialog();
  // Checks the clicked button of the set, clears the others.
  static void CheckOnly(QAbstractButton* clicked, std::initializer_list<QAbstractButton*> set);
  void OnSideClicked(QAbstractButton* clicked);
  void OnAllPeriods();
  void FillPlayers();
  void UpdateLayout();
  void OnView();
  eVXSocShotChart Chart() const;

  std::unique_ptr<CVXSocShotChartSelection> m_pSelection;
  QPushButton* m_pTeam = nullptr;
  QPushButton* m_pIndividual = nullptr;
  QCheckBox* m_pAllPeriods = nullptr;
  QListWidget* m_pPeriods = nullptr;
  std::array<QLineEdit*, 3> m_titles{};
  QGroupBox* m_pTeamGroup = nullptr;
  QGroupBox* m_pIndividualGroup = nullptr;
  QAbstractButton* m_pBoth = nullptr;
  QAbstractButton* m_pHomeOnly = nullptr;
  QAbstractButton* m_pVisitorOnly = nullptr;
  QAbstractButton* m_pHomeAll = nullptr;
  QAbstractButton* m_pVisitorAll = nullptr;
  QAbstractButton* m_pHomeSingle = nullptr;
  QAbstractButton* m_pVisitorSingle = nullptr;
  QListWidget* m_pPlayers = nullptr;
  bool m_bAllPeriods = false;
};
