/*
 * Builds the stacked set on a local copy of the installed one, so roles the given set does not
 * name stay in force.
 */
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"

#include <utility>

#include "engine/foundation/opengame/OpenGameRolesClient.h"

CScopedOpenGameRoles::CScopedOpenGameRoles(const CTavrixOpenGameRoles& roles) {
  CTavrixOpenGameRoles stacked = GTavrixOpenGameRoles::Installed();
  m_previous = GTavrixOpenGameRoles::Install(std::move(stacked.AddAll(roles)));
}

CScopedOpenGameRoles::~CScopedOpenGameRoles() { GTavrixOpenGameRoles::Install(std::move(m_previous)); }
