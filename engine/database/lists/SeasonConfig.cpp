/*
 * Reads and writes one season's defaults as keys of its INI file. The public functions go through
 * a few helpers that build an IniFile for the season on each call, so nothing is cached here and a
 * getter sees what a setter stored before it. Each getter and its setter must keep using the same
 * section and key text, or stored values are no longer found. The last function stands apart: it
 * only asks the user a question.
 */
#include "engine/database/lists/SeasonConfig.h"

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kConfig[] = "CONFIG";
constexpr char kSeasonToDate[] = "MLBSeasonToDate";
// The season-to-date file paths are read into a buffer of this many characters.
constexpr size_t kPathBuffer = 2056;

platform::IniFile ConfigIni(const std::string& season) {
  return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(season));
}

// A missing key gives 0, so callers cannot tell it from a stored 0.
int ReadInt(const std::string& season, const char* section, const char* key) {
  return ConfigIni(season).GetInt(section, key, 0);
}

void WriteText(const std::string& season, const char* section, const char* key, const std::string& value) {
  ConfigIni(season).WriteString(section, key, value);
}

void WriteInt(const std::string& season, const char* section, const char* key, int value) {
  WriteText(season, section, key, platform::Format("%d", value));
}

}  // namespace

int GetDefaultEntryMode(const std::string& season) { return ReadInt(season, kConfig, "EntryMode"); }
int GetDefaultTeam(const std::string& season) { return ReadInt(season, kConfig, "DefaultTeam"); }
int GetDefaultGender(const std::string& season) { return ReadInt(season, kConfig, "DefaultGender"); }
int GetIsSdhsaaSeason(const std::string& season) { return ReadInt(season, kConfig, "IsSdhsaaSeason"); }

// The id passes through a signed int on its way: 4000000000 arrives as -294967296, and the cast
// turns it back into 4000000000.
uint32_t GetMLBSeasonFileCompId(const std::string& season) {
  return static_cast<uint32_t>(ReadInt(season, kSeasonToDate, "CompId"));
}

// Has no setter beside it, unlike the other season-to-date values except in being read the same
// way.
int GetMLBSeasonStatType(const std::string& season) { return ReadInt(season, kSeasonToDate, "GameType"); }

std::string GetMLBSeasonHomeFile(const std::string& season) {
  // At most 2055 characters are returned, one fewer than the buffer size; a longer path is cut
  // without notice.
  return ConfigIni(season).GetString(kSeasonToDate, "HomeFile", {}, kPathBuffer - 1);
}

std::string GetMLBSeasonVisitorFile(const std::string& season) {
  // The key is spelled "VistorFile" here and in the setter; both must match, and files already
  // written hold that spelling.
  return ConfigIni(season).GetString(kSeasonToDate, "VistorFile", {}, kPathBuffer - 1);
}

void SetDefaultEntryMode(int mode, const std::string& season) { WriteInt(season, kConfig, "EntryMode", mode); }
void SetDefaultTeam(int team, const std::string& season) { WriteInt(season, kConfig, "DefaultTeam", team); }
void SetDefaultGender(int index, const std::string& season) { WriteInt(season, kConfig, "DefaultGender", index); }

void SetIsSdhsaaSeason(int flag, const std::string& season) {
  WriteText(season, kConfig, "IsSdhsaaSeason", flag ? "1" : "0");
}

// Uses "%u" and not WriteInt, whose "%d" would write 4000000000 as -294967296 in the file.
void SetMLBSeasonFileCompId(uint32_t compId, const std::string& season) {
  WriteText(season, kSeasonToDate, "CompId", platform::Format("%u", compId));
}

void SetMLBSeasonHomeFile(const std::string& path, const std::string& season) {
  WriteText(season, kSeasonToDate, "HomeFile", path);
}

void SetMLBSeasonVisitorFile(const std::string& path, const std::string& season) {
  WriteText(season, kSeasonToDate, "VistorFile", path);
}

// The result is the id of the button pressed, so callers should compare it with IDYES and not
// treat it as a true or false flag.
uint32_t ConfirmIncorrectGender() {
  return platform::ShowMessage(
      "Warning! Are you sure you want to import a team with a different gender than the season's default?", {},
      platform::MB_YESNO | platform::MB_ICONQUESTION);
}
