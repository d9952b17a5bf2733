// The work of the season dialog, in new-season mode (folder, database, rules
// file, league list, defaults) and in edit mode (rename, rules file,
// defaults, team genders). The dialog shows what Initialize found and hands
// the user's choices to OnOK; every check, message and write is here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/text/Text.h"

class CTavrixEditSeason {
 public:
  // What the user chose; -1 where nothing is selected.
  struct SChoices {
    std::string m_sTitle;
    int32_t m_nEntryMode = -1;  // the entry's item data
    std::string m_sRulesFile;   // "" when none
    int m_nGender = -1;         // 0 male, 1 female
    int32_t m_nDefaultTeam = -1;
    int m_bSdhsaa = 0;         // as checked, whether or not shown
    int m_bGenderChanged = 0;  // the user selected a gender, even the saved one
  };
  // Opens the synchronisation profile dialog for a new season.
  using ProfileDialog = std::function<void(const std::string& season)>;

  static constexpr char kCustomRules[] = "Custom.ini";

  // The seasons page passes (0, " ", "NULL") for a new season and (1, the
  // season, the open game's season) for an edit; "NULL" is no season.
  CTavrixEditSeason(int edit, const std::string& season, const std::string& currentSeason);
  // The destructor makes the open game's season the open database again.
  ~CTavrixEditSeason();
  CTavrixEditSeason(const CTavrixEditSeason&) = delete;
  CTavrixEditSeason& operator=(const CTavrixEditSeason&) = delete;

  // Lists the rules files and, in edit mode, opens the season and finds the
  // listed file equal to its rules (or "Custom.ini").
  void Initialize();

  int IsEditMode() const { return m_bEdit; }
  const std::string& GetTitle() const { return m_sTitle; }
  // The season of the open game keeps its name.
  bool IsTitleEnabled() const;
  const platform::StringArray& GetRulesFiles() const { return m_aRulesFiles; }
  // The preselected rules file, -1 for none.
  int GetInitialRulesIndex() const;
  // The state association's box belongs to high-school rules files.
  static bool IsSdhsaaRulesFile(const std::string& rulesFile);

  // The dialog's result: IDOK when the season was created or changed, 0 to
  // stay open (a message told why), IDCANCEL when creating failed part-way.
  int OnOK(const SChoices& choices);

  void SetProfileDialog(ProfileDialog dialog) { m_profileDialog = std::move(dialog); }

 private:
  int Validate(const SChoices& choices) const;
  int SaveEdit(const SChoices& choices);
  int CreateSeason(const SChoices& choices);
  void SaveDefaults(const SChoices& choices, bool saveTeam);

  int m_bEdit;
  std::string m_sTitle;
  std::string m_sOldName;
  std::string m_sCurrentSeason;
  std::string m_sInitialRules;
  platform::StringArray m_aRulesFiles;
  ProfileDialog m_profileDialog;
};
