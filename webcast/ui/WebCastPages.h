// The webcast component's four property pages: Upload, Publishing, Outputs
// and Log. Each edits its part of the component's settings and writes it
// back on Apply.
#pragma once

#include <string>

#include "platform/com/Unknown.h"

// A new page of that ProgID with one reference; null for another ProgID.
platform::IUnknown* CreateWebCastPage(const std::string& progId);
