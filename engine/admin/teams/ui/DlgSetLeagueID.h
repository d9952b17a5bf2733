// The league-id look-up "Look Up League ID": a league of the season's list
// of known schools and its schools, one or several of which the caller gets
// as team records. Its non-member choice runs the team editor through the
// installed hook to create a team that belongs to no league.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "engine/database/teams/TeamRec.h"

class QComboBox;
class QListWidget;
class QPushButton;

class CTavrixDlgSetLeagueID : public QDialog {
 public:
  static constexpr int IDD = 5084;
  static constexpr const char* kNonMemberText = "Select as a Non-Member School (code=99999 and id=1718)";

  // Runs the team editor for the season creating a non-reporting team; the
  // Location of the team it saved last, empty when none.
  using NonMemberEditor = std::function<std::string(QWidget* parent, const std::string& season)>;
  static void SetNonMemberEditor(NonMemberEditor editor);

  explicit CTavrixDlgSetLeagueID(QWidget* parent = nullptr);

  // Set before DoModal: the starting league, several rows or one, whether the
  // non-member choice is offered, and the season it creates the team in.
  std::string m_strLeague;
  int m_bMultiSelect = 0;
  int m_bAllowNonMember = 0;
  std::string m_strSeason;

  // IDOK or IDCANCEL.
  int DoModal();

  // After IDOK: the chosen schools, in list order; whether the non-member
  // choice created a team, and its name.
  std::vector<CTavrixDBTeamRec> m_teams;
  int m_bCreatedTeam = 0;
  std::string m_strCreatedTeam;

  void OnSelchangeLeague();
  void OnNonMember();
  void accept() override;

 private:
  QComboBox* m_pLeagues;
  QListWidget* m_pSchools;
  QPushButton* m_pNonMember;
  std::vector<CTavrixDBTeamRec> m_schools;
};
