// Access to the play entry bar, which registers itself here.
#pragma once

#include "engine/foundation/types/Installed.h"

class ITavrixPlayEntryBar;

class GTavrixPlayDialogClient {
 public:
  using Registration = TInstalled<ITavrixPlayEntryBar>::CRegistration;
  virtual ~GTavrixPlayDialogClient() = default;
  static ITavrixPlayEntryBar* GetDialog() { return TInstalled<ITavrixPlayEntryBar>::Get(); }
  // Serves the bar (null: none) until the registration ends.
  [[nodiscard]] static Registration Install(ITavrixPlayEntryBar* dialog) {
    return TInstalled<ITavrixPlayEntryBar>::Install(dialog);
  }
};
