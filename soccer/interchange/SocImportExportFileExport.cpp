/*
 * Turns one competition into interchange data, either as a file or as Base64 text. Both exports
 * let the engine's base version run first and then append the competition's own table sections.
 * The plain form is text alone, while the packed form puts the raw bytes of the play-by-play file
 * behind the text and a separator. With toFile 0 the result stays in m_sBuffer or m_aPackedBuffer,
 * where GetTavrixCompetitionFile encodes it and clears the buffer it read.
 */
#include <cstdlib>
#include <memory>

#include "engine/database/competitions/CompRec.h"
#include "engine/foundation/codec/Base64.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

// The competition's own tables after its COMPETITIONS row, in file order.
constexpr const char* kGameTables[] = {"PERIODS", "PERIODTOTALS", "SEASON", "CARDS", "GOALS", "SHOOTOUT"};
constexpr char kShootoutTable[] = "SHOOTOUT";

// The encoder's buffer is released with std::free on return, after its content was copied into the
// string. That copy stops at the first null character, so the encoded text must be terminated.
std::string Base64Text(const std::string& bytes) {
  char* out = nullptr;
  CTavrixBase64::CreateMatchingEncodingBuffer(static_cast<uint32_t>(bytes.size()), &out);
  const std::unique_ptr<char, decltype(&std::free)> owner(out, &std::free);
  if (!out) return {};
  CTavrixBase64::EncodeBuffer(bytes.data(), static_cast<uint32_t>(bytes.size()), out);
  return out;
}

}  // namespace

int CVXSocImportExportFile::ExportTavrixCompetitionFile(const std::string& path, TCompID compId, int toFile) {
  if (!CTavrixImportExportFile::ExportTavrixCompetitionFile(path, compId, toFile)) return 0;
  std::string text = BuildCompetitionTableSection(compId.GetDBTable(), compId);
  for (const char* table : kGameTables) text += BuildCompetitionTableSection(table, compId);
  if (!toFile) {
    m_sBuffer += text;
    return 1;
  }
  m_file.WriteString(text);
  m_file.Close();
  return 1;
}

int CVXSocImportExportFile::ExportTavrixPackedCompetitionFile(const std::string& path, TCompID compId,
                                                              int toFile) {
  if (!CTavrixImportExportFile::ExportTavrixPackedCompetitionFile(path, compId, toFile)) return 0;
  CTavrixDBCompRec comp(compId.GetValue());
  // The roster query needs the home and visitor team ids, so without the competition's row there
  // is nothing to pack.
  if (!comp.GetRecord()) return 0;
  m_sBuffer += BuildExportSection(
      BuildCompetitionRostersQuery(comp.GetHomeTMID(), comp.GetVisitorTMID(), compId.GetValue()), "ROSTERS");
  m_sBuffer += BuildCompetitionTableSection(compId.GetDBTable(), compId);
  m_sBuffer += BuildCompetitionTableSection(kShootoutTable, compId);
  m_sBuffer += kPackedSeparator;

  std::vector<uint8_t> archive;
  try {
    archive = platform::ReadFileBytes(GTavrixNameGenerator::GetPbpFilePath(compId.GetValue()));
  } catch (const platform::CFileException&) {
    return 0;
  }
  // Only the text is converted to Windows-1252. The archive is appended afterwards, byte for byte,
  // because a conversion would corrupt its binary content.
  const std::string text = platform::ToWindows1252FromUtf8(m_sBuffer);
  m_aPackedBuffer.assign(text.begin(), text.end());
  m_aPackedBuffer.insert(m_aPackedBuffer.end(), archive.begin(), archive.end());
  if (!toFile) return 1;

  if (!m_file.Create(path, CTavrixInterchangeFile::eWriteMode::kBinary)) return 0;
  m_file.WriteString(std::string_view(reinterpret_cast<const char*>(m_aPackedBuffer.data()), m_aPackedBuffer.size()));
  m_file.Close();
  m_aPackedBuffer.clear();
  return 1;
}

std::string CVXSocImportExportFile::BuildCompetitionTableSection(const std::string& table, const TCompID& compId) {
  return BuildExportSection("SELECT * FROM " + table + " WHERE [" + compId.GetDBField() + "] = " + compId.GetString(),
                            table);
}

std::string CVXSocImportExportFile::GetTavrixCompetitionFile(TCompID compId) {
  if (!compId.IsValid()) return {};
  if (compId.GetEntryMode() == EM_PLAY_BY_PLAY) {
    ExportTavrixPackedCompetitionFile({}, compId, 0);
    // The export's return value is not looked at here; an empty packed buffer is what counts as no
    // result.
    if (m_aPackedBuffer.empty()) return {};
    const std::string text = Base64Text(std::string(m_aPackedBuffer.begin(), m_aPackedBuffer.end()));
    m_aPackedBuffer.clear();
    return text;
  }
  ExportTavrixCompetitionFile({}, compId, 0);
  const std::string bytes = platform::ToWindows1252FromUtf8(m_sBuffer);
  m_sBuffer.clear();
  return Base64Text(bytes);
}
