// One competition or roster file format of the soccer program: a built-in
// format chosen by its key, or a format defined by a "*.ffc" or "*.ffr" file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/interchange/formats/FF.h"

class CVXSocFF : public CTavrixFF {
 public:
  // "" the built-in roster format, "txt", "xml", "txt2" and "pack" the
  // built-in competition formats; any other key is the path of a definition
  // file, which the engine's format reads into name and extension.
  explicit CVXSocFF(const std::string& key);

  // Exports the competition in this format through the application's export
  // of the format's name ("Tavrix", "MaxPreps", "Tavrix Pbp"), keeping the
  // season; the export's result, 0 for any other name or without an
  // application.
  int ExportCompetitionFile(const std::filesystem::path& path, uint32_t compId, const std::string& season,
                            uint32_t teamId) override;

  std::string m_sSeason;  // of the last export
};
