// Gives the installed set of the open game's roles the roles of another set
// for a test's lifetime, and then puts back the set it replaced: test doubles
// stack, each in its own roles. A role given a null object has no player: it
// answers as "no open game".
#pragma once

#include "engine/foundation/opengame/OpenGameRoles.h"

class CScopedOpenGameRoles {
 public:
  explicit CScopedOpenGameRoles(const CTavrixOpenGameRoles& roles = {});
  ~CScopedOpenGameRoles();
  CScopedOpenGameRoles(const CScopedOpenGameRoles&) = delete;
  CScopedOpenGameRoles& operator=(const CScopedOpenGameRoles&) = delete;

 private:
  CTavrixOpenGameRoles m_previous;
};
