// The sport's game rules of a season: the named integers of section "RULES"
// of the season's "Rules.ini", for the rule names the sport program
// registered with the naming service. Readers give their own default for a
// rule the file lacks; a missing file first asks the user for one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/database/rules/RulesType.h"

class CTavrixRules {
 public:
  // Asks the user for the rules file to put at `target` (the selection dialog
  // of the program). Without one installed nobody is asked and the defaults apply.
  using RulesFileSelector = std::function<void(const std::filesystem::path& target)>;

  CTavrixRules() = default;
  CTavrixRules(const CTavrixRules&) = default;
  CTavrixRules& operator=(const CTavrixRules&) = default;
  virtual ~CTavrixRules() = default;

  static void SetRulesFileSelector(RulesFileSelector selector);

  // The "Rules.ini" of the season's folder; an empty season stands for the
  // common data folder.
  void LoadRules(const std::string& season);
  // Loads `file`, taken under the common data folder when `relative` is set.
  void LoadRulesCollection(const std::filesystem::path& file, int relative);

  int GetIntRule(const std::string& name, int defaultValue) const;
  int GetBoolRule(const std::string& name, int defaultValue) const;
  // 0 for a rule the sport did not register; else the result of the write.
  int SetIntRule(const std::string& name, int value);
  int SetBoolRule(const std::string& name, int value);

  SRulesType GetIndexRule(int index) const;
  int GetRuleSize() const { return static_cast<int>(m_aRules.size()); }
  int IsInitialized() const { return m_bInitialized; }

  // The second line of the rules file; empty when it cannot be read.
  std::string GetOriginalTemplateName() const;
  // 1 when every rule the other file holds has the loaded value and both
  // files name the same template.
  int CompareRuleFile(const std::filesystem::path& folder, const std::string& fileName) const;

  // Hands the rules to the webcast; the sport's rules do.
  virtual int SetCstvXmlOptions() { return 0; }

  // A boolean rule read afresh from a season's rules file.
  static int GetSeasonBoolRule(const std::string& season, const std::string& name,
                               int defaultValue);

 protected:
  int FindRuleInCollection(const std::string& name) const;
  void GetRulesCollection();
  void GetRulesFile();
  static int IsValidFile(const std::filesystem::path& path);

 private:
  std::filesystem::path m_rulesFilePath;
  std::vector<SRulesType> m_aRules;
  int m_bInitialized = 0;

  static inline RulesFileSelector m_selectRulesFile;
};
