// The application's file exports and imports, which live with the soccer
// import/export file above this module: that module installs its
// implementation when it is linked in, and the application's hooks answer 0
// while none is installed.
#pragma once

#include <filesystem>

#include "engine/foundation/types/CompID.h"

class IVXSocInterchange {
 public:
  virtual ~IVXSocInterchange() = default;

  virtual int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) = 0;
  virtual int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) = 0;
};

class GVXSocInterchangeClient {
 public:
  // Null while none is installed.
  static IVXSocInterchange* Get() { return m_pInterchange; }
  static void Install(IVXSocInterchange* interchange) { m_pInterchange = interchange; }

 private:
  static inline IVXSocInterchange* m_pInterchange = nullptr;  // not owned
};
