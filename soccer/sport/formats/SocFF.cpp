/*
 * Turns a format key into a name and file extension, and later picks the application's export by
 * that name. An unknown key stays with the base class as the path of a definition file.
 */
#include "soccer/sport/formats/SocFF.h"

#include <array>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"

namespace {

struct BuiltInFormat {
  const char* key;
  const char* name;
  const char* extension;
};

// ExportCompetitionFile compares these names, so a changed name has to change there too. "" and
// "txt" share one name and therefore one export.
constexpr std::array<BuiltInFormat, 5> kBuiltIn = {{
    {"", "Tavrix", "ros"},
    {"txt", "Tavrix", "txt"},
    {"xml", "SC XML", "xml"},
    {"txt2", "MaxPreps", "txt"},
    {"pack", "Tavrix Pbp", "pbx"},
}};

}  // namespace

CVXSocFF::CVXSocFF(const std::string& key) : CTavrixFF(key) {
  for (const BuiltInFormat& format : kBuiltIn) {
    if (key != format.key) continue;
    m_sFFFileName.clear();
    m_sFFName = format.name;
    m_sFileExt = format.extension;
    return;
  }
}

int CVXSocFF::ExportCompetitionFile(const std::filesystem::path& path, uint32_t compId, const std::string& season,
                                    uint32_t teamId) {
  // Stored before the application is looked up, so the season is kept even when the export returns
  // 0.
  m_sSeason = season;
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (!app) return 0;
  if (m_sFFName == "Tavrix") return app->ExportTavrixCompetitionFile(path, compId);
  if (m_sFFName == "SC XML") return app->ExportTavrixCompetitionFileXML(path, season, compId);
  if (m_sFFName == "MaxPreps") return app->ExportMaxPrepsCompetitionFile(path, compId, teamId);
  if (m_sFFName == "Tavrix Pbp") return app->ExportTavrixPackedCompetitionFile(path, compId);
  return 0;
}
