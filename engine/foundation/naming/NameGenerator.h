// The engine's naming service: the names a sport program hands over at
// start-up, and every path of the common data folder derived from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/Text.h"

class GTavrixNameGenerator {
 public:
  // The names set by the sport program, in their stored order.
  struct SNames {
    std::string m_sSportAbbrev;   // prefix of the play-by-play file names
    std::string m_sSystemDBName;  // without extension
    std::string m_sInterfaceName;
    std::string m_sSportCode;  // two letters
  };

  // The open season and a season's default gender belong to the season database
  // and the season configuration; their owners install accessors here. Until
  // then no season is open.
  using OpenSeasonNameSource = std::string (*)();
  using DefaultGenderSource = int (*)(const std::string& season);
  // A boolean rule of a season's rules file (rule name, default); the rules
  // module installs it, since the rules are built on this service.
  using SeasonBoolRuleSource = int (*)(const std::string& season, const std::string& rule,
                                       int defaultValue);

  // The name of the system data in the database utilities; one name, not a path.
  static constexpr std::string_view kSystemDataSeason = "Teams\\Rosters";

  GTavrixNameGenerator() = default;
  GTavrixNameGenerator(const GTavrixNameGenerator&) = default;
  GTavrixNameGenerator& operator=(const GTavrixNameGenerator&) = default;
  virtual ~GTavrixNameGenerator() = default;

  // The application name of the running program ("Tavrix Soccer"): the one of
  // the application profile, which the application sets before the sport code.
  static void SetAppName(const std::string& name);
  static std::string GetAppName();

  static void SetSportCode(const std::string& code);
  // The sport code of a season; the open one when none is given.
  static std::string GetSportCode();
  static std::string GetSportCode(const std::string& season);
  static void SetSportAbbrev(const std::string& abbrev);
  static std::string GetSportAbbrev();
  static void SetInterfaceName(const std::string& name);
  static std::string GetInterfaceName();
  static void SetSystemDBName(const std::string& name);
  static std::string GetSystemDBFileName();
  static int SetRuleStrings(const platform::StringArray& names);
  static int LoadRuleStrings(platform::StringArray& names);

  static void SetIsWhiteBranding(int on);
  static int GetIsWhiteBranding();
  static void SetWhiteBrandingAppTitle(const std::string& title);
  static std::string GetWhiteBrandingAppTitle();
  static void SetWhiteBrandingSyncUrl(const std::string& url);
  static std::string GetWhiteBrandingSyncUrl();
  static void SetWhiteBrandingLocalUrl(const std::string& url);
  static std::string GetWhiteBrandingLocalUrl();

  static void SetSeasonSources(OpenSeasonNameSource openSeasonName,
                               DefaultGenderSource defaultGender);
  static void SetOpenSeasonNameSource(OpenSeasonNameSource openSeasonName);
  static void SetDefaultGenderSource(DefaultGenderSource defaultGender);
  static void SetSeasonBoolRuleSource(SeasonBoolRuleSource source);

  // Creates the data root and then the common data folder when missing (one
  // level each; failures are left to later file operations).
  static void SetCommonTavrixAppPath();
  // The data root and the application name, with a trailing separator.
  static std::filesystem::path GetCommonTavrixAppPath();

  // Season paths. An empty season stands for the common data folder itself; a
  // name that would leave it (a separator, "." or "..") gives an empty path.
  static std::filesystem::path GetSeasonPath(const std::string& season);
  static std::filesystem::path GetSeasonDB(const std::string& season);  // relative
  static std::filesystem::path GetSeasonDBPath(const std::string& season);
  static std::filesystem::path GetConfigIniSeasonPath(const std::string& season);
  static std::filesystem::path GetRulesIniSeasonPath(const std::string& season);
  static std::filesystem::path GetShotChartPath();
  // The print-outs' encoded logo: the folder "EncodedLogo" of the common
  // data folder and the logo image's file name.
  static std::filesystem::path GetEncodedImagePath();

  static std::string GetPbpFileName(uint32_t compId);
  // An empty folder stands for the open season's folder.
  static std::filesystem::path GetPbpFilePath(uint32_t compId,
                                              const std::filesystem::path& folder = {});

  static std::string GetSportNameOnly();
  static std::string GetSportNameOnlyByGender();
  static std::string GetSportGender();
  static std::string GetSportGenderShort();
  static std::string GetSportGenderShortISAPI();

  // 1 when a user may give a season this name; else 0 with the reason in
  // *message (when not null). A name must leave room for every file made
  // from it: its database's companion files have up to 20 bytes more.
  static int IsValidSeasonName(const std::string& name, std::string* message);

  // Set directly by the command-line parser and the white-branding loader.
  static inline int m_bWhiteBranding = 0;
  static inline std::string m_sWhiteBrandingAppTitle;
  static inline std::string m_sWhiteBrandingSyncUrl;
  static inline std::string m_sWhiteBrandingLocalUrl;

 private:
  static std::filesystem::path SeasonFile(const std::string& season, const std::string& file);
  static std::string OpenSeasonName();
  static int IsWomensSeason(const std::string& season);

  static inline SNames m_ourNames;
  static inline platform::StringArray m_aRuleStrings;
  static inline OpenSeasonNameSource m_pfnOpenSeasonName = nullptr;
  static inline DefaultGenderSource m_pfnDefaultGender = nullptr;
  static inline SeasonBoolRuleSource m_pfnSeasonBoolRule = nullptr;
};
