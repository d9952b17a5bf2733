// The modal frame that shows a component's property pages, one tab each.
// The user interface installs the frame; without one nothing is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/com/Unknown.h"

namespace platform {

class IMainWindow;

// owner null: over the application's active window. OK applies every page;
// Cancel applies none. S_OK once the user closed the frame.
using PropertyFrameHost = std::function<HRESULT(IMainWindow* owner, int x, int y, const std::string& caption,
                                                IUnknown* object, const std::vector<std::string>& pages)>;

void SetPropertyFrameHost(PropertyFrameHost host);
// E_FAIL without a host.
HRESULT OleCreatePropertyFrame(IMainWindow* owner, int x, int y, const std::string& caption, IUnknown* object,
                               const std::vector<std::string>& pages);

}  // namespace platform
