/*
 * Returns the first refusal of a season XML import, testing the plain texts before it tries to
 * open a named file.
 */
#include "engine/admin/ui/SeasonXmlImportChecks.h"

#include <fstream>

namespace {

bool Readable(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

}  // namespace

std::string CheckSeasonXmlImport(const std::string& season, const std::string& homePath, const std::string& guestPath) {
  if (season.empty()) return "You must select a season to import the file into.";
  if (homePath.empty() && guestPath.empty()) return "You must select a home or guest xml season file to import.";
  // Two empty paths were refused above, so equality here means one path named twice.
  if (homePath == guestPath) return "You must select different files for home and vistor.";
  if (!homePath.empty() && !Readable(homePath)) return "Home file not found";
  if (!guestPath.empty() && !Readable(guestPath)) return "Guest file not found";
  return {};
}
