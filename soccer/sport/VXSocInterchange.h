// The application's file exports and imports, which live with the soccer
// import/export file above this module: that module installs its
// implementation when it is linked in, and the application's hooks answer 0
// while none is installed.
#pragma once

#include <filesystem>

#include <cstdint>
#include <string>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"

class IVXSocInterchange {
 public:
  virtual ~IVXSocInterchange() = default;

  virtual int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) = 0;
  virtual int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) = 0;
  // The import of a native competition or packed competition file: the new
  // competition's id, or 0.
  virtual int ImportCompetitionFile(const std::filesystem::path& path) = 0;
  // The import of a soccer XML game file: the new competition's id, or 0.
  virtual int ImportCompetitionFileXML(const std::filesystem::path& path, int option) = 0;

  // The season-to-date files, the MaxPreps file of one team's game and the
  // league statistics queries (the query of the kind for "<team> <games>",
  // returned in the text; false for a kind soccer does not answer).
  virtual int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID team, int format,
                                               int quiet) = 0;
  virtual int ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t conferenceId,
                                               int format) = 0;
  virtual int ExportMaxPrepsCompetitionFile(const std::filesystem::path& path, TCompID compId, TTmID team) = 0;
  virtual bool Process3Xml(uint32_t kind, std::string& text) = 0;
  // The team career file of the season with its report pages: 1, or 0.
  virtual int ExportTavrixTeamCareerFile(const std::string& season, TTmID team) = 0;
};

class GVXSocInterchangeClient {
 public:
  // Null while none is installed.
  static IVXSocInterchange* Get() { return m_pInterchange; }
  static void Install(IVXSocInterchange* interchange) { m_pInterchange = interchange; }

 private:
  static inline IVXSocInterchange* m_pInterchange = nullptr;  // not owned
};
