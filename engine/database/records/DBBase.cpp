/*
 * Enables the change broadcast with the first record object and posts changes to the main window.
 */
#include "engine/database/records/DBBase.h"

#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"

ITavrixDBBase::ITavrixDBBase() { RegisterBroadcast(); }

ITavrixDBBase::ITavrixDBBase(const ITavrixDBBase&) { RegisterBroadcast(); }

void ITavrixDBBase::RegisterBroadcast() {
  // While the number is 0, each newly built or copied record tries again.
  if (m_uBroadcastMessage == 0) {
    m_uBroadcastMessage = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_UPDATE_MESSAGE");
  }
}

int ITavrixDBBase::PostChange(uint32_t lParam) const {
  if (m_uBroadcastMessage == 0) return 0;
  // Silenced changes count as success.
  if (m_bRebuilding || m_bPaused) return 1;
  return platform::PostToMainWindow(kChangeMessage, GetChangeMessage(), static_cast<intptr_t>(lParam)) ? 1 : 0;
}
