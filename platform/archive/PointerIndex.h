// The indexes a storing archive has given its classes and objects, by
// address: an open-addressing table in one array, so that a save of a
// large tree makes no allocation per object and frees none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class PointerIndex {
 public:
  // The index of the address, or 0 when it has none (0 is never given).
  uint32_t Find(const void* key) const {
    if (m_slots.empty()) return 0;
    for (size_t slot = Home(key);; slot = (slot + 1) & (m_slots.size() - 1)) {
      if (m_slots[slot].key == key) return m_slots[slot].index;
      if (!m_slots[slot].key) return 0;
    }
  }
  // Gives the address, which has none yet, the index (not 0).
  void Add(const void* key, uint32_t index) {
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    Place(key, index);
    ++m_count;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    uint32_t index = 0;
  };

  size_t Home(const void* key) const {
    // Fibonacci hashing of the address: objects lie at regular distances.
    const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> 32) & (m_slots.size() - 1);
  }
  void Place(const void* key, uint32_t index) {
    size_t slot = Home(key);
    while (m_slots[slot].key) slot = (slot + 1) & (m_slots.size() - 1);
    m_slots[slot] = Slot{key, index};
  }
  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old)
      if (slot.key) Place(slot.key, slot.index);
  }

  std::vector<Slot> m_slots;  // a power of two long, at most half full
  size_t m_count = 0;
};

}  // namespace platform
