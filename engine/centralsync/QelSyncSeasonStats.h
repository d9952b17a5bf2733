// The league statistics part of the central service's SEASONSTATS document,
// shared by the synchronisation dialogs: for one team and a list of its
// games the sport gives one query per kind of data (the application's
// Process3Xml); each runs on a database connection of its own to the open
// season, and every row becomes a ROW element, its columns as attributes,
// of the kind's part of the document (/SEASONSTATS/PERIODTOTALS, ...).
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class CXmlDocument;
}

class CTavrixQelSyncSeasonStats {
 public:
  static constexpr const char kRoot[] = "SEASONSTATS";
  static constexpr const char kRow[] = "ROW";

  // Adds the parts of every kind the sport answers below /SEASONSTATS (made
  // when the document has no root). The games are ids joined by ",". 1, or
  // 0 without an application or with a document of another root. Database
  // errors of a query reach the caller.
  static int DoProcess3Xml(platform::CXmlDocument& document, uint32_t teamId, const std::string& compIds);
};
