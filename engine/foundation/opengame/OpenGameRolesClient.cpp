#include "engine/foundation/opengame/OpenGameRolesClient.h"

namespace {

// Never destroyed: documents and records may still ask while the process ends.
CTavrixOpenGameRoles& InstalledRoles() {
  static auto* roles = new CTavrixOpenGameRoles;
  return *roles;
}

}  // namespace

CTavrixOpenGameRoles GTavrixOpenGameRoles::Install(CTavrixOpenGameRoles roles) {
  std::swap(roles, InstalledRoles());
  return roles;
}

const CTavrixOpenGameRoles& GTavrixOpenGameRoles::Installed() { return InstalledRoles(); }
