// One install point: the object that serves a role for the process (the
// application, the record factory, the play entry bar...). Installing hands
// back a registration; the object is served while its registration lives
// and no later one does, and when a registration ends the newest one still
// living serves again (none: null). So an object never stays installed after
// it goes, and no site compares and clears by hand. `Tag` tells apart two
// install points of one type. Install points belong to the user-interface
// thread, as the engine objects they serve.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

template <typename T, typename Tag = T>
class TInstalled {
 public:
  class CRegistration {
   public:
    CRegistration() = default;
    CRegistration(CRegistration&& other) noexcept : m_nId(std::exchange(other.m_nId, 0)) {}
    CRegistration& operator=(CRegistration&& other) noexcept {
      if (this != &other) {
        Reset();
        m_nId = std::exchange(other.m_nId, 0);
      }
      return *this;
    }
    CRegistration(const CRegistration&) = delete;
    CRegistration& operator=(const CRegistration&) = delete;
    ~CRegistration() { Reset(); }

    // Ends the registration now.
    void Reset() {
      if (m_nId) std::erase_if(Entries(), [this](const Entry& entry) { return entry.first == m_nId; });
      m_nId = 0;
    }
    bool IsActive() const { return m_nId != 0; }

   private:
    friend class TInstalled;
    explicit CRegistration(uint64_t id) : m_nId(id) {}
    uint64_t m_nId = 0;
  };

  // Serves `object` (null: none) until the registration ends or a newer one is made.
  [[nodiscard]] static CRegistration Install(T* object) {
    static uint64_t s_nLast = 0;
    Entries().emplace_back(++s_nLast, object);
    return CRegistration(s_nLast);
  }
  // The object of the newest living registration; null when none lives.
  static T* Get() { return Entries().empty() ? nullptr : Entries().back().second; }

 private:
  using Entry = std::pair<uint64_t, T*>;
  // Never destroyed: a registration may end after the program's other statics.
  static std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
  }
};
