/*
 * Does the reading and writing behind the season dialog. Initialize comes first: it fills the list
 * of rules files and, for an edit, opens the season and looks for the file to preselect. OnOK then
 * tidies the choices, validates them and goes on to SaveEdit or CreateSeason, which share
 * SaveDefaults. SaveEdit compares the choices with m_sOldName and m_sInitialRules to decide what
 * to rename or copy, and brings both up to date as it goes.
 */
#include "engine/admin/EditSeason.h"

#include <algorithm>
#include <vector>

#include "engine/admin/SeasonFiles.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

constexpr char kNoSeason[] = "NULL";

void ShowError(const std::string& text) { platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONERROR); }

// "NULL" when creating; when editing the edited season stands for "NULL".
std::string CurrentSeason(int edit, const std::string& season, const std::string& currentSeason) {
  // The result feeds IsTitleEnabled. Editing "Fall" with "NULL" gives "Fall", which equals the
  // title and locks it; editing "Fall" with "Spring" open gives "Spring" and leaves the title
  // free.
  if (!edit) return kNoSeason;
  return currentSeason == kNoSeason ? season : currentSeason;
}

void OpenSeason(const std::string& season) {
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

}  // namespace

CTavrixEditSeason::CTavrixEditSeason(int edit, const std::string& season, const std::string& currentSeason)
    : m_bEdit(edit),
      m_sTitle(season),
      m_sOldName(season),
      m_sCurrentSeason(CurrentSeason(edit, season, currentSeason)) {}

CTavrixEditSeason::~CTavrixEditSeason() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

void CTavrixEditSeason::Initialize() {
  std::vector<CTavrixRulesFileStruc> files;
  CTavrixFileManager().FindRulesFiles(files, 1);
  m_aRulesFiles.clear();
  for (const CTavrixRulesFileStruc& file : files) m_aRulesFiles.push_back(file.GetFileName());
  // A new season has no rules or database to read yet, so nothing is opened or preselected.
  if (!m_bEdit) return;

  OpenSeason(m_sTitle);
  if (m_aRulesFiles.empty()) return;
  CTavrixRules rules;
  rules.LoadRulesCollection(fs::path(m_sTitle) / "Rules.ini", 1);
  const fs::path programFolder = CTavrixFileManager().GetCurrentWorkingDirectory();
  // The first file that compares equal wins, and the return keeps the "Custom.ini" entry out of
  // the list.
  for (const std::string& file : m_aRulesFiles) {
    if (rules.CompareRuleFile(programFolder, file) == 1) {
      m_sInitialRules = file;
      return;
    }
  }
  // With the error code, exists reports a failure as false instead of throwing, and the season
  // then gets no custom entry. When the entry is added it is also preselected, so keeping it makes
  // SaveEdit skip the copy and the season's own rules stay in place.
  std::error_code error;
  if (fs::exists(GTavrixNameGenerator::GetRulesIniSeasonPath(m_sTitle), error)) {
    m_aRulesFiles.push_back(kCustomRules);
    m_sInitialRules = kCustomRules;
  }
}

bool CTavrixEditSeason::IsTitleEnabled() const { return !m_bEdit || m_sTitle != m_sCurrentSeason; }

int CTavrixEditSeason::GetInitialRulesIndex() const {
  const auto found = std::find(m_aRulesFiles.begin(), m_aRulesFiles.end(), m_sInitialRules);
  return m_sInitialRules.empty() || found == m_aRulesFiles.end() ? -1 : static_cast<int>(found - m_aRulesFiles.begin());
}

bool CTavrixEditSeason::IsSdhsaaRulesFile(const std::string& rulesFile) {
  // Upper-casing makes the match ignore case: "RulesHS2.ini" contains "RULESHS".
  const std::string name = platform::ToUpper(rulesFile);
  return name.find("RULESHS") != std::string::npos || name.find("RULES_HS") != std::string::npos;
}

// Stops at the first failed check, so the user sees one message at a time. Entry mode and default
// team may stay at -1; SaveDefaults deals with that.
int CTavrixEditSeason::Validate(const SChoices& choices) const {
  std::string reason;
  if (choices.m_sTitle.empty()) {
    ShowError("Please enter in a season name!");
  } else if (!GTavrixNameGenerator::IsValidSeasonName(choices.m_sTitle, &reason)) {
    ShowError(reason);
  } else if (choices.m_sRulesFile.empty()) {
    ShowError("Please choose a rules file!");
  } else if (choices.m_nGender < 0) {
    ShowError("Please choose a default gender!");
  } else {
    return 1;
  }
  return 0;
}

int CTavrixEditSeason::OnOK(const SChoices& given) {
  SChoices choices = given;
  // Trimming comes before Validate so that a title of blanks counts as empty. The box's flag may
  // still be set from an earlier choice of rules file, so it is cleared for files it does not
  // belong to.
  choices.m_sTitle = platform::Trim(choices.m_sTitle);
  if (!IsSdhsaaRulesFile(choices.m_sRulesFile)) choices.m_bSdhsaa = 0;
  if (!Validate(choices)) return 0;
  return m_bEdit ? SaveEdit(choices) : CreateSeason(choices);
}

// With no entry mode selected, -1 is stored as 0. A default team of -1 writes nothing, so the
// stored team stays.
void CTavrixEditSeason::SaveDefaults(const SChoices& choices, bool saveTeam) {
  SetDefaultEntryMode(std::max(choices.m_nEntryMode, 0), m_sTitle);
  if (CTavrixSeasonFiles::IsStonebyRulesFile(choices.m_sRulesFile)) CTavrixSeasonFiles::ExecuteStonebyProcess(m_sTitle);
  if (saveTeam && choices.m_nDefaultTeam >= 0) SetDefaultTeam(choices.m_nDefaultTeam, m_sTitle);
  SetDefaultGender(choices.m_nGender, m_sTitle);
}

int CTavrixEditSeason::SaveEdit(const SChoices& choices) {
  if (choices.m_sTitle != m_sOldName) {
    // The database is closed while its season is renamed, then reopened under the name that now
    // holds: the new one on success, the old one on failure. A failed rename returns 0 before
    // anything else is written.
    const bool wasOpen = GTavrixSeasonDBClient::GetOpenSeasonName() == m_sOldName;
    if (wasOpen) GTavrixSeasonDBClient::CloseSeason();
    const int renamed = CTavrixSeasonFiles::RenameSeason(m_sOldName, choices.m_sTitle);
    if (wasOpen) OpenSeason(renamed ? choices.m_sTitle : m_sOldName);
    if (!renamed) return 0;
    m_sOldName = choices.m_sTitle;
  }
  m_sTitle = choices.m_sTitle;
  if (choices.m_sRulesFile != m_sInitialRules) {
    CTavrixSeasonFiles::CopyINIFile(m_sTitle, choices.m_sRulesFile);
    m_sInitialRules = choices.m_sRulesFile;
    // Only the open game's season has its rules in use, so a change to another season needs no
    // refresh.
    if (m_sTitle == ITavrixOpenGameSeason::Get().GetOpenSeason()) GTavrixRulesClient::Refresh();
  }
  // Makes the edited season the open database, whichever was open before, ahead of the writes
  // below.
  OpenSeason(m_sTitle);
  SaveDefaults(choices, true);
  if (choices.m_bGenderChanged) CTavrixSeasonFiles::UpdateDefaultGenderSettings(choices.m_nGender == 0);
  SetIsSdhsaaSeason(choices.m_bSdhsaa, m_sTitle);
  return platform::IDOK;
}

int CTavrixEditSeason::CreateSeason(const SChoices& choices) {
  // The question comes before anything is created, but the answer is used only after the files and
  // defaults are in place.
  const bool setUpProfile = platform::ShowMessage("Would you like to setup up your Ventora profile now?", {},
                                                  platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
  m_sTitle = choices.m_sTitle;
  // The database is tried only once the folder has been made.
  if (!CTavrixSeasonFiles::CreateSeasonFolder(m_sTitle) || !CTavrixSeasonFiles::CreateSeasonDatabase(m_sTitle))
    return platform::IDCANCEL;
  CTavrixSeasonFiles::CopyINIFile(m_sTitle, choices.m_sRulesFile);
  CTavrixDatabaseTemplates::CopyLeagueList(GTavrixNameGenerator::GetSeasonPath(m_sTitle));
  SaveDefaults(choices, false);
  // Calling an empty std::function throws, so the profile step is skipped when no dialog was set.
  if (setUpProfile && m_profileDialog) m_profileDialog(m_sTitle);
  SetIsSdhsaaSeason(choices.m_bSdhsaa, m_sTitle);
  return platform::IDOK;
}
