// "Merge Competition Files": the user picks a season, a team and two of the
// team's games that share their home and visiting teams, and merges them
// (CTavrixCompMerge decides and writes). Closed with "&DONE".
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "engine/admin/statistics/CompMerge.h"

class CTavrixLBCompetition;
class QComboBox;
class QPushButton;

class CTavrixDlgMerge : public QDialog {
 public:
  explicit CTavrixDlgMerge(QWidget* parent = nullptr);

  int DoModal();
  // The season chosen (empty after a merge until it is reloaded).
  const std::string& GetSeason() const { return m_merge.GetSeason(); }

 private:
  void OnSelchangeComboDsMergeSeason();
  void OnSelchangeComboDsMergeTeams();
  void OnSelchangeListDsMergeComp();
  void OnBtnDsMergeComp();
  void ListCompetitions();
  void EnableMergeButton();
  // The selected games' COMPIDs in list order.
  std::vector<uint32_t> SelectedGames() const;

  CTavrixCompMerge m_merge;
  QComboBox* m_pSeasons;
  QComboBox* m_pTeams;
  CTavrixLBCompetition* m_pGames;
  QPushButton* m_pMerge;
};
