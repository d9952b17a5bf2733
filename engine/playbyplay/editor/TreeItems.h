// The tree control under the play-by-play editor: items with a text, the
// node they show, bold and expanded states, one selected item and
// scrolling. Handles are never 0; 0 stands for the top level as a parent
// and for "none" otherwise. The Qt tree widget implements it for the
// program, a memory tree for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ITavrixEditableObject;

class ITavrixTreeItems {
 public:
  virtual ~ITavrixTreeItems() = default;

  // A new expanded item under `parent` right after `after`; without
  // `after` (or when it is no child of `parent`) the last child (`last` set)
  // or the first child.
  virtual uint32_t InsertItem(uint32_t parent, uint32_t after, bool last, const std::string& text,
                              ITavrixEditableObject* object) = 0;
  // Deletes the item with its children.
  virtual void DeleteItem(uint32_t item) = 0;
  virtual void DeleteAllItems() = 0;
  virtual void SetItemText(uint32_t item, const std::string& text) = 0;
  virtual void SetItemBold(uint32_t item, bool bold) = 0;
  // Selects the item in the control (0: no selection).
  virtual void SelectItem(uint32_t item) = 0;
  virtual void EnsureVisible(uint32_t item) = 0;
  // The node an item shows; null for an unknown handle.
  virtual ITavrixEditableObject* GetItemObject(uint32_t item) const = 0;
  // The children of an item (of the top level for 0), in order.
  virtual std::vector<uint32_t> GetChildItems(uint32_t item) const = 0;
  virtual bool IsScrolledHorizontally() const = 0;
  virtual void ScrollPageLeft() = 0;

  // Where InsertItem puts the new item among `count` siblings, given the
  // place of `after` among them (-1 when it is none of them).
  static int InsertPosition(int afterIndex, int count, bool last) {
    return afterIndex >= 0 ? afterIndex + 1 : last ? count : 0;
  }
};
