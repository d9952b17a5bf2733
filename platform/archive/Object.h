// The base of every persistent object: its run-time class and the virtual
// Serialize through which it writes itself to an archive and reads itself back.
#pragma once

#include "platform/archive/RuntimeClass.h"

namespace platform {

class CArchive;

class CObject {
 public:
  static const CRuntimeClass s_runtimeClass;

  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const { return &s_runtimeClass; }
  // Writes the object's fields when the archive is storing, reads them when loading.
  virtual void Serialize(CArchive& archive);

  bool IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
  }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

}  // namespace platform
