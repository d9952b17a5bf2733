/*
 * Keeps the editor's view of the game in a Qt tree, where numeric handles stand for widget items.
 * m_entries leads from a handle to its widget item and game object, and the item carries the
 * handle in its user data for the way back. The editor calls the item methods to build, mark,
 * select and scroll; in the other direction the event handlers turn Qt input into handles and pass
 * it to the editor. An insertion or deletion has to keep the map and the widget in step, because
 * the map holds bare pointers to items the widget owns.
 */
#include "engine/playbyplay/editor/ui/QtPbpTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "engine/playbyplay/editor/ui/ArrowKey.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Room the style leaves on each side of an item's text.
constexpr int kLabelMargin = 3;

}  // namespace

CTavrixQtPbpTree::CTavrixQtPbpTree(QWidget* parent) : QTreeWidget(parent), m_editor(*this) {
  setObjectName("PbpTree");
  setColumnCount(1);
  header()->hide();
  // Lines are never cut: the column is as wide as the widest line shown, and
  // a wider column than the pane scrolls sideways.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Without tracking, Qt reports moves only while a button is held, and the editor would miss
  // plain hovering.
  setMouseTracking(true);
}

// Members go in reverse order and before the base class, so the editor is destroyed while the map
// and the widget's items still exist.
CTavrixQtPbpTree::~CTavrixQtPbpTree() = default;

uint32_t CTavrixQtPbpTree::HandleOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, Qt::UserRole).toUInt() : 0;
}

QTreeWidgetItem* CTavrixQtPbpTree::FindItem(uint32_t item) const {
  auto found = m_entries.find(item);
  return found == m_entries.end() ? nullptr : found->second.item;
}

// Parent 0 means top level, while an unknown parent is refused with 0. An unknown "after" item, or
// one under another parent, yields index -1, and InsertPosition then decides from that, the child
// count and "last".
uint32_t CTavrixQtPbpTree::InsertItem(uint32_t parent, uint32_t after, bool last,
                                      const std::string& text, ITavrixEditableObject* object) {
  QTreeWidgetItem* parentItem = parent ? FindItem(parent) : nullptr;
  if (parent && !parentItem) return 0;
  QTreeWidgetItem* afterItem = FindItem(after);
  int afterIndex = -1;
  if (afterItem)
    afterIndex = parentItem ? parentItem->indexOfChild(afterItem) : indexOfTopLevelItem(afterItem);
  const int count = parentItem ? parentItem->childCount() : topLevelItemCount();
  const int position = InsertPosition(afterIndex, count, last);
  // Counting starts at 1, which leaves 0 free to mean "no item".
  const uint32_t handle = m_nNext++;
  auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(text)});
  item->setData(0, Qt::UserRole, handle);
  if (parentItem)
    parentItem->insertChild(position, item);
  else
    insertTopLevelItem(position, item);
  // Has to follow the insertion: Qt ignores the expanded state of an item that is in no tree yet.
  item->setExpanded(true);
  m_entries[handle] = {item, object};
  return handle;
}

// Deleting a widget item deletes its children as well, so the handles of the whole subtree are
// dropped first; otherwise their entries would point at freed items. An event with two plays takes
// three entries with it. An unknown handle does nothing.
void CTavrixQtPbpTree::DeleteItem(uint32_t item) {
  QTreeWidgetItem* widgetItem = FindItem(item);
  if (!widgetItem) return;
  std::vector<QTreeWidgetItem*> pending{widgetItem};
  while (!pending.empty()) {
    QTreeWidgetItem* next = pending.back();
    pending.pop_back();
    m_entries.erase(HandleOf(next));
    for (int i = 0; i < next->childCount(); ++i) pending.push_back(next->child(i));
  }
  delete widgetItem;
}

// m_nNext is not reset, so a handle kept from before stays unknown instead of naming a new item.
void CTavrixQtPbpTree::DeleteAllItems() {
  m_entries.clear();
  clear();
}

void CTavrixQtPbpTree::SetItemText(uint32_t item, const std::string& text) {
  if (QTreeWidgetItem* widgetItem = FindItem(item))
    widgetItem->setText(0, QString::fromStdString(text));
}

void CTavrixQtPbpTree::SetItemBold(uint32_t item, bool bold) {
  QTreeWidgetItem* widgetItem = FindItem(item);
  if (!widgetItem) return;
  QFont font = widgetItem->font(0);
  font.setBold(bold);
  widgetItem->setFont(0, font);
}

void CTavrixQtPbpTree::SelectItem(uint32_t item) {
  QTreeWidgetItem* widgetItem = FindItem(item);
  if (!widgetItem) {
    // Handle 0 or an unknown one empties the selection, though Qt's current item stays where it
    // was.
    clearSelection();
    return;
  }
  setCurrentItem(widgetItem);
}

void CTavrixQtPbpTree::EnsureVisible(uint32_t item) {
  QTreeWidgetItem* widgetItem = FindItem(item);
  if (!widgetItem) return;
  // Up or down only: the view would jump to the left edge of a column wider
  // than the pane, and the editor pages left itself.
  const int sideways = horizontalScrollBar()->value();
  scrollToItem(widgetItem);
  horizontalScrollBar()->setValue(sideways);
}

ITavrixEditableObject* CTavrixQtPbpTree::GetItemObject(uint32_t item) const {
  auto found = m_entries.find(item);
  return found == m_entries.end() ? nullptr : found->second.object;
}

std::vector<uint32_t> CTavrixQtPbpTree::GetChildItems(uint32_t item) const {
  std::vector<uint32_t> children;
  if (!item) {
    for (int i = 0; i < topLevelItemCount(); ++i) children.push_back(HandleOf(topLevelItem(i)));
  } else if (QTreeWidgetItem* widgetItem = FindItem(item)) {
    for (int i = 0; i < widgetItem->childCount(); ++i)
      children.push_back(HandleOf(widgetItem->child(i)));
  }
  return children;
}

bool CTavrixQtPbpTree::IsScrolledHorizontally() const {
  return horizontalScrollBar()->value() > horizontalScrollBar()->minimum();
}

void CTavrixQtPbpTree::ScrollPageLeft() {
  QScrollBar* bar = horizontalScrollBar();
  // The scroll bar limits the value to its range, so a page larger than the remaining distance
  // ends at the left edge.
  bar->setValue(bar->value() - bar->pageStep());
}

// The cell can be wider than its text, so the hit area is measured from the text in the item's own
// font, bold included. A text 100 pixels wide gives a label of 106, hit at offsets 0 to 105 from
// the cell's left edge.
uint32_t CTavrixQtPbpTree::ItemOnLabelAt(const QPoint& point) const {
  QTreeWidgetItem* item = itemAt(point);
  if (!item) return 0;
  const QRect cell = visualItemRect(item);
  const QFontMetrics metrics(item->font(0));
  const int width = metrics.horizontalAdvance(item->text(0)) + 2 * kLabelMargin;
  const bool onLabel = point.x() >= cell.left() && point.x() < cell.left() + width;
  return onLabel ? HandleOf(item) : 0;
}

void CTavrixQtPbpTree::keyPressEvent(QKeyEvent* event) {
  const uint32_t key = ArrowVirtualKey(event->key());
  if (!key) {
    QTreeWidget::keyPressEvent(event);
    return;
  }
  // The guard keeps an engine exception from passing through Qt's event loop, which does not
  // support that.
  platform::RunGuarded([&] { m_editor.OnKeyDown(key, 1, 0); });
  event->accept();
}

void CTavrixQtPbpTree::mousePressEvent(QMouseEvent* event) {
  // The widget's handling runs first so that the editor has the last word: a click beside a label
  // may select the row in Qt, and the editor then clears it on receiving 0.
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const uint32_t item = ItemOnLabelAt(event->position().toPoint());
  platform::RunGuarded([&] { m_editor.OnLeftButtonDown(item); });
}

void CTavrixQtPbpTree::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) platform::RunGuarded([&] { m_editor.OnLeftButtonDoubleClick(); });
}

void CTavrixQtPbpTree::mouseMoveEvent(QMouseEvent* event) {
  QTreeWidget::mouseMoveEvent(event);
  const uint32_t item = ItemOnLabelAt(event->position().toPoint());
  platform::RunGuarded([&] { m_editor.OnMouseMove(item); });
}
