/*
 * Writes a downloaded reply to the stream file, putting lost line breaks back first when asked.
 */
#include "engine/centralsync/service/StreamFile.h"

#include <cstdint>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"

namespace {

std::string SplitDoubledQuotes(const std::string& text) {
  std::string repaired;
  repaired.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // At the last character compare sees only one byte, so a single closing quote is copied as it
    // is.
    if (text.compare(i, 2, "\"\"") == 0) {
      repaired += "\"\r\n\"";
      // Skipping the second quote keeps pairs apart: four quotes give two breaks, not three.
      ++i;
    } else {
      repaired += text[i];
    }
  }
  return repaired;
}

}  // namespace

int SaveStreamToFile(std::string& path, const std::string& text, int repairLineBreaks) {
  const bool repair = repairLineBreaks && text.find_first_of("\r\n") == std::string::npos;
  const std::string content = repair ? SplitDoubledQuotes(text) : text;
  const std::filesystem::path file = GTavrixNameGenerator::GetCommonTavrixAppPath() / kFromStreamFileName;
  // The path is given even when the write then fails.
  path = file.string();
  try {
    platform::ReplaceFileBytes(file, std::vector<uint8_t>(content.begin(), content.end()));
  } catch (const platform::CException&) {
    return 0;
  }
  return 1;
}
