// The import of a soccer XML game file: the native import of its converted
// text, then the game's period totals and the shutout questions.
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/interchange/SocImportExportFile.h"

int CVXSocImportExportFile::ImportCompetitionFileXML(const std::filesystem::path& path, int) {
  m_aUnresolvedXmlEntries.clear();
  m_sPath = path.string();
  if (!m_file.OpenRead(path) || !IsAcceptedSogameHeader()) {
    CloseFile();
    return 0;
  }
  const std::string text = ConvertSogameToNativeText();
  if (text.empty()) return 0;
  const int result = ImportTavrixCompetitionFile(1, text);
  if (!result) return 0;
  if (!m_aUnresolvedXmlEntries.empty()) {
    platform::ShowMessage("Some entries of the file name no player of their team's roster and were not imported:\n" +
                          platform::Join(m_aUnresolvedXmlEntries, "\n"));
  }
  const uint32_t compId = m_sections.GetMasterValueFromImportValue("COMPETITIONS", "COMPID", 1);
  if (compId == 0) return result;
  // The game is committed: a failure from here on is shown and the game stays.
  try {
    FinishSogameImport(TCompID(compId));
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return result;
}
