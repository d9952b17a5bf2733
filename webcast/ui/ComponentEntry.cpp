// The entry point of libqelwebcast: the component and its pages by ProgID.
#include "platform/com/ComCreate.h"
#include "webcast/component/WebCastComponent.h"
#include "webcast/ui/WebCastPages.h"

extern "C" __attribute__((visibility("default"))) platform::HRESULT VxComCreateObject(const char* progId,
                                                                                      platform::IUnknown** out) {
  // Both pointers are checked first because std::string cannot be built from null. After that,
  // *out stays null unless a ProgID matches.
  if (!progId || !out) return platform::E_POINTER;
  *out = nullptr;
  const std::string id = progId;
  if (id == CTavrixWebCastComponent::kProgId)
    *out = static_cast<ITavrixWebCast*>(new CTavrixWebCastComponent);
  else
    *out = CreateWebCastPage(id);
  // A null from CreateWebCastPage, meaning neither the component nor a page matched, becomes
  // REGDB_E_CLASSNOTREG.
  return *out ? platform::S_OK : platform::REGDB_E_CLASSNOTREG;
}
