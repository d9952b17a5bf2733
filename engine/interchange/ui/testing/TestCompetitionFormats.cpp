/*
 * Gives an export dialog's tests formats with a fixed outcome: a written file, a failure, or a
 * success that leaves no file. The factory fills the caller's list with four of them, each built
 * with the behaviour its export call then follows.
 */
#include "engine/interchange/ui/testing/TestCompetitionFormats.h"

#include <memory>

#include "engine/foundation/types/CompID.h"
#include "engine/interchange/ImportExportFile.h"

CTavrixTestCompetitionFormat::CTavrixTestCompetitionFormat(const char* name, const char* extension, EExport behaviour)
    : m_eExport(behaviour) {
  m_sFFName = name;
  m_sFileExt = extension;
}

int CTavrixTestCompetitionFormat::ExportCompetitionFile(const std::filesystem::path& path, uint32_t compId,
                                                        const std::string&, uint32_t) {
  // Both cases that write nothing leave here, before a file is touched.
  if (m_eExport != kWrites) return m_eExport == kWritesNothing ? 1 : 0;
  CTavrixImportExportFile file;
  if (!file.ExportTavrixCompetitionFile(path.string(), TCompID(compId), 1)) return 0;
  file.CloseFile();
  return 1;
}

int CTavrixTestCompetitionFactory::AllNewFileFormatsComp(CTavrixFFList& formats) {
  using Format = CTavrixTestCompetitionFormat;
  // Emptying the list first makes the returned count exactly the four added here.
  formats.clear();
  formats.push_back(std::make_unique<Format>("Tavrix", "txt", Format::kWrites));
  formats.push_back(std::make_unique<Format>("SC XML", "xml", Format::kFails));
  formats.push_back(std::make_unique<Format>("MaxPreps", "txt", Format::kWrites));
  formats.push_back(std::make_unique<Format>("Tavrix Pbp", "pbx", Format::kWritesNothing));
  return static_cast<int>(formats.size());
}
