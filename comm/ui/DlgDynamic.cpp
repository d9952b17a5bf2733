/*
 * Lays out a dialog whose groups of controls share one place and take turns there. Groups are
 * registered first; at the first show their members are found by geometry, moved onto the
 * placement frame, and the selector is filled with the group names. From then on the selector's
 * index is also the index into m_groups, and each selection change hides the other groups and
 * shows the chosen one.
 */
#include "comm/ui/DlgDynamic.h"

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "comm/dialogs/DynamicGroups.h"

namespace {

dynamic_groups::SRect Rect(const QWidget& widget) {
  // Right and bottom are one past the edge, unlike QRect::right(). A control at x 10 with width 20
  // gives 10 and 30, and ToQRect gets the width 20 back.
  const QRect r = widget.geometry();
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

QRect ToQRect(const dynamic_groups::SRect& r) {
  return QRect(r.m_nLeft, r.m_nTop, r.m_nRight - r.m_nLeft, r.m_nBottom - r.m_nTop);
}

}  // namespace

CVxCommDlgDynamic::CVxCommDlgDynamic(int templateId, int sizeId, int placeId, int selectorId, QWidget* parent)
    : CVxCommDlgDllBase(templateId, parent), m_nSizeId(sizeId), m_nPlaceId(placeId), m_nSelectorId(selectorId) {}

int CVxCommDlgDynamic::AddGroup(int frameId, const std::string& name) {
  m_groups.push_back({frameId, name, {}, {}});
  return static_cast<int>(m_groups.size()) - 1;
}

QWidget* CVxCommDlgDynamic::Control(int id) const {
  // Controls are looked up by object name, which holds their number in decimal; those nested in
  // another widget are not found.
  return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

int CVxCommDlgDynamic::Selection() const {
  QWidget* selector = Control(m_nSelectorId);
  if (auto* combo = qobject_cast<QComboBox*>(selector)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(selector)) return list->currentRow();
  return -1;
}

int CVxCommDlgDynamic::IsCurrent(int controlId) const {
  const int selection = Selection();
  if (selection < 0 || selection >= static_cast<int>(m_groups.size())) return 0;
  const std::vector<int>& ids = m_groups[static_cast<size_t>(selection)].m_memberIds;
  return std::find(ids.begin(), ids.end(), controlId) != ids.end() ? 1 : 0;
}

void CVxCommDlgDynamic::showEvent(QShowEvent* event) {
  if (!m_bShown) {
    // Set before the call, so a further show event does not set the groups up again.
    m_bShown = true;
    OnInitDialog();
  }
  CVxCommDlgDllBase::showEvent(event);
}

void CVxCommDlgDynamic::OnInitDialog() {
  InitGroups();
  ShowGroups();
}

void CVxCommDlgDynamic::FindGroupMembers() {
  const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (CDynGroup& group : m_groups) {
    group.m_members.clear();
    group.m_memberIds.clear();
    QWidget* frame = Control(group.m_nFrameId);
    // A group without its frame stays empty but keeps its index.
    if (!frame) continue;
    for (QWidget* child : children) {
      if (child->isWindow() || !dynamic_groups::IsMember(Rect(*frame), Rect(*child))) continue;
      group.m_members.emplace_back(child);
      group.m_memberIds.push_back(child->objectName().toInt());
    }
  }
}

void CVxCommDlgDynamic::InitGroups() {
  // Has to come before anything moves, since membership is judged by where the controls lie
  // relative to the frames.
  FindGroupMembers();
  if (QWidget* size = Control(m_nSizeId)) {
    size->hide();
    const QRect r = size->geometry();
    setFixedSize(r.x() + r.width(), r.y() + r.height());
  }
  QWidget* placement = Control(m_nPlaceId);
  // Without a placement control the selector is neither filled nor connected, and the groups stay
  // where they are.
  if (!placement) return;
  placement->setVisible(m_bPlacementVisible != 0);
  QWidget* selector = Control(m_nSelectorId);
  auto* combo = qobject_cast<QComboBox*>(selector);
  auto* list = qobject_cast<QListWidget*>(selector);
  // Read before clear(), which drops the selection; it is put back once the names are in.
  const int selection = Selection();
  if (combo) combo->clear();
  if (list) list->clear();
  for (CDynGroup& group : m_groups) {
    if (combo) combo->addItem(QString::fromStdString(group.m_sName));
    if (list) list->addItem(QString::fromStdString(group.m_sName));
    QWidget* frame = Control(group.m_nFrameId);
    if (!frame) continue;
    frame->hide();
    for (const QPointer<QWidget>& member : group.m_members) {
      // The QPointer is null if the control was deleted after the members were found.
      if (member) member->setGeometry(ToQRect(dynamic_groups::Place(Rect(*frame), Rect(*placement), Rect(*member))));
    }
  }
  if (combo) {
    combo->setCurrentIndex(selection);
    // Connected after the refill, so clearing and filling the selector does not reach
    // OnSelectionChanged.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnSelectionChanged(); });
  }
  if (list) {
    list->setCurrentRow(selection);
    connect(list, &QListWidget::currentRowChanged, this, [this] { OnSelectionChanged(); });
  }
}

void CVxCommDlgDynamic::ShowGroups() {
  const int selection = Selection();
  // A control in two frames shows when either shown group holds it.
  for (size_t i = 0; i < m_groups.size(); ++i) {
    // Hiding comes first and showing last; the other way round, a control shared with an
    // unselected group would end up hidden.
    if (static_cast<int>(i) == selection) continue;
    for (const QPointer<QWidget>& member : m_groups[i].m_members) {
      if (member) member->hide();
    }
  }
  // With nothing selected, the members of all groups stay hidden.
  if (selection < 0 || selection >= static_cast<int>(m_groups.size())) return;
  for (const QPointer<QWidget>& member : m_groups[static_cast<size_t>(selection)].m_members) {
    if (member) member->show();
  }
}
