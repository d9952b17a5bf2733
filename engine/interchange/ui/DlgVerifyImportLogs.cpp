/*
 * Finds the import logs by name pattern in the common application folder.
 */
#include "engine/interchange/ui/DlgVerifyImportLogs.h"

#include <algorithm>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

fs::path ImportLogFolder() { return GTavrixNameGenerator::GetCommonTavrixAppPath(); }

std::vector<std::string> ListImportLogs(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && platform::StartsWithNoCase(name, "ImpLog_") &&
        platform::EndsWithNoCase(name, ".txt"))
      names.push_back(name);
  }
  // Directory iteration has no promised order.
  std::sort(names.begin(), names.end());
  return names;
}
