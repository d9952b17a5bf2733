/*
 * Brings a sport program up, carries an old installation's files into the common folder and gives
 * neutral answers for the sport hooks. InitInstance takes the instance lock before it touches
 * files or settings, then runs the installed refresh. It does not call SetupIniWrite, MoveFiles or
 * LoadWhiteBrandingIni: these protected steps are left to the derived program. They find their
 * places through GTavrixNameGenerator, whose application name the constructor sets. Work that
 * belongs to higher modules is reached through static function pointers, each tested for null
 * before the call.
 */
#include "engine/foundation/app/TavrixApp.h"

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/FileMove.h"
#include "engine/foundation/app/TavrixMainWindow.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/archive/SaveLeftovers.h"
#include "platform/settings/DataRoot.h"
#include "platform/settings/IniFile.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

// White-branding values are read into a buffer of 2056 characters.
constexpr size_t kWhiteBrandingMaxChars = 2055;

const char* const kMovedIniFiles[] = {"QuickDisplay.ini", "interface.ini", "QelSync.ini"};

}  // namespace

// The title is read back through GetAppTitle() because the parameter has already been moved into
// the base class.
CTavrixApp::CTavrixApp(std::string title) : platform::CWinApp(std::move(title)) {
  GTavrixNameGenerator::SetAppName(GetAppTitle());
  m_registration = GTavrixAppClient::Install(this);
}

CTavrixApp::~CTavrixApp() = default;

// The engine's start-up, run last by the sport's start-up; any exception ends
// it with 0 and no message.
int CTavrixApp::InitInstance() {
  try {
    const std::string title = GetAppTitle();
    fs::path lockFile = GTavrixNameGenerator::GetCommonTavrixAppPath() / (title + ".lock");
    // The lock file carries the title, as in "Tavrix Soccer.lock", so programs with other titles
    // can run beside this one. Only HeldElsewhere ends the start; with any other result it goes
    // on. The lock comes before the sweep below, so that a second start of the same program ends
    // before it removes files the first may still be writing.
    if (m_instanceLock.Acquire(lockFile) == platform::CFileLock::EResult::HeldElsewhere) {
      platform::ShowMessage(title + " is already running!", {}, platform::MB_OK);
      return 0;
    }
    // What saves interrupted by the last end of a program left in the
    // program folder and the settings folders.
    for (const fs::path& folder :
         {fs::path(GetExePath()), platform::GetDataRoot(), GTavrixNameGenerator::GetCommonTavrixAppPath()})
      platform::RemoveSaveLeftovers(folder);

    CVxRegistry registry;
    // The folder is passed without a trailing separator, unlike GetExePath(): "/opt/tavrix/vxsoc"
    // gives "/opt/tavrix" here.
    registry.SetAppPath(fs::path(GetModuleFileName()).parent_path().string());
    registry.SetIsGameOpen("0");

    // A missing main window and one that does not implement ITavrixMainWindow both make the cast
    // null, and the step is skipped.
    if (title.find("Pardoweld") == std::string::npos)
      if (auto* frame = dynamic_cast<ITavrixMainWindow*>(GetMainWnd()))
        frame->SetConfigureInterfaceCheck();

    // An exception from the refresh reaches the catch below, so the whole start ends with 0.
    if (s_pfnSystemDatabaseRefresh) s_pfnSystemDatabaseRefresh();

    if (GTavrixNameGenerator::m_bWhiteBranding && GetMainWnd())
      GetMainWnd()->SetIconFromFile(GetExePath() + "rb.ico");
    return 1;
  } catch (...) {
    return 0;
  }
}

void CTavrixApp::WinHelpA(uint32_t, uint32_t) { ViewHelpPdf({}); }

void CTavrixApp::DoAbout() {
  if (s_pfnAboutBoxShower) s_pfnAboutBoxShower(GetAppTitle());
}

// The pointers are static, so an installed function serves every application object, and
// installing null takes it out again.
void CTavrixApp::SetAboutBoxShower(AboutBoxShower shower) { s_pfnAboutBoxShower = shower; }

void CTavrixApp::SetSystemDatabaseRefresh(SystemDatabaseRefresh refresh) { s_pfnSystemDatabaseRefresh = refresh; }

void CTavrixApp::SetCareerStatsUpdater(CareerStatsUpdater updater) { s_pfnCareerStatsUpdater = updater; }

void CTavrixApp::SetCareerStatsManualRunner(CareerStatsManualRunner runner) { s_pfnCareerStatsManualRunner = runner; }

void CTavrixApp::DebugCopyToClipboard(const std::string& text) {
  platform::IMainWindow* window = GetMainWnd();
  // Without a main window the text is dropped silently; only a refused clipboard brings up the
  // warning.
  if (!window) return;
  if (!window->SetClipboardText(text + "\r\n"))
    platform::ShowMessage("Unable to set Clipboard data!", "Error",
                          platform::MB_OK | platform::MB_ICONWARNING);
}

std::string CTavrixApp::GetExePath() const {
  const std::string& module = GetModuleFileName();
  // The slash itself is kept: in "/opt/tavrix/vxsoc" it is at index 11, and the first 12
  // characters give "/opt/tavrix/". For a plain "vxsoc" the result is empty, and names appended to
  // it are then looked up in the working folder.
  size_t slash = module.rfind('/');
  return slash == std::string::npos ? std::string() : module.substr(0, slash + 1);
}

fs::path CTavrixApp::ProfileIniPath() const {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() / (GetAppTitle() + ".ini");
}

int CTavrixApp::SetupIniWrite() {
  fs::path ini = ProfileIniPath();
  SetProfileIniPath(ini);
  std::error_code error;
  // A failed check counts as a missing file, since this overload reports errors through its
  // argument and returns false.
  return fs::exists(ini, error) ? 0 : 1;
}

void CTavrixApp::SetRegistryKey(const char* company) {
  if (GetAppTitle().find("Orin") != std::string::npos) CVxRegistry().DoOrinUpdate();
  platform::CWinApp::SetRegistryKey(company);
}

// Calls the base class directly, so the title check of the function above does not run.
void CTavrixApp::FreeRegistryKey() { platform::CWinApp::SetRegistryKey({}); }

void CTavrixApp::ViewHelpPdf(const std::string& fileName) {
  // The name is relative to the working folder, not to the program folder.
  std::string name = fileName.empty() ? GTavrixNameGenerator::GetSportAbbrev() + "manual.pdf"
                                      : fileName;
  std::error_code error;
  if (!fs::exists(name, error)) {
    platform::ShowMessage("The users manual '" + name + "' was not found!", {}, platform::MB_OK);
    return;
  }
  if (platform::IMainWindow* window = GetMainWnd())
    window->OpenWithShell(fs::absolute(name, error));
}

// Three steps, each with its own guard: the profile INI for the settings, "Moved.qel" for files
// and seasons, and the target file for baseball's CONFIG.INI. Only the first affects the result.
int CTavrixApp::MoveFiles() {
  int result = 0;
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  std::error_code error;
  if (!fs::exists(ProfileIniPath(), error)) {
    // Dropping the key puts the profile on the INI, which is where MovetoIni has to write.
    FreeRegistryKey();
    CVxRegistry().MovetoIni();
    result = 1;
  }
  // The marker is created last, so a run that breaks off before it is repeated at the next start.
  // The results of the single moves are not looked at.
  if (!fs::exists(common / "Moved.qel", error)) {
    MoveIni();
    MoveSeasonDb();
    tavrix_file_move::CreateEmptyFile(common / "Moved.qel");
  }
  // This stands outside the marker's guard, so it is tried at each call until the common folder
  // has a CONFIG.INI.
  if (GTavrixNameGenerator::GetSportCode() == "BA") {
    fs::path target = common / "CONFIG.INI";
    fs::path source = GetExePath() + "CONFIG.INI";
    if (!fs::exists(target, error) && fs::exists(source, error))
      tavrix_file_move::MoveNoReplace(source, target);
  }
  return result;
}

void CTavrixApp::MoveIni() {
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  for (const char* name : kMovedIniFiles) {
    std::error_code error;
    // The bare name is the source, so the file is looked for in the working folder. One already in
    // the common folder wins, and the old one then stays where it is.
    if (fs::exists(name, error)) tavrix_file_move::MoveOrCopy(name, common / name);
  }
}

void CTavrixApp::MoveSeasonDb() {
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  std::error_code error;
  // An unreadable working folder gives an end iterator, so the loop does not run.
  for (const fs::directory_entry& entry : fs::directory_iterator(".", error)) {
    std::error_code entryError;
    if (!entry.is_directory(entryError)) continue;
    const std::string season = entry.path().filename().string();
    fs::path database = GTavrixNameGenerator::GetSeasonDB(season);
    // A folder counts as a season only when a database exists under its name; "Reports" without
    // one is passed over.
    if (database.empty() || !fs::exists(database, entryError)) continue;
    // create_directory returns false for a folder that already exists as well as on failure, so a
    // season is never mixed into an existing folder of that name.
    if (!fs::create_directory(common / season, entryError)) continue;  // left where it is
    const fs::path target = GTavrixNameGenerator::GetSeasonPath(season);
    for (const fs::path& file : platform::FindFiles(season, "*"))
      tavrix_file_move::MoveOrCopy(file, target / file.filename());
  }
}

void CTavrixApp::LoadWhiteBrandingIni() {
  // The flag has to be set before this call, since without it the branding values stay as they
  // were.
  if (!GTavrixNameGenerator::m_bWhiteBranding) return;
  fs::path file = GetExePath() + "rb.ini";
  std::error_code error;
  if (!fs::exists(file, error)) return;
  const platform::IniFile rb(file);
  // Each key falls back on its own, so a file that holds only "QK" still gets the built-in address
  // for "PB" and an empty "ZN". The limit of 2055 leaves one of the 2056 characters for the
  // terminating null.
  auto read = [&](const char* key, const std::string& fallback) {
    return rb.GetString("RM", key, fallback, kWhiteBrandingMaxChars);
  };
  GTavrixNameGenerator::m_sWhiteBrandingAppTitle = read("QK", GetAppTitle());
  GTavrixNameGenerator::m_sWhiteBrandingSyncUrl = read("PB", kBuiltInSyncUrl);
  GTavrixNameGenerator::m_sWhiteBrandingLocalUrl = read("ZN", "");
}

// Hooks that a sport does not override do nothing and mostly return 0.
int CTavrixApp::OnCmdMsg(uint32_t) { return 0; }
int CTavrixApp::ListEntryModes(ListEntries&) { return 0; }
int CTavrixApp::LoadEntryModeStrings(platform::StringArray&) { return 0; }
int CTavrixApp::GetRosterPositions(platform::StringArray&) { return 0; }
int CTavrixApp::ExportMaxPrepsCompetitionFile(const fs::path&, TCompID, TTmID) { return 0; }
int CTavrixApp::ExportTavrixCompetitionFile(const fs::path&, TCompID) { return 0; }
int CTavrixApp::ExportTavrixPackedCompetitionFile(const fs::path&, TCompID) { return 0; }
int CTavrixApp::ExportTavrixTeamCareerFile(const std::string&, TTmID) { return 0; }
int CTavrixApp::ExportTavrixTeamSeasonToDateFile(const fs::path&, TTmID, int, int) { return 0; }
int CTavrixApp::ExportTavrixTeamGameByGameToDateFile(const fs::path&, TTmID) { return 0; }
int CTavrixApp::ExportTavrixConfSeasonToDateFile(const fs::path&, uint32_t, int) { return 0; }
int CTavrixApp::DoDlgGameFull(int, const std::string&, uint32_t, platform::IMainWindow*) {
  // Differs from the 0 of the other hooks, so a caller can tell this default apart from them.
  return -1;
}
void CTavrixApp::DoDlgLineupReports() {}
int32_t CTavrixApp::UpdateCareerStatsAuto(const std::string& season, uint32_t team) {
  return s_pfnCareerStatsUpdater ? s_pfnCareerStatsUpdater(season, team) : 0;
}
int CTavrixApp::UpdateCareerStatsManual(const std::string& season, uint32_t team, uint32_t) {
  if (s_pfnCareerStatsManualRunner) s_pfnCareerStatsManualRunner(season, team);
  // The 1 is returned even when no runner is installed.
  return 1;
}
void CTavrixApp::GetCareerColumnArray(CTavrixColumnArray&) {}
int CTavrixApp::Process3Xml(int, std::string&) { return 0; }
int CTavrixApp::UpdateCompForfeitScores(int, int, std::vector<uint32_t>&, std::vector<uint32_t>&,
                                        const std::string&) {
  return 0;
}
void CTavrixApp::PrintSportSpecificSeasonReports() {}
void CTavrixApp::ConfigureSportSpecificGame(const std::string&, uint32_t) {}
void CTavrixApp::AddNewSportSpecificGame(const std::string&) {}
int CTavrixApp::ImportCompetitionFile(const fs::path&) { return 0; }
int CTavrixApp::ImportCompetitionFileXML(const fs::path&, int) { return 0; }
int CTavrixApp::ImportSeasonFilesXML(const std::string&, const std::string&, const std::string&,
                                     int) {
  return 0;
}
int CTavrixApp::GetGameSeasonStatsType() { return 0; }
void CTavrixApp::SetGameSeasonStatsType(int) {}
std::string CTavrixApp::GetSeasonStatsTableName(const std::string&) { return "SEASON"; }
int CTavrixApp::GetPrimaryFields(const std::string&, platform::StringArray&) { return 0; }
int CTavrixApp::GroupAnalyzeOpenPBP(CTavrixPbpDoc*) { return 0; }
