// Gives the process its one rules object, loaded for the open game's season
// (ITavrixOpenGameSeason; "", the common data folder, while no open game is
// installed) and reloaded on the first query after that season changed.
#pragma once

#include <string>

class CTavrixRules;

class GTavrixRulesClient {
 public:
  virtual ~GTavrixRulesClient() = default;

  // The rules of the open season (null until a rules object is installed).
  static CTavrixRules* GetRules();
  // The open season's integer rule; the default without a rules object, or
  // where the rule is missing or absent.
  static int GetIntRule(const std::string& name, int defaultValue);
  // Reloads the rules of the remembered season, the open one when none is.
  static void Refresh();
  // Installs the process's rules object (not owned), and gives the naming
  // service its reader of season rules.
  static void SetRules(CTavrixRules* rules);

  static inline CTavrixRules* m_pRules = nullptr;
  // The season whose rules are loaded.
  static inline std::string m_sSeason;

 private:
  static std::string OpenSeason();
};
