// The process's access to the live-entry mediator, which registers itself
// while it exists.
#pragma once

#include "engine/foundation/types/Installed.h"

class CTavrixPlaybyPlayMediator;

class GTavrixPlaybyPlayMediatorClient {
 public:
  GTavrixPlaybyPlayMediatorClient() = default;
  GTavrixPlaybyPlayMediatorClient(const GTavrixPlaybyPlayMediatorClient&) = default;
  GTavrixPlaybyPlayMediatorClient& operator=(const GTavrixPlaybyPlayMediatorClient&) = default;
  virtual ~GTavrixPlaybyPlayMediatorClient() = default;

  // The newest mediator living; null when none exists.
  static CTavrixPlaybyPlayMediator* GetMediator() { return TInstalled<CTavrixPlaybyPlayMediator>::Get(); }
};
