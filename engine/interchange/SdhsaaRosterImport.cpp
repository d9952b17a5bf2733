// The state association roster download: the school's roster page fetched,
// its rows written as a native roster file of the team, and that file
// imported with the usual team and player resolution.
#include <vector>

#include "engine/centralsync/service/IsapiPost.h"
#include "engine/centralsync/service/StreamFile.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/SdhsaaRoster.h"
#include "platform/ui/Prompt.h"

namespace {

// Shows the message and returns 0, so that a refusal in the import is a single return statement.
int Fail(const char* message) {
  platform::ShowMessage(message);
  return 0;
}

std::string ServerAddress() {
  // Trimmed, so a setting of blanks counts as no address.
  std::string address;
  CVxRegistry::GetIniString(CVxRegistry::kSectionPreferences, sdhsaa::kAddressSetting, address, "");
  return platform::Trim(address);
}

}  // namespace

// Builds what stands before the player records: the file header, the section with the team's own
// TEAMS row, and the roster header. That last one comes from a recordset opened on just `columns`,
// whose order must therefore be the order in which BuildRecords writes its values.
std::string CTavrixImportExportFile::BuildRosterFileHeader(const CTavrixDBTeamRec& team,
                                                           const platform::StringArray& columns) {
  const auto teamId = static_cast<int>(team.m_ulTmID);
  std::string text = BuildExportFileHeader(kKindRosters);
  text += BuildExportSection(platform::Format("SELECT * FROM %s WHERE %s = %d", "TEAMS", "TMID", teamId), "TEAMS");
  CTavrixDBGenericRecordset rosters(platform::Format("SELECT %s FROM %s WHERE [%s] = %d",
                                                     platform::Join(columns, ",").c_str(), "ROSTERS", "TMID", teamId),
                                    0, 1);
  text += BuildExportRosterHeader(rosters);
  rosters.Close();
  return text;
}

// Works in three stages: settle the request, fetch and check the page, then write and import the
// file. School id, sport and address are tested before anything is sent, and nothing is written to
// disk until the page has passed its two checks.
int CTavrixImportExportFile::ImportSdhsaaRoster(const CTavrixDBTeamRec& team, const std::string& season) {
  const long long schoolId = sdhsaa::SchoolId(team.m_sTeamCode);
  if (schoolId > sdhsaa::kMaxSchoolId)
    return Fail("Error: Team code too large for SDSHAA SID parameter.  Download not attempted.");
  const std::string sportCode = GTavrixNameGenerator::GetSportCode();
  const std::string sport = sdhsaa::SportParameter(sportCode, GetDefaultGender(season));
  if (sport.empty())
    return Fail("SDHSAA doesn't currently offer this sport. Or feature not currently available from SDHSAA server.");
  const std::string server = ServerAddress();
  if (server.empty()) {
    platform::ShowMessage(platform::Format("Error: No address is set for the SDHSAA roster server.  Fill in the "
                                           "setting \"%s\" of the Preferences.  Download not attempted.",
                                           sdhsaa::kAddressSetting));
    return 0;
  }

  // The reply is made valid UTF-8 before it is searched or cut, so the later steps, which count
  // characters, work on proper text.
  const std::string reply = platform::Trim(platform::EnsureUtf8(
      SendIsapiPost(sdhsaa::RosterPageAddress(server, sport, schoolId), {}, {}, kIsapiVerbGet)));
  // The data stands in front of the page's own markup, so "<!DOCTYPE" marks its end. A reply
  // without it is refused, as its end cannot be told.
  const size_t end = reply.find("<!DOCTYPE");
  if (end == std::string::npos)
    return Fail("Error: End of Record character not found. Unexpected Format.  Import Failed.");
  const std::string data = platform::Trim(reply.substr(0, end));
  // The data must open with the title line. BuildRecords drops its first line unread, so without
  // this test a player could be lost there.
  if (data.rfind("LightJersey", 0) != 0)
    return Fail("Error: Start of packet not found. Unexpected Format.  Import Failed.");

  const std::string text = BuildRosterFileHeader(team, sdhsaa::RosterColumns(sportCode)) +
                           sdhsaa::BuildRecords(data, team.m_ulTmID, &RecordValueText);
  std::string path;
  if (!SaveStreamToFile(path, text, 1)) return Fail("Error: Failed to save temporary roster file.  Import Failed.");

  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(team.m_ulTmID), 0, nullptr, 1);
  // A team without players of its own takes every downloaded one unasked.
  if (players.size() <= 1) m_aImportTeams[0]->m_bAdded = 1;
  // The path goes in first, because IsTavrixRosterFile takes no argument and tests the file set
  // here. When it refuses, the file is closed before the message is shown.
  SetImpRosPath(path);
  if (!IsTavrixRosterFile()) {
    CloseFile();
    return Fail("Error: Unable to convert SDHSAA roster into Tavrix format.  Import failed.");
  }
  if (!ImportTavrixRosterFile()) return Fail("Error: Unable to import roster.  Import failed.");
  return 1;
}
