#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"

#include <utility>

#include "engine/foundation/opengame/OpenGameRolesClient.h"

CScopedOpenGameRoles::CScopedOpenGameRoles(const CTavrixOpenGameRoles& roles)
    : m_previous(GTavrixOpenGameRoles::Install(GTavrixOpenGameRoles::GetInstalled().AddAll(roles))) {}

CScopedOpenGameRoles::~CScopedOpenGameRoles() { GTavrixOpenGameRoles::Install(std::move(m_previous)); }
