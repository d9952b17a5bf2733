/*
 * Keeps a list of disabled tab indexes and works out from it where a selection lands. KeyTarget
 * only names the neighbour asked for; SelectTarget then accepts it or passes it to
 * FindNextEnabled. The item count comes from the caller on each call.
 */
#include "engine/ui/controls/TabItemRules.h"

#include <algorithm>
#include <cstdlib>

// The position is written only for a disabled item in range.
int CTavrixTabItemRules::IsItemEnabled(int item, int count, int* position) const {
  if (item < 0 || item >= count) return 0;
  auto found = std::find(m_dwaDisabled.begin(), m_dwaDisabled.end(), static_cast<uint32_t>(item));
  if (found == m_dwaDisabled.end()) return 1;
  if (position) *position = static_cast<int>(found - m_dwaDisabled.begin());
  return 0;
}

void CTavrixTabItemRules::Enable(int item) {
  std::erase(m_dwaDisabled, static_cast<uint32_t>(item));
}

void CTavrixTabItemRules::Disable(int item) {
  if (std::find(m_dwaDisabled.begin(), m_dwaDisabled.end(), static_cast<uint32_t>(item)) == m_dwaDisabled.end())
    m_dwaDisabled.push_back(static_cast<uint32_t>(item));
}

int CTavrixTabItemRules::FindNextEnabled(int start, bool forward, int count) const {
  // At most count steps, so the search ends even when all items are disabled.
  for (int step = 0; step < count; ++step) {
    // Backwards from 0 with 4 items, -1 % 4 is -1, and adding count gives 3.
    const int item = forward ? (start + step) % count : ((start - step) % count + count) % count;
    if (IsItemEnabled(item, count)) return item;
  }
  return -1;
}

int CTavrixTabItemRules::SelectTarget(int item, int current, int count) const {
  if (item < 0 || item >= count) return -1;
  if (IsItemEnabled(item, count)) return item;
  const int distance = std::abs(item - current);
  if (distance != 1 && distance != item && distance != current) return -1;
  // A jump down by more than one, as from 3 to 0, is the wrap and counts as forward.
  const bool forward = item - current == 1 || item - current < -1;
  return FindNextEnabled(item, forward, count);
}

int CTavrixTabItemRules::KeyTarget(int current, bool forward, int count) {
  if (forward) return current + 1 >= count ? 0 : current + 1;
  return current <= 0 ? count - 1 : current - 1;
}
