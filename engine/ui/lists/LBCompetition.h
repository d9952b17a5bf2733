// The list box in which dialogs and the start page let the user pick games:
// one line per competition (its one-line text, the competition id as item
// data). A line ending in "+" (a league id that other games share) is drawn
// without the "+" in a red frame. A right-button release on a line opens a
// menu of its score, start time and ids, which offers to clear a shared
// league id; with the want-message flag the parent then gets
// kRightButtonUp (wParam: the list box, lParam: the point, x in the low and
// y in the high 16 bits).
#pragma once

#include <QListWidget>
#include <cstdint>
#include <vector>

#include "engine/foundation/types/ListEntry.h"

class CTavrixDBCompRec;

class CTavrixLBCompetition : public QListWidget {
 public:
  // WM_APP + 0x1087, posted as a CTavrixListMessage.
  static constexpr int kRightButtonUp = 0x9087;

  explicit CTavrixLBCompetition(QWidget* parent = nullptr);

  // Empties the list, then adds each competition's line in order.
  void ListCompetitions(const std::vector<CTavrixDBCompRec>& competitions);
  // The team's competitions (0: every one of the season), as the shared
  // list filling gives them.
  void ListCompetitions(uint32_t teamId);

  int GetShowScoreContext() const { return m_bShowScoreContext; }
  void SetShowScoreContext(int show) { m_bShowScoreContext = show; }
  int GetWantMessage() const { return m_bWantMessage; }
  void SetWantMessage(int want) { m_bWantMessage = want; }

  // Repaints the line that has the caret.
  void RepaintSelectedItems();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The information menu of the line's competition at the point.
  void ShowScoreContext(QListWidgetItem* item, const QPoint& point);
  // Gives the lines of these competitions (by item data) their new texts.
  void ReplaceLines(const ListEntries& lines);

  int m_bShowScoreContext = 1;
  int m_bWantMessage = 0;
};
