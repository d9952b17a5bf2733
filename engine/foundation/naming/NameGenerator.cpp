/*
 * Builds the names and paths the application uses for seasons, databases, play-by-play files and
 * logos, and the wording for sport and gender. Everything rests on static state filled by the
 * setters: the application name gives the common data folder, and two installed callbacks supply
 * the open season and its gender. Paths into a season go through GetSeasonPath or the same check,
 * which gives an empty path for a name that would lead out of the common folder. The sport texts
 * are cut from the application name and then adjusted by the open season's gender.
 */
#include "engine/foundation/naming/NameGenerator.h"

#include <string_view>
#include <system_error>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"

namespace fs = std::filesystem;

namespace {

// The text from position `start` on; empty past the end.
std::string TextFrom(const std::string& text, size_t start) {
  // substr throws when the start lies past the end, which happens when a name stops right at the
  // searched word.
  return start < text.size() ? text.substr(start) : std::string();
}

// A season name that would not stay one folder directly under the common data
// folder. The system data's name holds a backslash but is one name.
bool LeavesCommonFolder(const std::string& season) {
  // This exemption must come first, because the backslash in the system data's name would fail the
  // test below.
  if (season == GTavrixNameGenerator::kSystemDataSeason) return false;
  // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
  // end before it.
  return season == "." || season == ".." ||
         season.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos;
}

bool HasControlCharacter(const std::string& text) {
  // As plain char, the bytes of accented UTF-8 letters could be negative and would pass for
  // control characters.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// The longest name of a file beside a season database: the rollback journal
// of its compaction copy, "<season>.mdb.compact-journal". A file name holds
// at most 255 bytes.
constexpr size_t kMaxFileNameBytes = 255;
// The suffix has 20 bytes, so a season name may have at most 235.
constexpr size_t kLongestDatabaseSuffix = std::string_view(".mdb.compact-journal").size();

bool IsGenderlessSport(const std::string& sport) {
  return sport == "Baseball" || sport == "Softball" || sport == "Football";
}

}  // namespace

void GTavrixNameGenerator::SetAppName(const std::string& name) {
  platform::AppProfile::SetAppName(name);
}
std::string GTavrixNameGenerator::GetAppName() { return platform::AppProfile::GetAppName(); }

void GTavrixNameGenerator::SetSportCode(const std::string& code) {
  m_ourNames.m_sSportCode = code;
  // The folder's path contains the application name, so SetAppName has to run before this.
  SetCommonTavrixAppPath();
}

std::string GTavrixNameGenerator::GetSportCode() { return GetSportCode(OpenSeasonName()); }

void GTavrixNameGenerator::SetSportAbbrev(const std::string& abbrev) {
  m_ourNames.m_sSportAbbrev = abbrev;
}
std::string GTavrixNameGenerator::GetSportAbbrev() { return m_ourNames.m_sSportAbbrev; }

void GTavrixNameGenerator::SetInterfaceName(const std::string& name) {
  m_ourNames.m_sInterfaceName = name;
}
std::string GTavrixNameGenerator::GetInterfaceName() { return m_ourNames.m_sInterfaceName; }

void GTavrixNameGenerator::SetSystemDBName(const std::string& name) {
  m_ourNames.m_sSystemDBName = name;
}
std::string GTavrixNameGenerator::GetSystemDBFileName() {
  return m_ourNames.m_sSystemDBName + ".mdb";
}

int GTavrixNameGenerator::SetRuleStrings(const platform::StringArray& names) {
  m_aRuleStrings = names;
  return 1;
}

int GTavrixNameGenerator::LoadRuleStrings(platform::StringArray& names) {
  names = m_aRuleStrings;
  return 1;
}

void GTavrixNameGenerator::SetIsWhiteBranding(int on) { m_bWhiteBranding = on; }
int GTavrixNameGenerator::GetIsWhiteBranding() { return m_bWhiteBranding; }
void GTavrixNameGenerator::SetWhiteBrandingAppTitle(const std::string& title) {
  m_sWhiteBrandingAppTitle = title;
}
std::string GTavrixNameGenerator::GetWhiteBrandingAppTitle() { return m_sWhiteBrandingAppTitle; }
void GTavrixNameGenerator::SetWhiteBrandingSyncUrl(const std::string& url) {
  m_sWhiteBrandingSyncUrl = url;
}
std::string GTavrixNameGenerator::GetWhiteBrandingSyncUrl() { return m_sWhiteBrandingSyncUrl; }
void GTavrixNameGenerator::SetWhiteBrandingLocalUrl(const std::string& url) {
  m_sWhiteBrandingLocalUrl = url;
}
std::string GTavrixNameGenerator::GetWhiteBrandingLocalUrl() { return m_sWhiteBrandingLocalUrl; }

void GTavrixNameGenerator::SetSeasonSources(OpenSeasonNameSource openSeasonName,
                                            DefaultGenderSource defaultGender) {
  SetOpenSeasonNameSource(openSeasonName);
  SetDefaultGenderSource(defaultGender);
}

void GTavrixNameGenerator::SetOpenSeasonNameSource(OpenSeasonNameSource openSeasonName) {
  m_pfnOpenSeasonName = openSeasonName;
}

void GTavrixNameGenerator::SetDefaultGenderSource(DefaultGenderSource defaultGender) {
  m_pfnDefaultGender = defaultGender;
}

void GTavrixNameGenerator::SetCommonTavrixAppPath() {
  std::error_code ignored;
  // create_directory makes one level only, so the root has to come before the application's
  // folder. A folder that already exists is no error.
  fs::create_directory(platform::GetDataRoot(), ignored);
  fs::create_directory(GetCommonTavrixAppPath(), ignored);
}

fs::path GTavrixNameGenerator::GetCommonTavrixAppPath() {
  // Joining with "" leaves a separator at the end of the path.
  return platform::GetDataRoot() / GetAppName() / "";
}

fs::path GTavrixNameGenerator::GetSeasonPath(const std::string& season) {
  // An empty path means the name was refused, and callers have to test for it before they append
  // anything.
  if (LeavesCommonFolder(season)) return {};
  return GetCommonTavrixAppPath() / season;
}

fs::path GTavrixNameGenerator::GetSeasonDB(const std::string& season) {
  if (LeavesCommonFolder(season)) return {};
  // This path is relative to the common folder; GetSeasonDBPath gives the full one.
  return fs::path(season) / (season + ".mdb");
}

fs::path GTavrixNameGenerator::SeasonFile(const std::string& season, const std::string& file) {
  fs::path folder = GetSeasonPath(season);
  // Without this test a refused season would give just the file name, which would then be looked
  // for in the working directory.
  return folder.empty() ? folder : folder / file;
}

fs::path GTavrixNameGenerator::GetSeasonDBPath(const std::string& season) {
  return SeasonFile(season, season + ".mdb");
}

fs::path GTavrixNameGenerator::GetConfigIniSeasonPath(const std::string& season) {
  return SeasonFile(season, "CONFIG.INI");
}

fs::path GTavrixNameGenerator::GetRulesIniSeasonPath(const std::string& season) {
  return SeasonFile(season, "Rules.ini");
}

fs::path GTavrixNameGenerator::GetShotChartPath() {
  return GetCommonTavrixAppPath() / "ShotChart" / "";
}

// The setting may still hold a path written with backslashes. The copy has a
// folder of its own, so it never lands on a logo kept in the data folder.
fs::path GTavrixNameGenerator::GetEncodedImagePath() {
  std::string image;
  CVxRegistry().PoGetImageFilePath(image, "");
  // Both separators are searched whatever the platform: "C:\logos\team.png" gives "team.png", and
  // a value with no separator is taken whole.
  size_t folderEnd = image.find_last_of("/\\");
  return GetCommonTavrixAppPath() / "EncodedLogo" /
         TextFrom(image, folderEnd == std::string::npos ? 0 : folderEnd + 1);
}

std::string GTavrixNameGenerator::GetPbpFileName(uint32_t compId) {
  // With the abbreviation "VXSOC" and number 27 this gives "VXSOC27.pbp".
  return platform::Format("%s%u.pbp", m_ourNames.m_sSportAbbrev.c_str(), compId);
}

fs::path GTavrixNameGenerator::GetPbpFilePath(uint32_t compId, const fs::path& folder) {
  // A folder passed in wins over the open season's. An empty result stays empty, so no bare file
  // name gets out.
  fs::path base = folder.empty() ? GetSeasonPath(OpenSeasonName()) : folder;
  return base.empty() ? base : base / GetPbpFileName(compId);
}

// The sport is the word after the product generation mark ("Pell", else
// "Orin") and its separator, or else after the product word "Tavrix".
std::string GTavrixNameGenerator::GetSportNameOnly() {
  const std::string app = GetAppName();
  size_t mark = app.find("Pell");
  if (mark == std::string::npos) mark = app.find("Orin");
  // Both marks have four letters, so 5 also skips the separator: "Tavrix Pell Soccer" has the mark
  // at 7, and the text from 12 is "Soccer". A mark at the very start does not count, and the
  // search for the product word decides.
  if (mark != std::string::npos && mark > 0) return TextFrom(app, mark + 5);
  size_t product = app.find("Tavrix");
  if (product == std::string::npos) return "unknown";
  // Six letters and a separator are skipped: "Tavrix Soccer" gives "Soccer".
  return TextFrom(app, product + 7);
}

std::string GTavrixNameGenerator::GetSportNameOnlyByGender() {
  std::string season = OpenSeasonName();
  // Baseball and softball share one application, told apart by the season's gender. With no season
  // open the name from the application stands.
  if (platform::EqualsNoCase(m_ourNames.m_sSportAbbrev, "VXBA") && !season.empty() &&
      IsWomensSeason(season))
    return "Softball";
  return GetSportNameOnly();
}

std::string GTavrixNameGenerator::GetSportGender() {
  std::string season = OpenSeasonName();
  if (season.empty()) return {};
  std::string sport = GetSportNameOnlyByGender();
  // These sports are named without a gender; others get a prefix, as in "Women's Soccer".
  if (IsGenderlessSport(sport)) return sport;
  return (IsWomensSeason(season) ? "Women's " : "Men's ") + sport;
}

std::string GTavrixNameGenerator::GetSportGenderShort() {
  std::string season = OpenSeasonName();
  if (season.empty()) return {};
  std::string sport = GetSportNameOnlyByGender();
  // Softball has a fixed short form because the sport code is shared with baseball. Baseball and
  // football use the code without a gender letter.
  if (sport == "Softball") return "SB";
  if (sport == "Baseball" || sport == "Football") return GetSportCode();
  return GetSportGenderShortISAPI();
}

std::string GTavrixNameGenerator::GetSportGenderShortISAPI() {
  std::string season = OpenSeasonName();
  if (season.empty()) return {};
  // Unlike GetSportGenderShort, this puts the gender letter before the code for every sport,
  // baseball and football included.
  return (IsWomensSeason(season) ? "W" : "M") + GetSportCode();
}

int GTavrixNameGenerator::IsValidSeasonName(const std::string& name, std::string* message) {
  // The first rule that matches supplies the message, so the order counts: the system data's name
  // holds a backslash and would otherwise get the general message about separators.
  const char* reason = nullptr;
  if (platform::Trim(name).empty())
    reason = "Please enter a name for the season.";
  else if (name == kSystemDataSeason)
    reason = "\"Teams\\Rosters\" is the name of the system data; please choose another name.";
  else if (HasControlCharacter(name))
    reason = "A season name can not contain control characters.";
  else if (name.find_first_of("/\\") != std::string::npos)
    reason = "A season name can not contain \"/\" or \"\\\".";
  else if (name == "." || name.find("..") != std::string::npos)
    reason = "A season name can not be \".\" or contain \"..\".";
  else if (name.find_first_of("[]") != std::string::npos)
    reason = "A season name can not contain \"[\" or \"]\".";
  else if (name.size() + kLongestDatabaseSuffix > kMaxFileNameBytes)
    reason = "The season name is too long; please choose a shorter name.";
  if (!reason) return 1;
  // The message is optional and is left untouched when the name is valid.
  if (message) *message = reason;
  return 0;
}

std::string GTavrixNameGenerator::OpenSeasonName() {
  // With no source installed the name is empty, which the gender texts treat as no season being
  // open.
  return m_pfnOpenSeasonName ? m_pfnOpenSeasonName() : std::string();
}

int GTavrixNameGenerator::IsWomensSeason(const std::string& season) {
  // Only the value 1 means women's. With no source installed, or any other value, the season
  // counts as men's.
  return m_pfnDefaultGender && m_pfnDefaultGender(season) == 1;
}
