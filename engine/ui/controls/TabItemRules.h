// Which items of a tab control are disabled, and where a selection lands when
// it meets one: disabled items are skipped by the keyboard and by moves
// between neighbours. Items are counted from 0; indexes are not adjusted when
// tabs are inserted or removed.
#pragma once

#include <cstdint>
#include <vector>

class CTavrixTabItemRules {
 public:
  // FALSE for an item out of range or disabled (with its place in the
  // disabled list, when asked); TRUE otherwise.
  int IsItemEnabled(int item, int count, int* position = nullptr) const;
  void Enable(int item);
  void Disable(int item);

  // The first enabled item from start onwards (wrapping to 0) or backwards
  // (wrapping to the last); -1 when none.
  int FindNextEnabled(int start, bool forward, int count) const;

  // Where a request to select `item` lands while `current` is selected: the
  // item when enabled; for a disabled item met by a move between neighbours
  // (including the wrap between last and first) the next enabled item in the
  // move's direction; -1 when refused.
  int SelectTarget(int item, int current, int count) const;

  // The item an arrow key asks for: the previous one (the last from the first
  // or from none), or the next one (the first after the last).
  static int KeyTarget(int current, bool forward, int count);

 private:
  std::vector<uint32_t> m_dwaDisabled;  // in the order of disabling
};
