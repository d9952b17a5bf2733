// Test fixtures of the bus between programs: a fresh message folder for one
// test, and a bus member that records what it receives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/WindowMessageBus.h"
#include "tests/support/TempFolder.h"

namespace platform {

// Points $XDG_RUNTIME_DIR at a fresh folder for the life of the object.
class ScopedMessageFolder : public testing_support::ScopedFolderVariable {
 public:
  ScopedMessageFolder() : ScopedFolderVariable("XDG_RUNTIME_DIR") {}
  // The bus's folder in it (made on first use).
  std::filesystem::path MessageFolder() const { return Path() / "tavrix-messages"; }
};

// A member of the bus that keeps, in order, the messages it receives.
class CRecordingBusMember {
 public:
  CRecordingBusMember();
  bool Join() { return m_bus.Join(); }
  void Leave() { m_bus.Leave(); }
  // The messages once `count` have arrived, or all after a generous wait.
  std::vector<SWindowMessage> Await(size_t count);
  // The messages that arrived before a marker this member sends itself
  // now: every message sent before the call is among them, so a test sees
  // that none came without waiting for one.
  std::vector<SWindowMessage> Settle();

 private:
  size_t Size();

  std::mutex m_mutex;
  std::vector<SWindowMessage> m_messages;
  intptr_t m_nMarkers = 0;  // markers received
  intptr_t m_nMarkersSent = 0;
  CWindowMessageBus m_bus;  // last: its reader stops before the list goes
};

}  // namespace platform
