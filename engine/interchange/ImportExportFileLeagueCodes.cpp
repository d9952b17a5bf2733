// The league's code check of the teams of a season-to-date export, and of
// each team of a league import: a team is known by its team code (or, with
// "Use Team Code" off, its college id), which must be on the league's list
// when the season has one. "99999" (college id 1718) marks a team that is no
// member of the league.
#include <string>
#include <vector>

#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/LeagueSchoolCodes.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr const char* kNonMemberCode = "99999";
constexpr uint32_t kNonMemberCollegeId = 1718;
constexpr const char* kUniqueCodeNote = "\nEach school needs the uniqe code assigned from the LEAGUE!";

// Returns 0 after the message so that a failed check can both report and end the verification in
// one return statement.
int RefuseExport(const std::string& text) {
  platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONERROR);
  return 0;
}

}  // namespace

// The mode starts at 1, team codes, and stays there unless the settings call writes another value.
// Any nonzero value selects team codes.
int CTavrixImportExportFile::UseTeamCodeMode() {
  int useTeamCode = 1;
  CVxRegistry().GetUseTeamCodeImport(&useTeamCode);
  return useTeamCode;
}

// Only one of the two identifiers counts, depending on the mode. The team code is trimmed and
// compared as a number, the college id is compared as it is.
int CTavrixImportExportFile::IsNonMemberCode(const std::string& teamCode, uint32_t collegeId, int useTeamCode) {
  return useTeamCode ? platform::AtoI(platform::Trim(teamCode)) == 99999 : collegeId == kNonMemberCollegeId;
}

// In team code mode the non-member code passes without a look at the list. In college id mode the
// list alone decides.
int CTavrixImportExportFile::ValidateTeamCode(const CTavrixDBTeamRec& team, const CTavrixLeagueSchoolCodes& schools,
                                              int useTeamCode) {
  if (!useTeamCode) return schools.HasCollegeId(static_cast<uint32_t>(team.m_lCollegeID)) ? 1 : 0;
  const std::string code = platform::Trim(team.m_sTeamCode);
  if (code == kNonMemberCode) return 1;
  return schools.HasTeamCode(code) ? 1 : 0;
}

// Walks the teams once and stops at the first one that fails, so a result of 1 means that every
// team was read, has a code, and shares one gender. An unreadable team ends the check with 0 and
// no message.
int CTavrixImportExportFile::VerifyGenderAndCode(const std::vector<uint32_t>& teamIds) {
  const int useTeamCode = UseTeamCodeMode();
  const char* modeName = useTeamCode ? "Team Code" : "College ID";
  const CTavrixLeagueSchoolCodes schools;
  platform::StringArray recordedCodes;
  std::vector<uint32_t> recordedIds;
  // -1 stands for no team seen yet; the first team sets the gender the others are compared with.
  int gender = -1;
  for (const uint32_t teamId : teamIds) {
    CTavrixDBTeamRec team(teamId);
    if (!team.GetRecord()) return 0;
    const uint32_t collegeId = static_cast<uint32_t>(team.m_lCollegeID);
    // A college id of 0 becomes an empty text, so the one test for emptiness below covers a
    // missing identifier in both modes.
    const std::string code = useTeamCode        ? platform::Trim(team.m_sTeamCode)
                             : collegeId == 0 ? std::string()
                                              : std::to_string(collegeId);
    // Without an open list only a missing identifier is refused; with one, the identifier must
    // also pass ValidateTeamCode.
    if (code.empty() || (schools.IsOpen() && !ValidateTeamCode(team, schools, useTeamCode)))
      return RefuseExport("Export Failed!  " + team.m_sLocation + " needs to have a valid " + modeName);
    const int teamGender = team.m_bGender ? 1 : 0;
    if (gender < 0) {
      gender = teamGender;
    } else if (teamGender != gender) {
      return RefuseExport(
          "Export Failed!  Not all teams being exported were the same Gender.\n"
          "Please verify Genders in the Team Configuration.");
    }
    // Several non-members may share the marker, so they are left out of the duplicate check. They
    // have already gone through the code and gender checks above.
    if (IsNonMemberCode(code, collegeId, useTeamCode)) continue;
    if (useTeamCode) {
      if (ContainsValue(code, recordedCodes, 0))
        return RefuseExport("Export Failed!  Multiple teams have the Team Code >" + code + "<." + kUniqueCodeNote);
      recordedCodes.push_back(code);
    } else {
      if (ContainsValue(collegeId, recordedIds))
        return RefuseExport(platform::Format("Export Failed!  Multiple teams have the College ID >%lu<.",
                                             static_cast<unsigned long>(collegeId)) +
                            kUniqueCodeNote);
      recordedIds.push_back(collegeId);
    }
  }
  return 1;
}
