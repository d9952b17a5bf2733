/*
 * Supplies the steps around an import: finding the folder, listing its files, choosing the route,
 * wording the result and renaming the file afterwards. The functions share no state except the
 * stored folder setting. File errors while opening the folder or renaming are not reported to the
 * caller.
 */
#include "engine/interchange/competition/ImportSteps.h"

#include <algorithm>

#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

std::string WithTrailingSeparator(const std::string& folder) {
  // An empty folder stays empty, so that it does not turn into the root folder.
  if (folder.empty() || folder.back() == fs::path::preferred_separator) return folder;
  return folder + static_cast<char>(fs::path::preferred_separator);
}

std::string LoadImportCompetitionFolder() {
  CVxRegistry registry;
  std::string folder;
  registry.GetImportCompFolder(folder);
  if (folder.empty()) {
    registry.GetAppPath(folder);
    registry.SetImportCompFolder(folder);
  }
  // The setting keeps the folder as read; the separator is added to the returned copy.
  return WithTrailingSeparator(folder);
}

std::vector<std::string> ListImportFiles(const fs::path& folder, const std::string& extension) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list instead of throwing. Subfolders are not
  // searched.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The dot is part of the match and must be near the end: for "dat", "game.dat" is listed, but
    // "gamedat" and "game.dat.bak" are not.
    if (entry.is_regular_file(error) && platform::EndsWithNoCase(name, "." + extension)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The order of the tests matters: a name holding both "TAVRIX PBP" and "XML" takes the native
// route, and so does index 0 whatever its name.
ETavrixImportRoute ImportRouteOf(int formatIndex, const std::string& formatName) {
  const std::string name = platform::ToUpper(formatName);
  if (formatIndex == 0 || name.find("TAVRIX PBP") != std::string::npos) return ETavrixImportRoute::kNative;
  if (name.find("XML") != std::string::npos) return ETavrixImportRoute::kXml;
  return ETavrixImportRoute::kFormat;
}

std::string NativeImportMessage(const std::string& path, int result, eTavrixFileFormat kind) {
  std::string message;
  if (result != 0) {
    message = "Successfully Imported File!\n" + path;
    // A result of -3 reads as three new games.
    if (result < 0) message += platform::Format("\n\n%d new game(s) have been added to the database.", -result);
  } else {
    message = "Import File FAILED!!!\n " + path;
  }
  if (kind == kTavrixFilePacked)
    message +=
        "\n\nYou imported a PBX game file. To complete the import process, please open the game and click "
        "Edit>Rebuild Stats. These stats will not show up in reports until this step is completed.";
  return message;
}

void MarkFileImported(const fs::path& file) {
  fs::path backup = file;
  // Appends to the whole name instead of replacing the extension: "game.dat" becomes
  // "game.dat.bak".
  backup += ".bak";
  std::error_code error;
  if (fs::exists(backup, error))
    CTavrixFileManager().QelDeleteFile(backup,
                                       CTavrixFileManager::FOF_NOCONFIRMATION | CTavrixFileManager::FOF_ALLOWUNDO);
  fs::rename(file, backup, error);
}
