// A set of the open game's roles: for each interface through which a layer
// asks the open game, the object that answers (not owned). The engine and the
// sport add their own interfaces; the set knows them only by type.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

class CTavrixOpenGameRoles {
 public:
  // Gives the object each of the roles, in place of whatever played them;
  // a null object takes them away.
  template <class... Roles, class Game>
  CTavrixOpenGameRoles& Add(Game* game) {
    (Put(typeid(Roles), static_cast<Roles*>(game)), ...);
    return *this;
  }
  // Gives every role of the other set (a null object too) to the object
  // that plays it there.
  CTavrixOpenGameRoles& AddAll(const CTavrixOpenGameRoles& other);
  // The object playing the role, null when none does.
  template <class Role>
  Role* Find() const {
    return static_cast<Role*>(Lookup(typeid(Role)));
  }

 private:
  void Put(const std::type_info& role, void* player);
  void* Lookup(const std::type_info& role) const;

  std::vector<std::pair<const std::type_info*, void*>> m_roles;
};
