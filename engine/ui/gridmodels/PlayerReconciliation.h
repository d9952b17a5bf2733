// Links each current roster player to a previous-years player (or none: a
// new player) by league id, as the central-service reconciliation grid shows
// and edits it; column 2 is marked where the two names differ.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/database/lists/ListEntries.h"
#include "engine/database/teams/PlayerRec.h"

struct SReconcileRow {
  std::string m_sCurrent;   // "Last, First"
  std::string m_sPrevious;  // the linked player's name, or the new-player text
  uint32_t m_dwLeagueId = 0;
  bool m_bMismatch = false;  // the names differ without regard to case
};

class CTavrixPlayerReconciliation {
 public:
  static constexpr const char* kNewPlayer = "-- New Player --";

  // Fills the rows from the lists (not owned, kept for the edits); 0 with the
  // message when either is missing.
  int Initialize(const std::vector<CTavrixDBPlayerRec>* current, const std::vector<CTavrixDBPlayerRec>* previous);
  const std::vector<SReconcileRow>& GetRows() const { return m_rows; }

  // The choices of column 2: every previous-years player (item data its
  // league id) and the new-player text (0), sorted as the list shows them.
  ListEntries GetChoices() const;
  // Links the row's player to the chosen one; the row shows the text.
  void Choose(size_t row, uint32_t chosenLeagueId, const std::string& text);
  // Shows the message naming the later row when a previous-years player is
  // linked twice; TRUE then.
  int CheckForDuplicates() const;
  // The roster players of the team whose link changed, each with the league
  // id it is linked to (0: new), at the same positions.
  int GetPlayerArrayForUpdates(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players,
                               std::vector<uint32_t>& leagueIds) const;

 private:
  static std::string NameOf(const CTavrixDBPlayerRec& player);

  const std::vector<CTavrixDBPlayerRec>* m_pCurrent = nullptr;
  const std::vector<CTavrixDBPlayerRec>* m_pPrevious = nullptr;
  std::map<uint32_t, uint32_t> m_links;  // current league id -> previous league id
  std::vector<uint32_t> m_unmatched;
  std::vector<SReconcileRow> m_rows;
};
