/*
 * Chooses a default output folder by falling through three sources, and ends a folder with one
 * slash so file names can be appended.
 */
#include "engine/reports/printouts/POTargetFolder.h"

#include <cstdlib>

#include "engine/foundation/settings/VxRegistry.h"

std::string UTavrixPOTargetFolder::Default() {
  std::string folder;
  if (CVxRegistry().GetAppPath(folder) && !folder.empty()) return folder;
  // An empty TEMP counts as unset.
  if (const char* temp = std::getenv("TEMP"); temp && *temp) return temp;
  return "./";
}

std::string UTavrixPOTargetFolder::WithSeparator(const std::string& folder) {
  return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}
