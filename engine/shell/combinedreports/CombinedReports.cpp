/*
 * Exchanges combined game reports with the central service. An upload settles the report ids,
 * checks the profile and the open game, exports each report and joins them into one page, then
 * posts it; a download fetches the page for the open game, writes it to disk and opens it. Both
 * directions address the service by the league ids of team and game, not by the local keys. They
 * share the reply checks and the apostrophe code, so what one encodes the other must decode. Every
 * early exit goes through one helper that stays silent unless messages were asked for, apart from
 * a declined question.
 */
#include "engine/shell/combinedreports/CombinedReports.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/centralsync/service/ClientUrlList.h"
#include "engine/centralsync/service/IsapiPost.h"
#include "engine/centralsync/service/ServiceConnection.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/index/ReportIndex.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

using platform::Format;

constexpr char kUploadFailed[] = "Failed to upload the report.";
constexpr char kRetrieveFailed[] = "Failed to retrieve the report.";
constexpr char kUploaded[] = "Successfully uploaded.";
constexpr char kNoReportIds[] = "Your league does not have any report ids set on the central server.";
constexpr char kNoGameOpen[] =
    "Cannot upload because there must be a competition open to complete this operation.";
constexpr char kHomeTeamOnly[] =
    "Cannot upload because only a tournament profile or the home team may submit a game report.";
constexpr char kAskWithoutPlayByPlay[] =
    "The report you are currently submitting will not contain Play-By-Play data. This feature is\nnormally used to "
    "submit information with Play-by-Play data. If you continue, you will overwrite\n any existing data and erase "
    "the Play-by-Play report on the server already.\n\nAre you sure you want to continue?";
constexpr char kTooFewStats[] =
    "Cannot upload because the competition has insufficient stats.\nPlease progress through the competition more "
    "before submitting the game file.";
constexpr char kNotVentoraUpload[] = "Cannot upload because the competition is not a Ventora competition.";
constexpr char kNotVentoraDownload[] =
    "Cannot retrieve the report because the open competition is not a Ventora competition.";

// The referrer of a report upload.
constexpr char kReferrer[] = "Tavrix";
// The service's reports carry "'" as this text.
constexpr char kApostrophe[] = "*apos;";
// Marks a reply whose remaining text is a message for the user instead of a report.
constexpr char kMissing[] = "MISSING*";
// A combined page of this length or less holds no report.
constexpr size_t kLongestEmptyReport = 199;

// Returns void so that callers can leave with "return Show(...)" and report and stop in one
// statement.
void Show(int showMessages, const std::string& text) {
  if (showMessages) platform::ShowMessage(text);
}

// The search is case-sensitive and looks anywhere in the reply. The report ids are upper-cased
// before they get here, so "bad request" is caught there too.
bool IsRefusal(const std::string& reply) {
  return reply.find("ERROR") != std::string::npos || reply.find("BAD REQUEST") != std::string::npos;
}

// Games in these modes skip the question about missing play-by-play data, but while unfinished
// they have to pass HasEnoughStats.
bool IsLiveEntryMode(uint8_t mode) { return mode == EM_PLAY_BY_PLAY || mode == EM_TWO_CLICK; }

std::string IdText(uint32_t id) { return Format("%u", id); }

// The profile's service address, when it is set and the service takes a
// connection; "" otherwise.
std::string UsableServiceAddress(const CTavrixVentoraProfile& profile) {
  const std::string address = CTavrixClientUrlList::GetServiceAddress(profile.GetURL());
  // The order matters: an empty address ends the test before a connection is tried.
  return !address.empty() && HaveInternetAndIsapiConnection(address) ? address : std::string();
}

// The team's LEAGUEID in the open season; 0 when it cannot be read.
uint32_t TeamLeagueId(uint32_t team) {
  CTavrixDBTeamRec record(team);
  return TTmID(team).IsValid() && record.GetRecord() ? static_cast<uint32_t>(record.m_lLeagueID) : 0;
}

// The open game's record, the sport's own where the sport makes one.
std::unique_ptr<CTavrixDBCompStatsRec> LoadOpenGame() {
  // Never gives null, so callers may use the result at once. When no valid game is open the record
  // comes back without having been read.
  const uint32_t compId = GTavrixActiveCompClient::GetOpenCompIDValue();
  std::unique_ptr<CTavrixDBCompStatsRec> game = CTavrixDBCompStatsRec::NewFromFactory(compId);
  if (!game) game = std::make_unique<CTavrixDBCompStatsRec>(compId);
  if (TCompID(compId).IsValid()) game->GetRecord();
  return game;
}

// A live game must have gone past its first periods before it is reported.
bool HasEnoughStats(CTavrixDBCompStatsRec& game) {
  const std::string sport = GTavrixNameGenerator::GetSportAbbrev();
  // Two sports have a fixed count of 2; the others take it from the rules, with 2 as the default.
  const int periods = sport == "VXBA" || sport == "VXVB" ? 2 : GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2);
  // With 2 periods the game needs statistics beyond period 1, with 4 beyond period 3.
  return game.CheckCompHasStatsBeyond(static_cast<uint32_t>(periods - 1)) != 0;
}

}  // namespace

std::string CTavrixCombinedReports::GetVentoraReportIds(const CTavrixVentoraProfile& profile) const {
  if (profile.GetProfileId() == 0) return {};
  const std::string address = UsableServiceAddress(profile);
  if (address.empty()) return {};
  const std::string reply = platform::ToUpper(platform::Trim(
      SendIsapiPost(address, "QelGetCombinedReportIds", {{"TM", IdText(TeamLeagueId(profile.GetTeamId()))}})));
  return IsRefusal(reply) ? std::string() : reply;
}

std::string CTavrixCombinedReports::GenerateCombinedReportByIds(const std::string& ids) {
  std::string list = ids;
  // Turns " 14 , 99,12 " into "14,99,12" before the split.
  platform::ReplaceAll(list, " ", "");
  const std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  if (!catalogue) return {};
  CTavrixPOReportIndex index(-1);
  bool first = true;
  for (const std::string& id : platform::Split(list, ',')) {
    // Text that does not start with a number becomes 0 and is looked up under that id like any
    // other.
    const int reportId = std::atoi(id.c_str());
    const std::unique_ptr<CTavrixPrint> report(catalogue->CreateNewReport(reportId));
    if (!report) continue;
    // Done once for the whole run, on the first report the catalogue can make, even if the export
    // of that report then fails.
    if (first) report->InitializeFromInGame(1);
    first = false;
    report->SetShowReport(0);
    // A failed export drops only this report; the others are still combined.
    if (!report->ExportFile(0, TTmID())) continue;
    REPORTINDEX entry;
    // Read after the export, because a report may settle its file path only while exporting.
    entry.strFilePath = report->GetFilePath();
    entry.nReportID = reportId;
    entry.nCompID = static_cast<int>(report->GetCompID().GetValue());
    entry.strTitle = report->GetReportTitleName();
    index.AddReport(entry);
  }
  // Without a report the index would say that it has none to combine.
  if (index.GetReportIndex().empty()) return {};
  return index.CreateCombinedReport(0, 1, {});
}

void CTavrixCombinedReports::UploadCombinedReport(const std::string& ids, const CTavrixVentoraProfile& profile,
                                                  int showMessages, int fetchIds, int askWithoutPlayByPlay) const {
  // The fetch gives "" for a profile without an id as well, so with `fetchIds` such a profile is
  // reported as having no report ids, ahead of the profile check below.
  const std::string reportIds = fetchIds ? GetVentoraReportIds(profile) : ids;
  if (reportIds.empty()) return Show(showMessages, kNoReportIds);
  if (profile.GetProfileId() == 0) return Show(showMessages, kUploadFailed);
  if (!m_frame.GetGameOpen()) return Show(showMessages, kNoGameOpen);

  const std::unique_ptr<CTavrixDBCompStatsRec> game = LoadOpenGame();
  // All three conditions must hold for a refusal. A visitor may upload when the profile is a
  // tournament one or when the home team is not a reporting team.
  if (profile.GetType() != CTavrixVentoraProfile::TYPE_TOURNEY && profile.GetTeamId() == game->GetVisitorTMID() &&
      CTavrixFrameGame::IsReportingTeam(TTmID(game->GetHomeTMID())))
    return Show(showMessages, kHomeTeamOnly);
  const bool live = IsLiveEntryMode(game->GetEntryMode());
  // With the question switched off, a game without play by play stops here without a message, as
  // it does when the answer is not Yes.
  if (!live && (!askWithoutPlayByPlay || platform::ShowMessage(kAskWithoutPlayByPlay, {},
                                                               platform::MB_YESNO | platform::MB_ICONQUESTION) !=
                                             platform::IDYES))
    return;
  // A finished game is accepted however few periods it has.
  if (live && !GTavrixActiveCompClient::IsCompFinished() && !HasEnoughStats(*game))
    return Show(showMessages, kTooFewStats);

  std::string report = platform::Trim(GenerateCombinedReportByIds(reportIds));
  // The page was trimmed first, so blanks at its ends do not count: 199 characters are refused,
  // 200 go on.
  if (report.size() <= kLongestEmptyReport) return Show(showMessages, kUploadFailed);
  const std::string address = UsableServiceAddress(profile);
  if (address.empty()) return Show(showMessages, kUploadFailed);
  const uint32_t teamLeagueId = TeamLeagueId(profile.GetTeamId());
  if (!TCompID(game->GetAutoNumber()).IsValid() || game->GetLeagueID() == 0)
    return Show(showMessages, kNotVentoraUpload);

  // Done after the length check, since each replacement makes the page longer. The download
  // reverses it with the same constant.
  platform::ReplaceAll(report, "'", kApostrophe);
  const std::string reply =
      SendIsapiPost(address, "QelUploadCombinedReport",
                    {{"COMP", IdText(game->GetLeagueID())}, {"TM", IdText(teamLeagueId)}, {"REPORT", report}}, 0,
                    kReferrer);
  // An empty reply counts as success; only an error from the post itself or a refusal text makes
  // the upload fail.
  Show(showMessages, IsIsapiError(reply) || IsRefusal(reply) ? kUploadFailed : kUploaded);
}

void CTavrixCombinedReports::DownloadCombinedReport(const CTavrixVentoraProfile& profile, int showMessages) const {
  if (profile.GetProfileId() == 0) return Show(showMessages, kRetrieveFailed);
  const std::string address = UsableServiceAddress(profile);
  if (address.empty()) return Show(showMessages, kRetrieveFailed);
  // A league id of 0 means that the service does not know the game, so there is nothing to ask
  // for.
  const uint32_t gameLeagueId = LoadOpenGame()->GetLeagueID();
  if (gameLeagueId == 0) return Show(showMessages, kNotVentoraDownload);

  std::string reply = platform::Trim(SendIsapiPost(
      address, "QelDownloadCombinedReport",
      {{"TM", IdText(TeamLeagueId(profile.GetTeamId()))}, {"COMP", IdText(gameLeagueId)}}));
  if (reply.empty() || IsIsapiError(reply) || IsRefusal(reply)) return Show(showMessages, kRetrieveFailed);
  // This comes after the refusal checks. All the markers are removed, wherever they stand, and the
  // rest is shown as the service worded it.
  if (reply.find(kMissing) != std::string::npos) {
    platform::ReplaceAll(reply, kMissing, "");
    return Show(showMessages, reply);
  }

  platform::ReplaceAll(reply, kApostrophe, "'");
  // Named by the game's league id, so a second download for game 4455 replaces combined_4455.html
  // instead of adding a file.
  const std::string file = CTavrixPOReportIndex::GetTargetPathSlash() + Format("combined_%u.html", gameLeagueId);
  try {
    platform::ReplaceFileBytes(file, std::vector<uint8_t>(reply.begin(), reply.end()));
  } catch (const platform::CException&) {
    // A page that could not be written is not opened.
    return Show(showMessages, kRetrieveFailed);
  }
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // Without an application or main window the file is still written, just not opened.
  if (platform::IMainWindow* window = app ? app->GetMainWnd() : nullptr) window->OpenWithShell(file);
}

// The ids are fetched here, so `fetchIds` is 0 to avoid asking the service for them twice.
void CTavrixCombinedReports::OnVentoraSubmitReport(const CTavrixVentoraProfile& profile) const {
  UploadCombinedReport(GetVentoraReportIds(profile), profile, 1, 0, 1);
}

void CTavrixCombinedReports::OnVentoraRetrieveReport(const CTavrixVentoraProfile& profile) const {
  DownloadCombinedReport(profile, 1);
}
