/*
 * Calls through one shared pointer, tested first because it starts out null.
 */
#include "engine/foundation/app/NotAvailable.h"

#include "platform/ui/Prompt.h"

int GTavrixNotAvailable::Show(const std::string& name, platform::IMainWindow* parent) {
  return s_pfnShower ? s_pfnShower(name, parent) : platform::IDCANCEL;
}
