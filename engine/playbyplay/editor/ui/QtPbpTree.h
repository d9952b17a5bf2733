// The play-by-play tree as a Qt tree widget: the tree control under the
// play-by-play editor, which it owns. Left clicks (with the item whose label
// was hit), double clicks, mouse moves and the arrow keys go to the editor;
// other keys get the widget's own handling. Items are created expanded and
// a marked item is shown in bold.
#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/TreeItems.h"

class CTavrixQtPbpTree : public QTreeWidget, public ITavrixTreeItems {
 public:
  explicit CTavrixQtPbpTree(QWidget* parent = nullptr);
  ~CTavrixQtPbpTree() override;

  CTavrixPbpTreeCtrl& GetEditor() { return m_editor; }

  uint32_t InsertItem(uint32_t parent, uint32_t after, bool last, const std::string& text,
                      ITavrixEditableObject* object) override;
  void DeleteItem(uint32_t item) override;
  void DeleteAllItems() override;
  void SetItemText(uint32_t item, const std::string& text) override;
  void SetItemBold(uint32_t item, bool bold) override;
  void SelectItem(uint32_t item) override;
  void EnsureVisible(uint32_t item) override;
  ITavrixEditableObject* GetItemObject(uint32_t item) const override;
  std::vector<uint32_t> GetChildItems(uint32_t item) const override;
  bool IsScrolledHorizontally() const override;
  void ScrollPageLeft() override;

  // The widget item of a handle; null when there is none.
  QTreeWidgetItem* FindItem(uint32_t item) const;
  // The handle of the item whose label is at the point; 0 for none.
  uint32_t ItemOnLabelAt(const QPoint& point) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    QTreeWidgetItem* item;
    ITavrixEditableObject* object;
  };
  static uint32_t HandleOf(const QTreeWidgetItem* item);

  std::unordered_map<uint32_t, Entry> m_entries;
  uint32_t m_nNext = 1;         // handles are never reused
  CTavrixPbpTreeCtrl m_editor;  // after the items it shows
};
