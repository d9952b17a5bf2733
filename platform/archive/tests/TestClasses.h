// Small persistent classes for the archive tests.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/archive/Archive.h"

namespace platform::testing {

// A versionable class with two fields; remembers the schema it was read with.
class CTestPoint : public CObject {
  VX_DECLARE_SERIAL(CTestPoint)
 public:
  CTestPoint() = default;
  CTestPoint(int32_t x, int32_t y) : m_x(x), m_y(y) {}
  void Serialize(CArchive& archive) override;
  int32_t m_x = 0, m_y = 0;
  uint32_t m_loadedSchema = 0;
};

// A class whose schema must match exactly.
class CTestFixed : public CObject {
  VX_DECLARE_SERIAL(CTestFixed)
 public:
  void Serialize(CArchive& archive) override;
  uint16_t m_value = 0;
};

// A class that owns one nested object of its own kind.
class CTestNode : public CObject {
  VX_DECLARE_SERIAL(CTestNode)
 public:
  void Serialize(CArchive& archive) override;
  std::unique_ptr<CTestNode> m_child;
};

// A class that can be referenced but never made.
class CTestAbstract : public CObject {
  VX_DECLARE_SERIAL(CTestAbstract)
 public:
  virtual void Pure() = 0;
};

}  // namespace platform::testing
