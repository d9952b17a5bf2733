// A tree control kept in memory, for the tests of the play-by-play editor
// and of the modules built on it: handles count up from 1 and are never
// reused; every item keeps its parent, place, text, node, bold and selected
// states, and the whole tree reads back as text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/playbyplay/editor/TreeItems.h"

class CTavrixMemoryTreeItems : public ITavrixTreeItems {
 public:
  struct Item {
    uint32_t parent = 0;
    std::string text;
    ITavrixEditableObject* object = nullptr;
    std::vector<uint32_t> children;
    bool bold = false;
    bool selected = false;
  };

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
  bool IsScrolledHorizontally() const override { return m_bScrolledHorizontally; }
  void ScrollPageLeft() override;

  // The item of a handle; null when there is none.
  const Item* Find(uint32_t item) const;
  uint32_t GetSelectedItem() const { return m_nSelected; }
  size_t GetCount() const { return m_items.size(); }
  // One line per item in tree order, two blanks of indent per level, the
  // text followed by " [b]" when bold and " [s]" when selected.
  std::string Dump() const;

  bool m_bScrolledHorizontally = false;
  int m_nPageLeftScrolls = 0;
  uint32_t m_nLastVisible = 0;  // the item last scrolled into view

 private:
  std::vector<uint32_t>& ChildrenOf(uint32_t parent);

  std::map<uint32_t, Item> m_items;
  std::vector<uint32_t> m_topLevel;
  uint32_t m_nNext = 1;
  uint32_t m_nSelected = 0;
};
