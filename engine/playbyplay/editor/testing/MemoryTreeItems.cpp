/*
 * Keeps a tree as a map from handle to item plus ordered lists of child handles, one inside each
 * item and one for the top level. Inserting and deleting change both the map and the parent's
 * list, which ChildrenOf supplies for either kind of parent. Dump walks the same lists and relies
 * on every listed handle being in the map. The selection is held as a handle and as a flag on the
 * item.
 */
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"

#include <algorithm>
#include <utility>

uint32_t CTavrixMemoryTreeItems::InsertItem(uint32_t parent, uint32_t after, bool last,
                                            const std::string& text,
                                            ITavrixEditableObject* object) {
  // An unknown parent must be refused here, since ChildrenOf would throw for it; no handle is used
  // up.
  if (parent && !Find(parent)) return 0;
  std::vector<uint32_t>& siblings = ChildrenOf(parent);
  // When `after` is 0 or sits under another parent the index becomes -1 and `last` decides. Among
  // 3 siblings the new item lands at 3 or 0, while behind the second one (index 1) it lands at 2.
  const auto found = after ? std::find(siblings.begin(), siblings.end(), after) : siblings.end();
  const int afterIndex = found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
  const uint32_t handle = m_nNext++;
  siblings.insert(siblings.begin() + InsertPosition(afterIndex, static_cast<int>(siblings.size()), last),
                  handle);
  Item& item = m_items[handle];
  item.parent = parent;
  item.text = text;
  item.object = object;
  return handle;
}

void CTavrixMemoryTreeItems::DeleteItem(uint32_t item) {
  auto found = m_items.find(item);
  if (found == m_items.end()) return;
  // Only the top of the deleted subtree needs unlinking; the lists naming its descendants vanish
  // with their own items.
  std::vector<uint32_t>& siblings = ChildrenOf(found->second.parent);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  std::vector<uint32_t> doomed{item};
  while (!doomed.empty()) {
    const uint32_t handle = doomed.back();
    doomed.pop_back();
    auto node = m_items.find(handle);
    // The children are copied to the stack before the erase below destroys their list.
    doomed.insert(doomed.end(), node->second.children.begin(), node->second.children.end());
    if (m_nSelected == handle) m_nSelected = 0;
    m_items.erase(node);
  }
}

void CTavrixMemoryTreeItems::DeleteAllItems() {
  // The handle counter keeps running, so an old handle cannot come to mean a new item.
  m_items.clear();
  m_topLevel.clear();
  m_nSelected = 0;
}

void CTavrixMemoryTreeItems::SetItemText(uint32_t item, const std::string& text) {
  auto found = m_items.find(item);
  if (found != m_items.end()) found->second.text = text;
}

void CTavrixMemoryTreeItems::SetItemBold(uint32_t item, bool bold) {
  auto found = m_items.find(item);
  if (found != m_items.end()) found->second.bold = bold;
}

void CTavrixMemoryTreeItems::SelectItem(uint32_t item) {
  // The old flag is cleared first, so 0 or an unknown handle leaves nothing selected.
  if (auto old = m_items.find(m_nSelected); old != m_items.end()) old->second.selected = false;
  auto found = m_items.find(item);
  m_nSelected = found == m_items.end() ? 0 : item;
  if (m_nSelected) found->second.selected = true;
}

void CTavrixMemoryTreeItems::EnsureVisible(uint32_t item) {
  if (Find(item)) m_nLastVisible = item;
}

ITavrixEditableObject* CTavrixMemoryTreeItems::GetItemObject(uint32_t item) const {
  const Item* found = Find(item);
  return found ? found->object : nullptr;
}

std::vector<uint32_t> CTavrixMemoryTreeItems::GetChildItems(uint32_t item) const {
  if (!item) return m_topLevel;
  const Item* found = Find(item);
  return found ? found->children : std::vector<uint32_t>{};
}

void CTavrixMemoryTreeItems::ScrollPageLeft() {
  ++m_nPageLeftScrolls;
  m_bScrolledHorizontally = false;
}

const CTavrixMemoryTreeItems::Item* CTavrixMemoryTreeItems::Find(uint32_t item) const {
  auto found = m_items.find(item);
  return found == m_items.end() ? nullptr : &found->second;
}

std::string CTavrixMemoryTreeItems::Dump() const {
  std::string text;
  // Depth-first with an explicit stack of (handle, depth), children in order.
  std::vector<std::pair<uint32_t, int>> pending;
  // Pushed in reverse because the stack pops its newest entry first: for A, B the push order is B,
  // A.
  for (auto it = m_topLevel.rbegin(); it != m_topLevel.rend(); ++it) pending.emplace_back(*it, 0);
  while (!pending.empty()) {
    const auto [handle, depth] = pending.back();
    pending.pop_back();
    const Item& item = m_items.at(handle);
    text += std::string(2 * depth, ' ') + item.text;
    if (item.bold) text += " [b]";
    if (item.selected) text += " [s]";
    text += "\n";
    for (auto it = item.children.rbegin(); it != item.children.rend(); ++it)
      pending.emplace_back(*it, depth + 1);
  }
  return text;
}

// A non-zero parent must exist, otherwise at() throws.
std::vector<uint32_t>& CTavrixMemoryTreeItems::ChildrenOf(uint32_t parent) {
  return parent ? m_items.at(parent).children : m_topLevel;
}
