// Joining two box-score games of the same home and visiting teams into one:
// one game holds the home team's statistics, the other the visitor's. The
// game that holds the home team's is kept and takes the other's visitor
// statistics; the other game is deleted. Its window (CTavrixDlgMerge) moves
// the chosen season, team and the selected lines in and shows what this
// class lists; every message goes through platform/ui.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"

class CTavrixDBCompStatsRec;

class CTavrixCompMerge {
 public:
  CTavrixCompMerge() = default;
  // Makes the open game's season the open season database again when
  // another one was chosen.
  ~CTavrixCompMerge();
  CTavrixCompMerge(const CTavrixCompMerge&) = delete;
  CTavrixCompMerge& operator=(const CTavrixCompMerge&) = delete;

  // "Sort Comps Merge Dlg": the games are listed by DATE and STARTTIME.
  static int IsSortedByDate();

  // A season other than the chosen one is opened and its games read; the
  // team is then none. 1 when the season changed.
  int SelectSeason(const std::string& season);
  // Empties the chosen season, so that choosing it again reloads it.
  void ForgetSeason() { m_sSeason.clear(); }
  const std::string& GetSeason() const { return m_sSeason; }
  // 0 for none.
  void SelectTeam(uint32_t team) { m_team = team; }
  uint32_t GetTeam() const { return m_team; }

  // Every game of the open season, in the order "Sort Comps Merge Dlg"
  // gives; none without a chosen season.
  void LoadCompetitions();
  // The games that may be merged: box-score games of the chosen team whose
  // home and visiting teams another such game has too, in the order read.
  std::vector<CTavrixDBCompRec> ListCompetitions() const;
  // Whether "&Merge" is enabled for the selected COMPIDs (in list order):
  // a team chosen, two games of the same home and visiting teams and the
  // same box-score entry mode. Two selected ids are kept for the merge.
  int EnableMerge(const std::vector<uint32_t>& selected);
  // Merges the kept pair: 1 when merged (the chosen season is then
  // forgotten, so the window reloads it), 0 after a message ending
  // "Merge Failed!" with both games unchanged.
  int Merge();

 private:
  // The merge of the two read records, by their statistics counts.
  static int MergeRecords(CTavrixDBCompStatsRec& first, CTavrixDBCompStatsRec& second);

  std::string m_sSeason;
  uint32_t m_team = 0;
  std::vector<CTavrixDBCompRec> m_comps;
  std::vector<uint32_t> m_selected;
};
