// The print-outs' "Competitions" page: the season, the team or conference,
// and the games the reports cover, picked by a rule (all, home, away,
// neutral, conference, non-conference) or one by one (other).
#pragma once

#include <QString>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/conferences/Conference.h"
#include "engine/reports/printouts/POGameRules.h"
#include "engine/reports/printouts/ui/POPage.h"

class CTavrixLBCompetition;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

class CTavrixDlgPOSelect : public CTavrixPOPage {
 public:
  enum : int {
    kSeason = 6082,
    kGames = 6083,
    kTeam = 6090,
    kConference = 6092,
    kClearList = 6214,
    kPeriods = 6215,
    kChooserLabel = 6284,
  };
  // The object names of the rule and report-group buttons, by value.
  static QString RuleButtonName(int rule);
  static QString GroupButtonName(int group);

  explicit CTavrixDlgPOSelect(QWidget* parent = nullptr);
  // Brings the open season databases back in step with the open game.
  ~CTavrixDlgPOSelect() override;

  // The season list, the first season chosen; rule All, team reports.
  void Initialize();

  void ShowCollection(const std::string& name) override;
  void SaveCollection(const std::string& name) override;

  void OnSeasonChange();
  void OnTeamChange();
  void OnConferenceChange();
  void OnGroup(int group);
  void OnRule(int rule);
  void OnClearList();

 private:
  bool IsConferenceMode() const { return m_nGroup == 1; }
  void SetGroup(int group);
  void RefillGames();
  void ApplyRule();
  UTavrixPOGameRules::SChooser Chooser() const;

  QComboBox* m_pSeason;
  QComboBox* m_pTeam;
  QComboBox* m_pConference;
  QLabel* m_pChooserLabel;
  CTavrixLBCompetition* m_pGames;
  QButtonGroup* m_pRules;
  QButtonGroup* m_pGroups;
  QPushButton* m_pClearList;

  std::string m_strSeason;
  std::vector<CTavrixDBCompRec> m_competitions;
  std::vector<CTavrixDBCompRec> m_listed;
  uint32_t m_nTeam = 0;
  CTavrixConference m_conference;
  int m_nRule = -1;
  int m_nGroup = -1;
};
