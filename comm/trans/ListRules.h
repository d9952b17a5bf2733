// The index rules the transaction model's lists share: a negative index
// appends, one inside the list inserts before that element, any other is
// refused.
#pragma once

#include <vector>

namespace comm_trans {

template <class T>
bool InList(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The element's position, or -1 when the index is refused.
template <class T>
int InsertAt(std::vector<T>& list, int index, T value) {
  if (index < 0) {
    list.push_back(std::move(value));
    return static_cast<int>(list.size()) - 1;
  }
  if (!InList(list, index)) return -1;
  list.insert(list.begin() + index, std::move(value));
  return index;
}

}  // namespace comm_trans
