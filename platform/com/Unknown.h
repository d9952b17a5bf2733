// The component model's base: result codes, the reference-counted interface
// every component interface derives from, and the pointer that holds one
// reference. Interfaces are asked for by their name.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/sys/HResult.h"

namespace platform {

inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9);
inline constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8);
inline constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002);
inline constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005);
inline constexpr HRESULT STG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001D);
inline constexpr HRESULT STG_E_SHAREVIOLATION = static_cast<HRESULT>(0x80030020);
inline constexpr HRESULT STG_E_INVALIDFLAG = static_cast<HRESULT>(0x800300FF);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = static_cast<HRESULT>(0x80030109);

inline bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline bool FAILED(HRESULT result) { return result < 0; }

class IUnknown {
 public:
  static constexpr std::string_view kName = "IUnknown";
  // One more reference for the caller in *out: S_OK, or E_NOINTERFACE (null).
  virtual HRESULT QueryInterface(std::string_view name, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  // Deletes the object with its last reference.
  virtual uint32_t Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

// The reference count of an implementation; derive with the interfaces.
class CRefCounted {
 public:
  virtual ~CRefCounted() = default;

 protected:
  uint32_t AddReference() { return ++m_nReferences; }
  uint32_t ReleaseReference() {
    const uint32_t left = --m_nReferences;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<uint32_t> m_nReferences{1};  // the creator's
};

// Holds one reference to an interface.
template <typename T>
class CComPtr {
 public:
  CComPtr() = default;
  // Takes over the reference the caller holds.
  static CComPtr Attach(T* pointer) {
    CComPtr held;
    held.m_p = pointer;
    return held;
  }
  CComPtr(const CComPtr& other) : m_p(other.m_p) {
    if (m_p) m_p->AddRef();
  }
  CComPtr(CComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  CComPtr& operator=(CComPtr other) {
    std::swap(m_p, other.m_p);
    return *this;
  }
  ~CComPtr() { Reset(); }

  void Reset() {
    if (T* held = std::exchange(m_p, nullptr)) held->Release();
  }
  T* Get() const { return m_p; }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  // For an out argument: the old reference released first.
  T** Receive() {
    Reset();
    return &m_p;
  }
  // The same object's interface U: an empty pointer when it has none.
  template <typename U>
  CComPtr<U> As() const {
    void* out = nullptr;
    if (!m_p || FAILED(m_p->QueryInterface(U::kName, &out))) return {};
    return CComPtr<U>::Attach(static_cast<U*>(out));
  }

 private:
  T* m_p = nullptr;
};

}  // namespace platform
