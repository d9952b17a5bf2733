// Creating a component's object by its ProgID, as an installed in-process
// server is created: from a class registered in this process (tests
// register theirs), else from the registration file, which names for each
// ProgID a shared library with one entry point, VxComCreateObject. Nothing
// registered for the ProgID gives REGDB_E_CLASSNOTREG.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/Unknown.h"

// The entry point of a component library: a new object of the ProgID with
// one reference in *out, or a failure code (REGDB_E_CLASSNOTREG for a ProgID
// it does not make).
extern "C" {
using VxComCreateObjectFn = platform::HRESULT (*)(const char* progId, platform::IUnknown** out);
}

namespace platform {

inline constexpr const char* kComEntryPoint = "VxComCreateObject";

// A new object with one reference, or null.
using ComFactory = std::function<IUnknown*()>;

// Registers (or, with an empty factory, removes) a class of this process.
void CoRegisterClass(const std::string& progId, ComFactory factory);
// The registration file: lines "ProgID=library path"; blank lines and lines
// starting with '#' or ';' are skipped. Empty: none.
void CoSetRegistrationFile(const std::filesystem::path& file);
std::filesystem::path CoGetRegistrationFile();
// Adds or replaces the ProgID's line, writing the file atomically: S_OK or
// STG_E_WRITEFAULT.
HRESULT CoRegisterLibrary(const std::filesystem::path& file, const std::string& progId,
                          const std::filesystem::path& library);

// The object's interface `name` with one reference in *out: S_OK;
// E_POINTER without out; REGDB_E_CLASSNOTREG when nothing is registered;
// CO_E_DLLNOTFOUND when the library does not load; CO_E_ERRORINDLL without
// its entry point; the object's own code when it is not made or lacks the
// interface (the object then released).
HRESULT CoCreateInstance(const std::string& progId, std::string_view name, void** out);

template <typename T>
HRESULT CoCreateInstance(const std::string& progId, CComPtr<T>& object) {
  void* out = nullptr;
  const HRESULT result = CoCreateInstance(progId, T::kName, &out);
  object = CComPtr<T>::Attach(static_cast<T*>(out));
  return result;
}

}  // namespace platform
