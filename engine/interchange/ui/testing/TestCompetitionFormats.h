// Competition formats for the export dialogs' tests, named as the soccer
// program's: "Tavrix" and "MaxPreps" write the native competition file,
// "SC XML" fails, "Tavrix Pbp" answers success and writes nothing.
#pragma once

#include <filesystem>
#include <string>

#include "engine/interchange/formats/FFFactory.h"

class CTavrixTestCompetitionFormat : public CTavrixFF {
 public:
  enum EExport { kWrites, kFails, kWritesNothing };
  CTavrixTestCompetitionFormat(const char* name, const char* extension, EExport behaviour);
  int ExportCompetitionFile(const std::filesystem::path& path, uint32_t compId, const std::string& season,
                            uint32_t teamId) override;

 private:
  EExport m_eExport;
};

class CTavrixTestCompetitionFactory : public CTavrixFFFactory {
 public:
  int AllNewFileFormatsComp(CTavrixFFList& formats) override;
};
