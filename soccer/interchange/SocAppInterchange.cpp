// The application's file exports: each builds a soccer import/export file
// for the one call. Installed when this module is linked into a program.

#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocInterchange.h"

namespace {

class CVXSocAppInterchange : public IVXSocInterchange {
 public:
  int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixCompetitionFile(path.string(), compId, 1);
  }
  int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixPackedCompetitionFile(path.string(), compId, 1);
  }
};

CVXSocAppInterchange g_interchange;

const bool g_installed = [] {
  GVXSocInterchangeClient::Install(&g_interchange);
  return true;
}();

}  // namespace
