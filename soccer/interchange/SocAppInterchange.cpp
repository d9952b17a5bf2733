// The application's file exports and imports: each builds a soccer import/export file
// for the one call. Installed when this module is linked into a program.

#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocInterchange.h"

namespace {

// Passes each call on to a new CVXSocImportExportFile and returns its result unchanged. Since that
// object lives for one call, its buffers, overtime count and unresolved entries never carry over
// into the next, and are gone once the call returns.
class CVXSocAppInterchange : public IVXSocInterchange {
 public:
  int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) override {
    CVXSocImportExportFile file;
    // The 1 is toFile: the export goes to the path, not into m_sBuffer, which would be lost with
    // the local object.
    return file.ExportTavrixCompetitionFile(path.string(), compId, 1);
  }
  int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixPackedCompetitionFile(path.string(), compId, 1);
  }
  int ImportCompetitionFile(const std::filesystem::path& path) override {
    CVXSocImportExportFile file;
    return file.ImportCompetitionFile(path.string());
  }
  int ImportCompetitionFileXML(const std::filesystem::path& path, int option) override {
    CVXSocImportExportFile file;
    return file.ImportCompetitionFileXML(path, option);
  }
  // Format 1 writes the season XML file, any other number the native one.
  int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID team, int format,
                                       int quiet) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixTeamSeasonToDateFile(path.string(), team, format, quiet);
  }
  int ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t conferenceId,
                                       int format) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixConfSeasonToDateFile(path.string(), conferenceId, format);
  }
  int ExportTavrixTeamCareerFile(const std::string& season, TTmID team) override {
    CVXSocImportExportFile file;
    return file.ExportTavrixTeamCareerFile(season, team);
  }
  int ExportMaxPrepsCompetitionFile(const std::filesystem::path& path, TCompID compId, TTmID team) override {
    CVXSocImportExportFile file;
    return file.ExportMaxPrepsCompetitionFile(path.string(), compId, team);
  }
  // The text carries the query's input in and its answer out.
  bool Process3Xml(uint32_t kind, std::string& text) override {
    CVXSocImportExportFile file;
    return file.Process3Xml(kind, text);
  }
};

// Must stay defined above g_installed: the installer hands out its address, and static storage
// keeps that address valid after the installer has run.
CVXSocAppInterchange g_interchange;

// Exists for its initialiser, which installs the object during static initialisation, with no call
// from elsewhere.
const bool g_installed = [] {
  GVXSocInterchangeClient::Install(&g_interchange);
  return true;
}();

}  // namespace
