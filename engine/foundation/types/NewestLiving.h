// The living instances of a class that registers its newest one: an instance
// is added when made and removed when it goes, and the newest still living
// takes the registration back. The list is never destroyed, so an instance
// may outlive the program's other statics.
#pragma once

#include <vector>

template <typename T>
class TNewestLiving {
 public:
  static void Add(T* instance) { Living().push_back(instance); }
  // Removes the instance; the newest one still living, null when none is.
  static T* Remove(T* instance) {
    std::vector<T*>& living = Living();
    std::erase(living, instance);
    return living.empty() ? nullptr : living.back();
  }

 private:
  static std::vector<T*>& Living() {
    static auto* living = new std::vector<T*>;
    return *living;
  }
};
