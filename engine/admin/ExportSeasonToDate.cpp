/*
 * Works out the file name for a season-to-date export of a team or conference and passes the job
 * to the application. SelectSeason opens the season and fills both lists; Update then turns the
 * current choices into control states and stores the mode, team, format and file name. Export
 * relies on those stored values, so Update has to run after every change of choice; only the
 * conference is passed in again.
 */
#include "engine/admin/ExportSeasonToDate.h"

#include <cstdlib>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/FileNameCode.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr int32_t kNonMemberCode = 99999;
constexpr int32_t kNonMemberCollegeId = 1718;

std::string WithSeparator(std::string folder) {
  // An empty folder stays empty, since adding "/" would turn it into the root folder.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// A conference name in a file name: without "/" and control characters, so
// the file stays in the chosen folder.
std::string FileNamePart(const std::string& name) {
  std::string part;
  for (char c : name) {
    // Without the cast, bytes above 0x7F, as in UTF-8 letters, would be negative where char is
    // signed and would be dropped as control characters.
    if (c != '/' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) part += c;
  }
  return part;
}

}  // namespace

CTavrixExportSeasonToDate::CTavrixExportSeasonToDate() : m_sSportCode(GTavrixNameGenerator::GetSportCode()) {
  CVxRegistry registry;
  registry.GetExportCompFolder(m_sFolder);
  // With no folder stored, the application's path is used and saved as the setting. The separator
  // is added afterwards, so the later joins of folder and file name work for either source.
  if (m_sFolder.empty()) {
    registry.GetAppPath(m_sFolder);
    registry.SetExportCompFolder(m_sFolder);
  }
  m_sFolder = WithSeparator(m_sFolder);
}

CTavrixExportSeasonToDate::~CTavrixExportSeasonToDate() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

platform::StringArray CTavrixExportSeasonToDate::GetSeasons() { return GetSeasonDBNames(); }

// Gives -1 when the last open season is no longer in the list; case is ignored in the comparison.
int CTavrixExportSeasonToDate::GetStartSeason(const platform::StringArray& seasons) {
  std::string last;
  CVxRegistry().GetLastOpenSeason(last);
  for (size_t i = 0; i < seasons.size(); ++i) {
    if (platform::EqualsNoCase(seasons[i], last)) return static_cast<int>(i);
  }
  return -1;
}

void CTavrixExportSeasonToDate::SelectSeason(const std::string& season, ListEntries& teams, ListEntries& conferences) {
  m_sSeason = season;
  // GetTeamEntries is not told the season, so the season must be opened before the teams are read.
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  teams = GetTeamEntries(0, 1);
  conferences = GetConferenceEntries(season);
}

CTavrixExportSeasonToDate::SControls CTavrixExportSeasonToDate::Update(int mode, int format, uint32_t teamId,
                                                                       uint32_t conferenceId) {
  SControls controls;
  m_nMode = mode;
  m_nTeamId = teamId;
  // Cleared first, so any path below that finds no name leaves the export button disabled and
  // makes Export return early.
  m_sFileName.clear();
  if (mode == kConferenceMode) {
    controls.m_bNcaaXmlEnabled = false;
    controls.m_bTeamEnabled = false;
    controls.m_bConferenceEnabled = true;
    // Conferences are exported as text only. The override also goes back in m_nFormat, so the
    // dialog can show the format really used.
    format = kTextFormat;
    CTavrixConference conference;
    // An id of 0 is never looked up, and the record must have an id of its own before its name is
    // used.
    if (conferenceId && conference.Set(conferenceId, m_sSeason) && conference.GetConfID())
      m_sFileName = ConferenceFileName(m_sSportCode, conference.GetConfName());
  } else if (teamId) {
    CTavrixDBTeamRec team(teamId);
    team.GetRecord();
    m_sFileName = SchoolFileName(m_sSportCode, team, format);
    if (m_sFileName.empty()) controls.m_sPathText = kNeedTeamCode;
  }
  m_nFormat = controls.m_nFormat = format;
  controls.m_bExportEnabled = !m_sSeason.empty() && !m_sFileName.empty();
  if (controls.m_bExportEnabled) controls.m_sPathText = m_sFolder + m_sFileName;
  return controls;
}

void CTavrixExportSeasonToDate::Export(uint32_t conferenceId) {
  if (m_sSeason.empty()) return;
  // Checked before the file name, which is empty too without a conference; the other order would
  // return without telling the user why.
  if (m_nMode == kConferenceMode && !conferenceId) {
    platform::ShowMessage(kNeedConference, {}, platform::MB_OK);
    return;
  }
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (!app || m_sFileName.empty()) return;
  // The wait cursor lasts until this object goes out of scope, so it covers the whole export.
  const platform::CWaitCursor wait;
  const std::filesystem::path path = m_sFolder + m_sFileName;
  if (m_nMode == kConferenceMode) {
    app->ExportTavrixConfSeasonToDateFile(path, conferenceId, m_nFormat);
  } else {
    app->ExportTavrixTeamSeasonToDateFile(path, m_nTeamId, m_nFormat, 0);
  }
}

void CTavrixExportSeasonToDate::SetFolder(const std::string& folder) {
  m_sFolder = WithSeparator(folder);
  CVxRegistry().SetExportCompFolder(m_sFolder);
}

std::string CTavrixExportSeasonToDate::SchoolCode(const CTavrixDBTeamRec& team) {
  std::string code = platform::Trim(team.m_sTeamCode);
  // A team with the shared code 99999 is told apart by its college id: id 1234 gives "1234", while
  // id 0 or 1718 keeps "99999". An empty code reads as 0 and stays empty, which leads to an empty
  // file name.
  if (team.m_lCollegeID != 0 && team.m_lCollegeID != kNonMemberCollegeId && std::atol(code.c_str()) == kNonMemberCode)
    code = platform::Format("%u", static_cast<uint32_t>(team.m_lCollegeID));
  return naming::FileNameCode(code);
}

std::string CTavrixExportSeasonToDate::SchoolFileName(const std::string& sportCode, const CTavrixDBTeamRec& team,
                                                      int format) {
  const std::string code = SchoolCode(team);
  if (code.empty()) return {};
  // Sport code "BB", school code "123" and a women's team in text format give "BBSST_123W.TXT".
  return sportCode + "SST_" + code + (team.m_bGender ? "W" : "M") + (format == kNcaaXmlFormat ? ".XML" : ".TXT");
}

std::string CTavrixExportSeasonToDate::ConferenceFileName(const std::string& sportCode,
                                                          const std::string& conferenceName) {
  // For sport code "BB" and a conference called "A/B East" the name is "BBCST_AB East.TXT".
  return sportCode + "CST_" + FileNamePart(conferenceName) + ".TXT";
}
