// The one install point of the open game's roles. The program installs the
// set once, at start; a test installs what it needs through the scoped
// restore of testing/. Every role interface answers through Get: the
// installed object, or the interface's stand-in for "no open game" when the
// installed set has none in that role.
#pragma once

#include "engine/foundation/opengame/OpenGameRoles.h"

class GTavrixOpenGameRoles {
 public:
  // Installs the set and returns the set it replaces.
  static CTavrixOpenGameRoles Install(CTavrixOpenGameRoles roles);
  static const CTavrixOpenGameRoles& Installed();

  // The installed object playing the role, else `noOpenGame`.
  template <class Role>
  static Role& Get(Role& noOpenGame) {
    Role* installed = Installed().Find<Role>();
    return installed ? *installed : noOpenGame;
  }
};
