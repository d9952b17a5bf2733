/*
 * Creates component objects by ProgID, from a table of factories in this process or from a library
 * named in a registration file. One mutex guards both the table and the file's path; the file
 * itself is read afresh for each lookup that needs it. Whichever way the object is made, it is
 * then asked for the wanted interface, and the creator's reference is dropped.
 */
#include "platform/com/ComCreate.h"

#include <dlfcn.h>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/archive/AtomicFile.h"

namespace platform {

namespace {

struct SRegistry {
  std::mutex m_mutex;
  std::map<std::string, ComFactory> m_classes;
  std::filesystem::path m_file;
};

SRegistry& Registry() {
  static SRegistry registry;
  return registry;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The file's lines, and the library of the ProgID when it names one.
std::optional<std::filesystem::path> ReadRegistration(const std::filesystem::path& file,
                                                      const std::string& progId,
                                                      std::vector<std::string>* lines = nullptr) {
  std::optional<std::filesystem::path> library;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::string text = Trimmed(line);
    const size_t equals = text.find('=');
    const bool entry = !text.empty() && text[0] != '#' && text[0] != ';' && equals != std::string::npos;
    const bool ours = entry && Trimmed(text.substr(0, equals)) == progId;
    // The first '=' splits the line, so "A.B = /x/y=z.so" gives "A.B" and "/x/y=z.so". When a
    // ProgID has several lines the last one wins.
    if (ours) library = Trimmed(text.substr(equals + 1));
    // Comments, blank lines and other entries are kept untrimmed, so rewriting the file preserves
    // them.
    if (lines && !ours) lines->push_back(line);
  }
  return library;
}

HRESULT CreateFromLibrary(const std::filesystem::path& library, const std::string& progId, IUnknown** out) {
  // Kept loaded for the process's life: its objects may outlive any holder.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return CO_E_DLLNOTFOUND;
  const auto create = reinterpret_cast<VxComCreateObjectFn>(dlsym(handle, kComEntryPoint));
  if (!create) return CO_E_ERRORINDLL;
  return create(progId.c_str(), out);
}

}  // namespace

void CoRegisterClass(const std::string& progId, ComFactory factory) {
  SRegistry& registry = Registry();
  std::lock_guard lock(registry.m_mutex);
  if (factory) {
    registry.m_classes[progId] = std::move(factory);
  } else {
    registry.m_classes.erase(progId);
  }
}

void CoSetRegistrationFile(const std::filesystem::path& file) {
  SRegistry& registry = Registry();
  std::lock_guard lock(registry.m_mutex);
  registry.m_file = file;
}

std::filesystem::path CoGetRegistrationFile() {
  SRegistry& registry = Registry();
  std::lock_guard lock(registry.m_mutex);
  return registry.m_file;
}

// Drops all old lines of the ProgID and appends the new one at the end. A file that can't be
// opened yields no lines, so the new text then holds just this entry.
HRESULT CoRegisterLibrary(const std::filesystem::path& file, const std::string& progId,
                          const std::filesystem::path& library) {
  std::vector<std::string> lines;
  ReadRegistration(file, progId, &lines);
  lines.push_back(progId + "=" + library.string());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  try {
    ReplaceFileBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
  } catch (...) {
    return STG_E_WRITEFAULT;
  }
  return S_OK;
}

HRESULT CoCreateInstance(const std::string& progId, std::string_view name, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ComFactory factory;
  std::filesystem::path file;
  {
    // The factory is copied out and called after the lock is released: it may then register or
    // create classes itself without deadlocking on the mutex.
    SRegistry& registry = Registry();
    std::lock_guard lock(registry.m_mutex);
    const auto found = registry.m_classes.find(progId);
    if (found != registry.m_classes.end()) factory = found->second;
    file = registry.m_file;
  }
  IUnknown* object = nullptr;
  if (factory) {
    object = factory();
    if (!object) return E_OUTOFMEMORY;
  } else {
    const std::optional<std::filesystem::path> library =
        file.empty() ? std::nullopt : ReadRegistration(file, progId);
    // An entry with nothing after '=' gives an empty path rather than no value, and counts as
    // unregistered too.
    if (!library || library->empty()) return REGDB_E_CLASSNOTREG;
    const HRESULT made = CreateFromLibrary(*library, progId, &object);
    if (FAILED(made)) return made;
    if (!object) return E_OUTOFMEMORY;
  }
  // On success QueryInterface adds the caller's reference, so Release leaves exactly one. On
  // failure Release gives up the only reference taken here.
  const HRESULT result = object->QueryInterface(name, out);
  object->Release();
  return result;
}

}  // namespace platform
