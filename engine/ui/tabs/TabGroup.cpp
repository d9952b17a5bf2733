/*
 * Lays out a set of panes either as strips that share the group's rectangle or singly on a page
 * below the tabs. Pane and tab share one index, since AddWindow appends to both. The panes are
 * added first, then the group gets its rectangle, and InitializeGroup applies the layout. From
 * then on ShowDesiredWindow hides the current pane, shows the chosen one and selects its tab.
 * m_bShowingAll decides which layout a move or a show applies again.
 */
#include "engine/ui/tabs/TabGroup.h"

#include <QMouseEvent>
#include <stdexcept>

#include "engine/ui/controls/PaneLayout.h"

namespace {

constexpr int kHide = 0;
constexpr int kShow = 5;

}  // namespace

CTavrixTabGroup::CTavrixTabGroup(QWidget* parent) : CTabCtrlEx(parent) {}

int CTavrixTabGroup::AddWindow(ITavrixWindow* pane, const QString& caption) {
  m_panes.push_back(pane);
  return addTab(caption);
}

eTeamViewMode CTavrixTabGroup::InitializeGroup() {
  // The front pane is read next, which is undefined on an empty vector.
  if (m_panes.empty()) throw std::invalid_argument("a tab group without panes");
  m_pCurrent = m_panes.front();
  m_pCurrent->VXShowWindow(kShow);
  // In the single layout this hides the first pane again. It remains the current one, but no pane
  // is visible until ShowDesiredWindow is called.
  return m_bShowingAll ? ShowAllWindows() : ShowSingleWindow();
}

eTeamViewMode CTavrixTabGroup::ShowAllWindows() {
  m_bShowingAll = 1;
  if (m_panes.empty()) return kTeamViewAll;
  setEnabled(false);
  hide();
  const std::vector<Rect> strips = pane_layout::Strips(GroupRect(), GetSize());
  for (size_t pane = 0; pane < m_panes.size(); ++pane) {
    m_panes[pane]->SetRectangle(strips[pane]);
    m_panes[pane]->VXShowWindow(kShow);
  }
  m_pCurrent = m_panes.front();
  return kTeamViewAll;
}

eTeamViewMode CTavrixTabGroup::ShowSingleWindow() {
  m_bShowingAll = 0;
  const Rect page = pane_layout::PageRectangle(GroupRect());
  for (ITavrixWindow* pane : m_panes) {
    pane->SetRectangle(page);
    pane->VXShowWindow(kHide);
  }
  setEnabled(true);
  show();
  lower();  // the panes lie on its page
  return kTeamViewSingle;
}

void CTavrixTabGroup::ShowDesiredWindow(int tab) {
  // -1 stands for the selected tab. A bar without tabs has none selected, so the index is still
  // negative and the call does nothing.
  if (tab < 0) tab = currentIndex();
  if (tab < 0) return;
  if (tab >= GetSize()) throw std::out_of_range("no pane for that tab");
  // Leaving the strips hides all panes and moves them to the page, so that only the chosen one is
  // visible afterwards.
  if (m_bShowingAll) ShowSingleWindow();
  if (m_pCurrent) m_pCurrent->VXShowWindow(kHide);
  m_pCurrent = m_panes[tab];
  m_pCurrent->VXShowWindow(kShow);
  SetCurSel(tab);
}

void CTavrixTabGroup::EnableGroup(int enable) {
  setEnabled(enable);
  // Kept apart from Qt's enabled flag, which the two layout methods set for themselves.
  // mousePressEvent goes by this one, so a change of layout does not make a disabled group
  // clickable again.
  m_bEnabled = enable;
}

ITavrixWindow* CTavrixTabGroup::operator[](int index) const {
  if (index < 0 || index >= GetSize()) throw std::out_of_range("no pane at that index");
  return m_panes[index];
}

void CTavrixTabGroup::SetRectangle(const Rect& rectangle) {
  // right and bottom lie just outside the rectangle, so the plain differences are the width and
  // height.
  setGeometry(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
  if (m_bShowingAll) {
    ShowAllWindows();
    return;
  }
  // One at a time: the panes move to the new page and keep their visibility.
  const Rect page = pane_layout::PageRectangle(GroupRect());
  for (ITavrixWindow* pane : m_panes) pane->SetRectangle(page);
}

int CTavrixTabGroup::VXShowWindow(int show) {
  if (show) {
    if (m_bShowingAll) {
      ShowAllWindows();
    } else {
      ShowDesiredWindow(-1);
    }
  } else {
    for (ITavrixWindow* pane : m_panes) pane->VXShowWindow(kHide);
  }
  const int wasVisible = isVisible();
  setVisible(show != 0);
  return wasVisible;
}

void CTavrixTabGroup::SetFocus() {
  if (m_pCurrent) m_pCurrent->SetFocus();
}

void CTavrixTabGroup::mousePressEvent(QMouseEvent* event) {
  if (!m_bEnabled) {
    event->accept();
    return;
  }
  const int tab = tabAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || tab < 0) {
    CTabCtrlEx::mousePressEvent(event);
    return;
  }
  // The left click does not go on to QTabBar. The tab is selected by ShowDesiredWindow instead,
  // which keeps the tab and the visible pane together.
  if (IsItemEnabled(tab)) ShowDesiredWindow(tab);
  event->accept();
}

CTavrixTabGroup::Rect CTavrixTabGroup::GroupRect() const {
  const QRect area = geometry();
  // Built from the width and height because QRect::right() is one less than x + width: x 10 and
  // width 400 must give 410 here.
  return {area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
}
