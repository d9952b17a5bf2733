/*
 * Holds the checks and actions behind the welcome page's controls. Opening, synchronising and the
 * profile-based roster download test their inputs in order, explain the first refusal in a message
 * box and return 0, and only then go on to the work. The SDHSAA download can also send the user to
 * configure the team through a callback, after which it reads the team again. The remaining
 * functions turn settings, counts, sport codes and titles into what the page shows.
 */
#include "engine/shell/welcome/WelcomeRules.h"

#include <utility>
#include <vector>

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr uint32_t kQuestion = platform::MB_YESNO | platform::MB_ICONQUESTION;

bool Ask(const std::string& question) { return platform::ShowMessage(question, {}, kQuestion) == platform::IDYES; }

// The team's code, trimmed; false when the team does not load.
bool LoadTeamCode(uint32_t teamId, CTavrixDBTeamRec& team, std::string& code) {
  // The caller's record is replaced even when loading fails, while code is then left as it was.
  team = CTavrixDBTeamRec(teamId);
  if (!team.GetRecord()) return false;
  code = platform::Trim(team.m_sTeamCode);
  return true;
}

std::string CountText(int count, const char* singular, const char* plural) {
  // Only 1 takes the singular: with the player texts, 0 gives "(0 players)" and 1 gives "(1
  // player)".
  return platform::Format(count == 1 ? singular : plural, count);
}

}  // namespace

int UTavrixWelcome::GetShowJerseyOrder() {
  int jerseyOrder = 0;
  CVxRegistry().GetShowJerseyOrder(&jerseyOrder);
  return jerseyOrder;
}

ListEntries UTavrixWelcome::GetRosterLines(uint32_t teamId, int jerseyOrder) {
  int showDisabled = 0;
  CVxRegistry().GetShowDisabledPlayers(&showDisabled);
  // The setting says whether to show disabled players, but the list call takes the opposite, so a
  // setting of 1 is passed as false.
  return GetRosterEntries(teamId, !showDisabled, jerseyOrder);
}

std::string UTavrixWelcome::PlayerCountText(int count) { return CountText(count, "(%d player)", "(%d players)"); }

std::string UTavrixWelcome::CompetitionCountText(int count) {
  return CountText(count, "(%d competition)", "(%d competitions)");
}

bool UTavrixWelcome::OffersVentora(const std::string& sportCode) { return sportCode != "IH"; }

bool UTavrixWelcome::OffersLineupReports(const std::string& sportCode) { return sportCode == "BB"; }

UTavrixWelcome::SArt UTavrixWelcome::GetAviFileName(const std::string& appTitle, int whiteBranding) {
  struct SSport {
    const char* m_pszWord;
    const char* m_pszClip;
    int m_nPicture;
  };
  static constexpr SSport kSports[] = {
      {"Volleyball", "VXVB2000.AVI", 5030}, {"Football", "VXFB2000.AVI", 5031},
      {"Basketball", "VXBB2000.AVI", 5032}, {"Baseball", "VXBA2000.AVI", 5033},
      {"Soccer", "VXSO2000.AVI", kSoccerPicture}, {"Hockey", "VXIH2000.AVI", kSoccerPicture},
      {"Lacrosse", "VXLAX2000.AVI", kSoccerPicture},
  };
  // The first table word found in the title wins, and case matters. White branding replaces only
  // the clip: a title with "Football" then gives "th.avi" with picture 5031. A title without any
  // of the words gives "none" whatever the branding.
  for (const SSport& sport : kSports)
    if (appTitle.find(sport.m_pszWord) != std::string::npos)
      return {whiteBranding ? "th.avi" : sport.m_pszClip, sport.m_nPicture};
  return {"none", kSoccerPicture};
}

int UTavrixWelcome::OpenCompetition(const std::string& season, uint32_t compId, ITavrixFrameHooks* frame) {
  if (compId == 0) {
    platform::ShowMessage("Please select a competition from the list!");
    return 0;
  }
  if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(season, compId, 1)) {
    platform::ShowMessage("Unable to open the selected competition!");
    return 0;
  }
  // Written only after the competition has opened, so a failed attempt leaves the remembered
  // season and competition alone.
  CVxRegistry registry;
  registry.SetLastOpenSeason(season);
  registry.SetLastOpenCompetition(&compId);
  registry.SetIsGameOpen("1");
  // Without a frame the opening still counts as a success; only the frame's own steps are left
  // out.
  if (!frame) return 1;
  frame->OpenCompetition(0);
  // Asked afresh because the frame's step has run since OpenComp, and the season string is built
  // only while a competition is still open.
  if (GTavrixActiveCompClient::IsCompOpen()) frame->BuildSeasonIdString();
  return 1;
}

int UTavrixWelcome::Synchronise(uint32_t profileId, const std::string& password) {
  if (profileId == 0) {
    platform::ShowMessage("Please select a profile!");
    return 0;
  }
  if (password.empty()) {
    platform::ShowMessage("Password can NOT be empty! Please fill it in with a valid value!");
    return 0;
  }
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_strPassword = password;
  // The dialog's outcome is not passed on: 1 means that it was run, not that the synchronisation
  // succeeded.
  GTavrixQelSyncDialog::Run(request);
  return 1;
}

int UTavrixWelcome::DownloadRoster(uint32_t profileId, uint32_t teamId, const std::string& season) {
  if (!TTmID(teamId).IsValid()) {
    platform::ShowMessage("Please select a valid team!");
    return 0;
  }
  if (profileId == 0) {
    platform::ShowMessage("Please select a profile!");
    return 0;
  }
  CTavrixVentoraProfile profile;
  // The seasons are compared without regard to case, and only when the profile could be set.
  if (profile.Set(profileId) && !platform::EqualsNoCase(profile.GetSeason(), season)) {
    platform::ShowMessage("The Ventora profile's season does not match the season this team is inside of.");
    return 0;
  }
  // The roster download is a start mode of the dialog, never a password.
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_team = TTmID(teamId);
  request.m_eStart = QSS_ROSTER_DOWNLOAD;
  GTavrixQelSyncDialog::Run(request);
  return 1;
}

int UTavrixWelcome::DownloadSdhsaaRoster(uint32_t teamId, const std::string& season,
                                         const std::function<void()>& configureTeam) {
  const char* const lookUp = "Then, click 'LOOK UP ID CODE' button and select SDHSAA from the droplist on the dialog "
                             "that appears.";
  if (!TTmID(teamId).IsValid() &&
      Ask(std::string("No Team is currently selected.  Would you like to Add a New Team from the SDHSAA?  Click "
                      "YES.  ") + lookUp)) {
    // The call ends here even if a team is then added, because teamId still holds the invalid id.
    // Answering No instead falls through to the load below.
    configureTeam();
    return 0;
  }
  CTavrixDBTeamRec team;
  std::string code;
  if (!LoadTeamCode(teamId, team, code)) {
    platform::ShowMessage("Error: Could not load team from Database. Download not attempted.");
    return 0;
  }
  if (code.empty()) {
    if (!Ask(std::string("Currently selected team does NOT have a valid team code.  Would you like to configure "
                         "one now?  If so, Click YES.  ") + lookUp))
      return 0;
    configureTeam();
    // Read again because the callback may have changed the stored code, which the copy loaded
    // earlier would not show.
    if (!LoadTeamCode(teamId, team, code) || code.empty()) {
      platform::ShowMessage("Currently selected team still does NOT have a valid team code.  Download not attempted.");
      return 0;
    }
  }
  // A code entered just above is checked here too, so configureTeam can run twice in one call:
  // once for an empty code and once for a code that is not found.
  if (!CTavrixDBSchoolsMdbRec::IsValidTeamCode(kSdhsaaLeague, code)) {
    if (!Ask(platform::Format("'%s' has a team code of '%s'. This code was not found.  Would you like to configure "
                              "the team's code? If so, Click YES.  %s",
                              team.m_sLocation.c_str(), code.c_str(), lookUp)))
      return 0;
    configureTeam();
    // A second miss ends the call instead of asking again, so the user is never held in a loop of
    // questions.
    if (!LoadTeamCode(teamId, team, code) || !CTavrixDBSchoolsMdbRec::IsValidTeamCode(kSdhsaaLeague, code)) {
      platform::ShowMessage("Currently selected team has a team code that was still not found.  Download not "
                            "attempted.");
      return 0;
    }
  }
  CTavrixImportExportFile file;
  // By now team holds the record from the latest load, including any code configured above; the
  // importer's result is returned unchanged.
  return file.ImportSdhsaaRoster(team, season);
}
