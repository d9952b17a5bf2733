// The soccer program's import/export file: the engine's reader and writer
// of stat files with the soccer tables added to every competition export
// and the soccer parts of the imports. Built on the caller's stack for one
// operation.
//
// The class is laid out in blocks, one for each group of operations, each
// defined in its own file (SocImportExportFile<Group>.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/interchange/ImportExportFile.h"

class CVXSocImportExportFile : public CTavrixImportExportFile {
 public:
  CVXSocImportExportFile() = default;
  ~CVXSocImportExportFile() override = default;

  // ===== Competition export (SocImportExportFileExport.cpp)
 public:
  // The plain file: the engine's header, TEAMS and ROSTERS, then
  // COMPETITIONS, PERIODS, PERIODTOTALS, SEASON, CARDS, GOALS and SHOOTOUT
  // of the competition; to the file at the path when toFile is set (which
  // then replaces the file there), else appended to m_sBuffer. 1, or 0.
  int ExportTavrixCompetitionFile(const std::string& path, TCompID compId, int toFile) override;
  // The packed file: the engine's header and TEAMS, then ROSTERS,
  // COMPETITIONS and SHOOTOUT, a BEL and the game's play-by-play archive;
  // to the file at the path when toFile is set, else kept in the packed
  // buffer. 1, or 0 (a missing competition or archive, a file that cannot
  // be written).
  int ExportTavrixPackedCompetitionFile(const std::string& path, TCompID compId, int toFile) override;
  // The Base64 text of the competition for the central service: the packed
  // file of a play-by-play game, else the plain file; "" for an invalid id
  // or a play-by-play game without its archive.
  std::string GetTavrixCompetitionFile(TCompID compId);

 protected:
  // The section of the table's rows of the competition.
  std::string BuildCompetitionTableSection(const std::string& table, const TCompID& compId);

  // ===== Native competition import

  // ===== XML files

  // ===== Data members
 public:
  // The packed file an export to memory built; empty until then.
  std::vector<uint8_t> m_aPackedBuffer;
};
