/*
 * Lists competitions as lines that carry the competition id as item data, and uses that id to find
 * a line's details or to change its text. A right-button release first runs the menu, which may
 * clear a shared league id and rewrite the affected lines, and then posts the message to the
 * parent if that is wanted.
 */
#include "engine/ui/lists/LBCompetition.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/lists/CompetitionInfo.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/lists/LBCompetitionDelegate.h"
#include "engine/ui/lists/ListMessage.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

void AddCommand(QMenu& menu, const std::string& text, int command) {
  menu.addAction(QString::fromStdString(text))->setData(command);
}

}  // namespace

CTavrixLBCompetition::CTavrixLBCompetition(QWidget* parent) : QListWidget(parent) {
  // The view does not take ownership of its delegate; passing this as the parent gets it deleted
  // with the list.
  setItemDelegate(new CTavrixLBCompetitionDelegate(this));
}

void CTavrixLBCompetition::ListCompetitions(const std::vector<CTavrixDBCompRec>& competitions) {
  ListEntries entries;
  for (const CTavrixDBCompRec& competition : competitions) entries.push_back(GetCompetitionEntry(competition));
  FillWithEntries(this, entries);
}

// The leading :: is needed, as the member's own name would otherwise hide the free function.
void CTavrixLBCompetition::ListCompetitions(uint32_t teamId) { ::ListCompetitions(this, teamId, nullptr); }

void CTavrixLBCompetition::RepaintSelectedItems() {
  if (QListWidgetItem* item = currentItem()) viewport()->update(visualItemRect(item));
}

void CTavrixLBCompetition::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QListWidget::mouseReleaseEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  platform::RunGuarded([&] {
    QListWidgetItem* item = itemAt(point);
    // Item data 0 stands for no competition, so such a line gets no menu.
    if (m_bShowScoreContext && item && GetItemData(this, row(item)) != 0) ShowScoreContext(item, point);
  });
  if (m_bWantMessage && parentWidget()) {
    // The point (300, 20) gives 20 * 65536 + 300 = 1311020.
    const intptr_t lParam = (point.x() & 0xFFFF) | ((point.y() & 0xFFFF) << 16);
    QCoreApplication::postEvent(parentWidget(),
                                new CTavrixListMessage(kRightButtonUp, reinterpret_cast<intptr_t>(this), lParam));
  }
}

void CTavrixLBCompetition::ShowScoreContext(QListWidgetItem* item, const QPoint& point) {
  SCompetitionInfo info;
  if (!GetCompetitionInfo(GetItemData(this, row(item)), info)) return;
  QMenu menu(this);
  AddCommand(menu, info.m_strStartTime, SCompetitionInfo::CMD_START_TIME);
  AddCommand(menu, info.m_strScore, SCompetitionInfo::CMD_SCORE);
  AddCommand(menu, info.m_strIds, SCompetitionInfo::CMD_IDS);
  if (!info.m_strDuplicate.empty()) AddCommand(menu, info.m_strDuplicate, SCompetitionInfo::CMD_CLEAR_LEAGUE_ID);
  const QAction* chosen = menu.exec(viewport()->mapToGlobal(point));
  // The other entries are there to be read; choosing one just closes the menu. A null result means
  // that nothing was chosen.
  if (chosen && chosen->data().toInt() == SCompetitionInfo::CMD_CLEAR_LEAGUE_ID) {
    ReplaceLines(ClearSharedLeagueId(info.m_dwLeagueId));
  }
}

void CTavrixLBCompetition::ReplaceLines(const ListEntries& lines) {
  for (const SListEntry& line : lines) {
    // The search goes on after a hit, so every line with this id gets the text.
    for (int index = 0; index < count(); ++index) {
      if (GetItemData(this, index) == line.m_dwItemData) item(index)->setText(QString::fromStdString(line.m_sText));
    }
  }
}
