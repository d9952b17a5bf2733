// "Edit Season" ("New Season" when creating): the title (6009), default entry
// mode (6001), rules file (6106), default gender (6108), default team (6109)
// and the state association box (6816). The dialog moves values; the checks
// and writes are CTavrixEditSeason's. A Yes to the profile question of a new
// season opens the synchronisation profile dialog.
#pragma once

#include <QDialog>
#include <string>

#include "engine/admin/EditSeason.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CTavrixDlgEditSeason : public QDialog {
 public:
  // (0, " ", "NULL") for a new season; (1, season, open game's season) to edit.
  CTavrixDlgEditSeason(int edit, const std::string& season, const std::string& currentSeason,
                       QWidget* parent = nullptr);

  void accept() override;

 private:
  void OnInitDialog();
  void OnSelchangeComboRules();
  CTavrixEditSeason::SChoices Choices() const;

  CTavrixEditSeason m_season;
  bool m_bGenderChanged = false;
  QLineEdit* m_pTitle;
  QComboBox* m_pEntryMode;
  QComboBox* m_pRules;
  QComboBox* m_pGender;
  QComboBox* m_pTeam;
  QLabel* m_pTeamLabel;
  QCheckBox* m_pSdhsaa;
};
