// The indexes a storing archive has given its classes and objects, by
// address: an open-addressing table in one array, so that a save of a
// large tree makes no allocation per object and frees none. The addresses
// are also kept in the order they were added, so that the table can be cut
// back to what it held at an earlier point of the save.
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
    for (size_t slot = Home(key);; slot = Next(slot)) {
      if (m_slots[slot].key == key) return m_slots[slot].index;
      if (!m_slots[slot].key) return 0;
    }
  }
  // Gives the address, which has none yet, the index (not 0). Indexes are
  // given in rising order.
  void Add(const void* key, uint32_t index) {
    if ((m_added.size() + 1) * 2 > m_slots.size()) Grow();
    Place(key, index);
    m_added.push_back(Slot{key, index});
  }
  // Forgets every address given an index of `index` or above.
  void ForgetFrom(uint32_t index) {
    while (!m_added.empty() && m_added.back().index >= index) {
      Erase(m_added.back().key);
      m_added.pop_back();
    }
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
  size_t Next(size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
  void Place(const void* key, uint32_t index) {
    size_t slot = Home(key);
    while (m_slots[slot].key) slot = Next(slot);
    m_slots[slot] = Slot{key, index};
  }
  // Empties the key's slot and moves back the keys of its run that could
  // not be found past the hole, so that no look-up stops short.
  void Erase(const void* key) {
    size_t hole = Home(key);
    while (m_slots[hole].key != key) hole = Next(hole);
    for (size_t slot = Next(hole); m_slots[slot].key; slot = Next(slot)) {
      const size_t home = Home(m_slots[slot].key);
      // The key stays when its home lies cyclically in (hole, slot].
      const bool stays = hole < slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
      if (stays) continue;
      m_slots[hole] = m_slots[slot];
      hole = slot;
    }
    m_slots[hole] = Slot{};
  }
  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old)
      if (slot.key) Place(slot.key, slot.index);
  }

  std::vector<Slot> m_slots;  // a power of two long, at most half full
  std::vector<Slot> m_added;  // in the order added, so by rising index
};

}  // namespace platform
