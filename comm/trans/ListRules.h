// The index rules the transaction model's lists share: a negative index
// appends, one inside the list inserts before that element, any other is
// refused; reading, replacing and removing take indexes inside the list.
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

// Reading, replacing and removing an element: false outside the list.
template <class T, class U>
bool GetAt(const std::vector<T>& list, int index, U& value) {
  if (!InList(list, index)) return false;
  value = list[static_cast<size_t>(index)];
  return true;
}

template <class T, class U>
bool SetAt(std::vector<T>& list, int index, const U& value) {
  if (!InList(list, index)) return false;
  list[static_cast<size_t>(index)] = value;
  return true;
}

template <class T>
bool RemoveAt(std::vector<T>& list, int index) {
  if (!InList(list, index)) return false;
  list.erase(list.begin() + index);
  return true;
}

}  // namespace comm_trans
