/*
 * Puts events behind shared handles; setting and resetting go through one checked cast, so a null,
 * closed or foreign handle changes nothing.
 */
#include "platform/sys/Event.h"

namespace platform {
namespace {

Event* AsEvent(const Handle& handle) {
  return IsValidHandle(handle) ? dynamic_cast<Event*>(handle.get()) : nullptr;
}

}  // namespace

Event::Event(bool manualReset, bool initialState)
    : m_manualReset(manualReset), m_signal(initialState) {}

// A successful acquire consumes the signal of an auto-reset event, while a manual-reset event
// stays set until Reset.
bool Event::TryAcquire() { return m_manualReset ? m_signal.IsSet() : m_signal.TestAndReset(); }

Handle CreateEvent(bool manualReset, bool initialState) {
  auto event = std::make_shared<Event>(manualReset, initialState);
  return event->WakeFd() >= 0 ? event : nullptr;
}

bool SetEvent(const Handle& event) {
  Event* target = AsEvent(event);
  if (target) target->Set();
  return target != nullptr;
}

bool ResetEvent(const Handle& event) {
  Event* target = AsEvent(event);
  if (target) target->Reset();
  return target != nullptr;
}

}  // namespace platform
