// Run-time class descriptions of persistent objects: the class name and schema
// that an archive writes before an object, the base class for kind-of tests,
// and the factory that makes an empty object when an archive is read. Every
// serialisable class declares one with VX_DECLARE_SERIAL and defines it with
// VX_IMPLEMENT_SERIAL; the definition registers the class under its name.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform {

class CObject;

// Set in a class's schema when the loader accepts any stored schema number and
// branches on it (the archive hands the stored number to GetObjectSchema).
inline constexpr uint32_t VERSIONABLE_SCHEMA = 0x80000000u;
// The schema of a class that cannot be written to an archive.
inline constexpr uint32_t kNoSchema = 0xFFFFu;

struct CRuntimeClass {
  using Factory = CObject* (*)();

  // Registers the class under its name, so an archive can find it.
  CRuntimeClass(const char* className, uint32_t schema, const CRuntimeClass* baseClass,
                Factory factory);
  CRuntimeClass(const CRuntimeClass&) = delete;
  CRuntimeClass& operator=(const CRuntimeClass&) = delete;

  // A new empty object, or null for a class that cannot be made (abstract).
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* baseClass) const;
  // The registered class of that name, or null.
  static const CRuntimeClass* FromName(std::string_view className);

  // The factory of a class: null when it is abstract or has no default constructor.
  template <class T>
  static constexpr Factory FactoryOf() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
      return nullptr;
    else
      return []() -> CObject* { return new T; };
  }

  const char* m_lpszClassName;
  uint32_t m_wSchema;  // with VERSIONABLE_SCHEMA when the class is versionable
  const CRuntimeClass* m_pBaseClass;
  Factory m_pfnCreateObject;
};

}  // namespace platform

// In the class body: the class's run-time class and its GetRuntimeClass.
#define VX_DECLARE_SERIAL(class_name)                    \
 public:                                                 \
  static const ::platform::CRuntimeClass s_runtimeClass; \
  const ::platform::CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

// In the source file: defines and registers the run-time class. The class
// name is written to archives; the base may be named with its namespace.
#define VX_IMPLEMENT_SERIAL(class_name, base_class_name, schema) \
  const ::platform::CRuntimeClass class_name::s_runtimeClass(    \
      #class_name, schema, &base_class_name::s_runtimeClass,     \
      ::platform::CRuntimeClass::FactoryOf<class_name>())

#define VX_RUNTIME_CLASS(class_name) (&class_name::s_runtimeClass)
