/*
 * Keeps the roles in a plain list with at most one entry per type, searched from the front.
 */
#include "engine/foundation/opengame/OpenGameRoles.h"

#include <algorithm>

void CTavrixOpenGameRoles::Put(const std::type_info& role, void* player) {
  // Compares the type_info objects, not their addresses, since one type may have several.
  auto found = std::find_if(m_roles.begin(), m_roles.end(), [&](const auto& entry) { return *entry.first == role; });
  if (found != m_roles.end())
    found->second = player;
  else
    m_roles.emplace_back(&role, player);
}

void* CTavrixOpenGameRoles::Lookup(const std::type_info& role) const {
  for (const auto& [type, player] : m_roles)
    if (*type == role) return player;
  return nullptr;
}

CTavrixOpenGameRoles& CTavrixOpenGameRoles::AddAll(const CTavrixOpenGameRoles& other) {
  for (const auto& [role, player] : other.m_roles) Put(*role, player);
  return *this;
}
