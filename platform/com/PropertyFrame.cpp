/*
 * Forwards requests for a property frame to one process-wide host function, empty until set.
 * Setting an empty host removes it, and requests fail again.
 */
#include "platform/com/PropertyFrame.h"

#include <utility>

namespace platform {

namespace {
PropertyFrameHost& Host() {
  static PropertyFrameHost host;
  return host;
}
}  // namespace

void SetPropertyFrameHost(PropertyFrameHost host) { Host() = std::move(host); }

HRESULT OleCreatePropertyFrame(IMainWindow* owner, int x, int y, const std::string& caption, IUnknown* object,
                               const std::vector<std::string>& pages) {
  if (!Host()) return E_FAIL;
  return Host()(owner, x, y, caption, object, pages);
}

}  // namespace platform
