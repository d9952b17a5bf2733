// The running application, on which the engine asks its sport hooks. Every
// application registers itself while it exists; with none registered the hooks
// are not asked, which is what the engine's own hooks amount to.
#pragma once

#include "engine/foundation/types/Installed.h"

class CTavrixApp;

class GTavrixAppClient {
 public:
  using Registration = TInstalled<CTavrixApp>::CRegistration;
  static CTavrixApp* GetApp() { return TInstalled<CTavrixApp>::Get(); }
  // Serves the application until the registration ends (each application
  // installs itself; a test installs the one it drives).
  [[nodiscard]] static Registration Install(CTavrixApp* app) { return TInstalled<CTavrixApp>::Install(app); }
};
