// The combined team statistics of the selected games that the soccer
// conference team statistics read: table SUM_TEAM of the open season, one
// row per team with statistics in the games, holding the team's own sums
// (every roster entry, its pseudo-player included), the sums of the players
// it played against, and the games its pseudo-player played.
#pragma once

class UVXSocConfStats {
 public:
  // Empties and refills SUM_TEAM in one transaction for the games selected in
  // the print-outs' working set; with none selected it stays empty. Database
  // errors reach the caller, SUM_TEAM as it was.
  static void CombineConferenceStats();
};
