/*
 * Lists seasons, tells the page what a selected season allows, and deletes or updates one after
 * checking the request. The season database is shared by the whole program, and these methods open
 * and close it for other seasons as they go. Deleting therefore closes it before the files are
 * touched, and the destructor restores the open game's season at the end.
 */
#include "engine/admin/SeasonsPage.h"

#include "engine/admin/SeasonFiles.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/maintenance/CleanTeamPlayers.h"
#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

// This is the literal text NULL, not a null pointer.
constexpr char kNoSeason[] = "NULL";
constexpr char kNoneSelected[] = "No season was selected!";

int CountCompetitions(const std::string& season) {
  // The counted season stays open after the return, so Delete has to close it; if the user
  // declines, it remains open until a later call changes that.
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  platform::CRecordset count(GTavrixSeasonDBClient::GetSeasonDB());
  count.Open(platform::dbOpenForwardOnly, "SELECT COUNT(*) FROM COMPETITIONS");
  // COUNT(*) yields one row even for an empty table, so no end-of-data test is needed.
  return count.GetFieldValue(0).GetI4();
}

}  // namespace

CTavrixSeasonsPage::CTavrixSeasonsPage(const std::string& currentSeason)
    : m_sCurrentSeason(currentSeason == kNoSeason ? std::string() : currentSeason) {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->LoadEntryModeStrings(m_aEntryModes);
}

CTavrixSeasonsPage::~CTavrixSeasonsPage() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

platform::StringArray CTavrixSeasonsPage::ListSeasons() {
  platform::StringArray seasons;
  ListSeasonDBs(seasons);
  return seasons;
}

CTavrixSeasonsPage::SSelection CTavrixSeasonsPage::Select(const std::string& season) {
  SSelection selection;
  selection.m_bEdit = true;
  // Delete compares again ignoring case, so a name differing from the open season only in case is
  // still refused there.
  selection.m_bDelete = season != m_sCurrentSeason;
  const int mode = GetDefaultEntryMode(season);
  // With three modes loaded, 0 to 2 give a text; -1 or 3 leaves it empty, as does a missing
  // application, which leaves the list empty.
  if (mode >= 0 && mode < static_cast<int>(m_aEntryModes.size())) selection.m_sEntryMode = m_aEntryModes[mode];
  GTavrixSeasonDBClient::CloseSeason();
  return selection;
}

int CTavrixSeasonsPage::Delete(const std::string& season) {
  if (season.empty()) {
    platform::ShowMessage(kNoneSelected);
    return 0;
  }
  // The refusals come before the count, because counting would already switch the open database.
  if (platform::EqualsNoCase(season, m_sCurrentSeason)) {
    platform::ShowMessage("Can Not Delete the Currently Open Season!");
    return 0;
  }
  const int games = CountCompetitions(season);
  // Both texts are used as formats and must keep one %d for the count.
  const char* second = platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXVB")
                           ? "There are %d matches in this season."
                           : "There are %d games in this season.";
  const std::string question =
      platform::Format("Delete the season database named %s ?\n", platform::ToUpper(season).c_str()) +
      platform::Format(second, games);
  // No is the default button, and any answer other than Yes keeps the season.
  if (platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return 0;
  GTavrixSeasonDBClient::CloseSeason();
  // The result is not used: even a partly failed deletion may have removed files, so the page is
  // told to refill its list.
  CTavrixSeasonFiles::DeleteSeasonFolder(season);
  return 1;
}

int CTavrixSeasonsPage::Update(const std::string& season) {
  if (season.empty()) {
    platform::ShowMessage(kNoneSelected);
    return 0;
  }
  platform::CWaitCursor wait;
  try {
    // An exception here skips the schema update, so that step runs only after the clean-up has
    // finished.
    CTavrixCleanTeamPlayers().CleanTeamPlayers(season, -1);
    return CTavrixDlgSeasons::UpdateSeason(season, 1);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
