// The import of a pair of SC XML season files: the teams and players of
// both files resolved against the season, a competition between them, and
// the sport's statistics of each file.
#include "engine/interchange/ImportExportFile.h"

int CTavrixImportExportFile::SetSeasonXMLStats(platform::CXmlDocument&, TTmID, TCompID, const std::string&,
                                               std::vector<CTavrixDBPlayerRec>&) {
  return 0;
}
