#include "soccer/main/SoccerProgram.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/admin/careers/CareerSeasonStore.h"
#include "engine/admin/careers/ui/DlgCareerManual.h"
#include "engine/admin/statistics/ui/DlgMerge.h"
#include "engine/admin/statistics/ui/DlgRebuildStats.h"
#include "engine/admin/teams/ui/AdminDialogHooks.h"
#include "engine/admin/teams/ui/SelectPlayerDlg.h"
#include "engine/centralsync/ui/DlgQelSync.h"
#include "engine/admin/careers/CareerStats.h"
#include "engine/database/maintenance/MDBUpdate.h"
#include "engine/database/rules/ui/DlgSelectRules.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameRolesClient.h"
#include "engine/foundation/ui/AboutBox.h"
#include "engine/interchange/ui/DlgFFSelect.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "engine/interchange/ui/ImportChooserDialogs.h"
#include "engine/interchange/ui/InterchangeDialogHooks.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/reports/printouts/ui/DlgWebCastBuildLinks.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "engine/ui/dialogs/DlgNotAvailable.h"
#include "platform/archive/AtomicFile.h"
#include "platform/com/ComCreate.h"
#include "platform/com/ui/QtPropertyFrame.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/qt/QtWaitCursor.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/GameDialogHook.h"
#include "soccer/ui/printouts/SocDlgPrintOuts.h"
#include "webcast/api/WebCastInterfaces.h"

void ConnectSoccerApp(CVXSocApp& app) {
  app.SetMainWindowFactory([]() -> std::unique_ptr<platform::IMainWindow> {
    auto frame = std::make_unique<CMainFrame>();
    if (frame->OnCreate() == -1) return nullptr;
    return frame;
  });
  platform::SetExceptionReporter(ShowExceptionMessage);
  InstallNotAvailableDialog();
  // Core code's one-line text questions.
  InstallGetStringDialog();
  InstallQelSyncDialog();
  CTavrixApp::SetAboutBoxShower(TavrixShowAboutBox);
  CTavrixDlgSelectRules::Install();
  // Live entry asks which player a jersey means through the selection dialog.
  static CTavrixDlgSelectPlayer s_selectPlayer;
  ITavrixSelectPlayer::Install(&s_selectPlayer);
  // Imports ask through the Resolve and Import Into dialogs; single-player
  // reports ask for their player through the Resolve dialog.
  CTavrixImportChooserDialogs::Install();
  // The import dialog's "Merge..." runs the competition merge.
  CTavrixDlgImportCompetition::SetMergeDialog([](QWidget* parent) {
    CTavrixDlgMerge merge(parent);
    merge.DoModal();
    return merge.GetSeason();
  });
  // A roster file that several definitions could read asks "Import As".
  CTavrixDlgFFSelect::Install();
  // A statistics rebuild replays the game through its dialog.
  CTavrixDlgRebuildStats::Install();
  // Windows below the dialogs' modules open the team and roster editors, Import
  // and Export Competition and the soccer game dialog through these.
  InstallAdminDialogs();
  InstallInterchangeDialogs();
  CTavrixDlgWebCastBuildLinks::Install();
  InstallSoccerGameDialog();
  // File > "Print Season..." and the start page's "Print Season Reports".
  CVXSocDlgPrintOuts::Install();
  // Core code and windows show the application's wait cursor.
  platform::InstallQtWaitCursor();
  // Components show their property pages in the Qt property frame.
  platform::InstallQtPropertyFrame();
  CTavrixApp::SetSystemDatabaseRefresh([] { CTavrixApp::CTavrixMDBUpdate().StartTransfer(); });
  CTavrixApp::SetCareerStatsUpdater(&CTavrixCareerStats::UpdateCareerStatsAuto);
  CTavrixApp::SetCareerStatsManualRunner(&CTavrixDlgCareerManual::Run);
  // The career export and the career season grid read the seasons' own
  // career settings.
  static CTavrixCareerSeasonStore s_careerSeasons;
  GTavrixCareerSeasons::Install(&s_careerSeasons);
  GTavrixNameGenerator::SetDefaultGenderSource(&GetDefaultGender);
  // The one open game of the process, in every role the engine and the
  // soccer layer ask it in.
  GTavrixOpenGameRoles::Install(CVXSocOpenGame::GetRoles());
  // The open game's play-by-play document, which the views and the mediator
  // work on, registered with the open game just installed. It lives as long
  // as the process: unregistering at exit would ask roles already gone.
  static CTavrixPbpDoc* const s_document = new CTavrixPbpDoc(0);
  ITavrixPbpGameData::Get().SetDocument(s_document);
  // The engine hands out its records through the newest living factory: this
  // one serves the start before the main window and the end after it; the
  // main window's own serves while it lives.
  static std::unique_ptr<CTavrixDBRecordFactory> s_recordFactory;
  s_recordFactory = std::make_unique<CVXSocRecordFactory>();
}

void RegisterInstalledComponents() {
  const std::filesystem::path library = platform::GetProgramFolder() / "libqelwebcast.so";
  std::error_code error;
  if (!std::filesystem::is_regular_file(library, error)) return;
  const std::filesystem::path file = GTavrixNameGenerator::GetCommonTavrixAppPath() / "Components.reg";
  std::filesystem::create_directories(file.parent_path(), error);
  if (platform::FAILED(platform::CoRegisterLibrary(file, kTavrixWebCastProgId, library))) return;
  for (const char* page : kTavrixWebCastPages)
    if (platform::FAILED(platform::CoRegisterLibrary(file, page, library))) return;
  platform::CoSetRegistrationFile(file);
}

void LayDownDefaultRulesFile() {
  CTavrixFileManager files;
  std::vector<CTavrixRulesFileStruc> found;
  if (files.FindRulesFiles(found, 1) > 0) return;
  static const std::string kRules =
      "; Rules Files for Tavrix Soccer\nSoccerRules\n[RULES]\nNumberOfPeriods=2\nPeriodLength=45\n"
      "OvertimeLength=10\nCountUpOrDown=0\n";
  platform::ReplaceFileBytes(files.GetCurrentWorkingDirectory() / "SoccerRules.ini",
                             std::vector<uint8_t>(kRules.begin(), kRules.end()));
}
