/*
 * Keeps the run-time classes in a map by name, which their constructors fill, and follows
 * base-class links for kind-of tests.
 */
#include "platform/archive/RuntimeClass.h"

#include <map>
#include <string>

namespace platform {

namespace {

// Filled during static initialisation, read-only afterwards.
std::map<std::string, const CRuntimeClass*, std::less<>>& Registry() {
  // Built on first use, so a class defined in another source file can register whatever the order
  // of static initialisation.
  static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
  return registry;
}

}  // namespace

CRuntimeClass::CRuntimeClass(const char* className, uint32_t schema, const CRuntimeClass* baseClass,
                             Factory factory)
    : m_lpszClassName(className),
      m_wSchema(schema),
      m_pBaseClass(baseClass),
      m_pfnCreateObject(factory) {
  // The map keeps the address, not a copy, and a second class of the same name leaves the first
  // entry standing.
  Registry().emplace(className, this);
}

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == baseClass) return true;
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className) {
  auto found = Registry().find(className);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace platform
