/*
 * A tab bar that adds disabled items to QTabBar and asks the page of a surrounding tab widget
 * before the user leaves it. Clicks and arrow keys first pass SendKillActive. An arrow key then
 * goes through SetCurSel, where the item rules pick the final tab, while an allowed click is left
 * to QTabBar. The rules hold which items are disabled, and ShowItemState redraws an item after its
 * state or image changes. Calling SetCurSel directly does not ask the page.
 */
#include "engine/ui/tabs/TabCtrlEx.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <vector>

#include "engine/ui/tabs/PageSheet.h"

CTabCtrlEx::CTabCtrlEx(QWidget* parent) : QTabBar(parent) {
  setDrawBase(false);
  setExpanding(false);
}

int CTabCtrlEx::Install(CTavrixPageSheet* sheet) {
  if (!sheet) return 0;
  QTabBar* old = sheet->tabBar();
  if (old == this) return 1;
  struct Tab {
    QString text;
    QIcon icon;
    QString tip;
  };
  // The tabs are copied first because setTabBar deletes the sheet's old bar. It also makes this
  // bar a child of the sheet, which is how SendKillActive finds the page.
  std::vector<Tab> tabs;
  for (int tab = 0; tab < old->count(); ++tab) tabs.push_back({old->tabText(tab), old->tabIcon(tab), old->tabToolTip(tab)});
  const int current = old->currentIndex();
  while (count() > 0) removeTab(0);
  sheet->setTabBar(this);
  for (const Tab& tab : tabs) {
    const int index = addTab(tab.icon, tab.text);
    setTabToolTip(index, tab.tip);
  }
  if (current >= 0) setCurrentIndex(current);
  return 1;
}

int CTabCtrlEx::IsItemEnabled(int item, int* position) const {
  return m_disabled.IsItemEnabled(item, count(), position);
}

int CTabCtrlEx::EnableItem(int item, int enable, int moveSelection) {
  if (item < 0 || item >= count()) return 0;
  // enable may be any nonzero value, so it is reduced to 1 or 0 before the comparison. An item
  // already in the wanted state counts as success.
  if (IsItemEnabled(item) == (enable ? 1 : 0)) return 1;
  if (enable) {
    m_disabled.Enable(item);
  } else {
    if (moveSelection && item == currentIndex()) {
      // The search starts after the item and wraps: with 3 tabs, disabling item 2 starts at 0. The
      // item itself is still enabled here, so getting it back means there is no other, and it
      // stays enabled.
      const int next = FindNextEnabled(item + 1 < count() ? item + 1 : 0, 1);
      if (next < 0 || next == item) return 0;
      SetCurrentTab(next);
    }
    m_disabled.Disable(item);
  }
  ShowItemState(item);
  return 1;
}

int CTabCtrlEx::SetItemImage(int item, const QIcon& icon) {
  if (item < 0 || item >= count() || icon.isNull()) return -1;
  m_images[item] = icon;
  ShowItemState(item);
  // The index counts the images given, not the items, so a second image for the same item gets a
  // new number as well.
  return m_nImages++;
}

void CTabCtrlEx::ShowItemState(int item) {
  const bool enabled = IsItemEnabled(item);
  // An invalid QColor gives the tab its default text colour back.
  setTabTextColor(item, enabled ? QColor() : palette().color(QPalette::Disabled, QPalette::WindowText));
  auto image = m_images.find(item);
  if (image == m_images.end()) return;
  // The dimmed icon is made from the stored original, which stays untouched, so enabling the item
  // can restore it in full.
  setTabIcon(item, enabled ? image->second : QIcon(image->second.pixmap(iconSize(), QIcon::Disabled)));
}

int CTabCtrlEx::SetCurSel(int item) {
  const int previous = currentIndex();
  const int target = m_disabled.SelectTarget(item, previous, count());
  if (target < 0) return -1;
  setCurrentIndex(target);
  return previous;
}

int CTabCtrlEx::FindNextEnabled(int start, int forward) const {
  return m_disabled.FindNextEnabled(start, forward, count());
}

void CTabCtrlEx::SetCurrentTab(int item) {
  if (item < 0 || item >= count()) return;
  if (SendKillActive()) SetCurSel(item);
}

// Without a tab widget as parent, or with a page that does not implement the interface, nothing
// can object and the answer is 1.
int CTabCtrlEx::SendKillActive() {
  auto* sheet = dynamic_cast<QTabWidget*>(parentWidget());
  if (!sheet) return 1;
  auto* page = dynamic_cast<ITavrixSheetPage*>(sheet->currentWidget());
  return page ? page->OnKillActive() : 1;
}

void CTabCtrlEx::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    SetCurrentTab(CTavrixTabItemRules::KeyTarget(currentIndex(), forward, count()));
    event->accept();
    return;
  }
  QTabBar::keyPressEvent(event);
}

void CTabCtrlEx::mousePressEvent(QMouseEvent* event) {
  const int tab = tabAt(event->position().toPoint());
  // A press beside the tabs gives -1, which is not an enabled item, so it is swallowed like one on
  // a disabled tab.
  if (event->button() == Qt::LeftButton && (!IsItemEnabled(tab) || !SendKillActive())) {
    event->accept();
    return;
  }
  QTabBar::mousePressEvent(event);
}

void CTabCtrlEx::wheelEvent(QWheelEvent* event) {
  // The wheel would step through the tabs past disabled ones.
  event->ignore();
}
