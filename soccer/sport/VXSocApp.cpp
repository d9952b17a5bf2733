/*
 * Starts the soccer program on the engine and answers the engine's sport hooks. Start-up moves the
 * settings into place and hands the soccer names to the name generator before the shell command is
 * processed, and shows the main window last. Game and print-outs dialogs are reached through
 * static function pointers, file exports and imports through the interchange held by
 * GVXSocInterchangeClient. Both are looked up at the moment of the call, so a module may install
 * its part after start-up; until then a dialog hook shows a notice and a file hook answers 0.
 */
#include "soccer/sport/VXSocApp.h"

#include "engine/database/formulas/ColumnArray.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixCommandLineInfo.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "soccer/sport/formats/SocFFFactory.h"
#include "soccer/sport/VXSocInterchange.h"
#include "soccer/sport/settings/SocRegistry.h"

namespace {

// Index = entry mode.
constexpr const char* kEntryModes[] = {"Box score: Game Totals", "Box score: Period by Period",
                                       "Play-by-play: Simple mode"};
constexpr const char* kRosterPositions[] = {"F", "MF", "D", "G"};

// The soccer windows that later parts of the program bring.
constexpr char kGameFullDialog[] = "Full Game Information";
constexpr char kPrintOutsDialog[] = "Season Print Outs";

// Mode values handed to the installed game dialog. A new game is requested with competition id 0,
// since it has no id yet.
enum { kGameFullNew = 0, kGameFullEdit = 1 };

}  // namespace

CVXSocApp::CVXSocApp() : CTavrixApp(kTitle) {}

// GDI+, OLE and the object factories have no counterpart here, and Qt keeps
// no list of recent files: those steps have nothing to do. The play-by-play
// document joins this start-up with its subsystem; the main window comes
// from the factory that the user-interface program installs.
int CVXSocApp::InitInstance() {
  SetFactoryPtr(std::make_shared<CVXSocFFFactory>());
  UseAccess2000();
  // Kept because a nonzero result calls for a second write further down, once the registry key is
  // set.
  const int firstRun = SetupIniWrite();

  CTavrixCommandLineInfo commandLine;
  ParseCommandLine(commandLine);

  // The names are set through static calls and so hold for the whole program. They come before the
  // settings are moved and before the shell command runs.
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  GTavrixNameGenerator::SetInterfaceName("VXTI.exe");
  GTavrixNameGenerator::SetRuleStrings(
      {"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});

  // The settings were just copied out of the registry: the soccer conference
  // report settings follow them.
  if (MoveFiles() == 1) CVXSocRegistry().MovetoIni();
  // The second write has to follow SetRegistryKey; its own result is not used.
  if (firstRun) {
    SetRegistryKey(CVxRegistry::GetRegistryCompany().c_str());
    SetupIniWrite();
  }
  LoadWhiteBrandingIni();

  // A 0 from the shell command, or from the engine's start-up below, ends this method with 0
  // before it shows a window.
  if (!ProcessShellCommand(commandLine)) return 0;

  FreeRegistryKey();
  if (!CTavrixApp::InitInstance()) return 0;
  if (platform::IMainWindow* window = GetMainWnd()) {
    window->ShowWindow(platform::SW_SHOW);
    window->UpdateWindow();
  }
  return 1;
}

// Compares the sums of both sides and rewrites the first period only when the forfeiting side is
// not behind. Kind 1 with home 2,1 and visitor 1,0 sums to 3 against 1, so the lists become 0,0
// and 1,0 and the result is 1. Home 0,1 against visitor 2,0 sums to 1 against 2: the first period
// stays 0-2, the later one is emptied and the result is 0.
int CVXSocApp::UpdateCompForfeitScores(int forfeitKind, int, std::vector<uint32_t>& homeScores,
                                       std::vector<uint32_t>& visitorScores, const std::string&) {
  if (forfeitKind == 0) return 0;
  // An empty list gets one period here because element 0 of both lists may be written below.
  for (std::vector<uint32_t>* scores : {&homeScores, &visitorScores})
    if (scores->empty()) scores->push_back(0);
  // Over the home side's periods; a period the visitor lacks counts 0.
  uint32_t home = 0, visitor = 0;
  for (size_t period = 0; period < homeScores.size(); ++period) {
    home += homeScores[period];
    if (period < visitorScores.size()) visitor += visitorScores[period];
  }

  int result = 0;
  // A tie does not count as trailing: 1-1 with kind 1 becomes 0-1.
  if ((forfeitKind == 1 && home >= visitor) || (forfeitKind == 2 && home <= visitor)) {
    homeScores[0] = forfeitKind == 1 ? 0 : 1;
    visitorScores[0] = forfeitKind == 1 ? 1 : 0;
    result = 1;
  }
  // Starts at 1 to leave the first period as decided above. The size check keeps a visitor list
  // shorter than the home list from being indexed past its end.
  for (size_t period = 1; period < homeScores.size(); ++period) {
    homeScores[period] = 0;
    if (period < visitorScores.size()) visitorScores[period] = 0;
  }
  return result;
}

// The result says whether the command was handled here; an id without a case gives 0 and has no
// effect.
int CVXSocApp::OnCmdMsg(uint32_t command) {
  switch (command) {
    case ID_APP_ABOUT:
      DoAbout();
      return 1;
    case ID_HELP_USERS_MANUAL:
      ViewHelpPdf({});
      return 1;
    case ID_HELP_QUICK_START:
      ViewHelpPdf(kQuickStartGuide);
      return 1;
    default:
      return 0;
  }
}

// The mode is counted along with the table, so reordering kEntryModes would change the mode given
// to each text.
int CVXSocApp::ListEntryModes(ListEntries& entries) {
  entries.clear();
  uint32_t mode = 0;
  for (const char* text : kEntryModes) entries.push_back({text, mode++});
  return 1;
}

int CVXSocApp::LoadEntryModeStrings(platform::StringArray& names) {
  names.assign(std::begin(kEntryModes), std::end(kEntryModes));
  return 1;
}

int CVXSocApp::GetRosterPositions(platform::StringArray& positions) {
  positions.assign(std::begin(kRosterPositions), std::end(kRosterPositions));
  return 1;
}

// An installed dialog must accept a null parent, and a compId of 0 for a new game, because the two
// game hooks below pass them.
int CVXSocApp::DoDlgGameFull(int mode, const std::string& season, uint32_t compId, platform::IMainWindow* parent) {
  if (s_pfnGameDialog) return s_pfnGameDialog(mode, season, compId, parent);
  return GTavrixNotAvailable::Show(kGameFullDialog, parent);
}

void CVXSocApp::PrintSportSpecificSeasonReports() {
  if (s_pfnPrintOutsDialog) {
    s_pfnPrintOutsDialog();
  } else {
    GTavrixNotAvailable::Show(kPrintOutsDialog);
  }
}

void CVXSocApp::ConfigureSportSpecificGame(const std::string& season, uint32_t compId) {
  DoDlgGameFull(kGameFullEdit, season, compId, nullptr);
}

void CVXSocApp::AddNewSportSpecificGame(const std::string& season) {
  DoDlgGameFull(kGameFullNew, season, 0, nullptr);
}

// The client does not own the interchange, so whoever installs one must keep it alive for as long
// as the file hooks can be called.
int CVXSocApp::ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportTavrixCompetitionFile(path, compId) : 0;
}

int CVXSocApp::ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportTavrixPackedCompetitionFile(path, compId) : 0;
}

int CVXSocApp::ImportCompetitionFile(const std::filesystem::path& path) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ImportCompetitionFile(path) : 0;
}

int CVXSocApp::ImportCompetitionFileXML(const std::filesystem::path& path, int option) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ImportCompetitionFileXML(path, option) : 0;
}

int CVXSocApp::ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID teamId, int format,
                                                int quiet) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportTavrixTeamSeasonToDateFile(path, teamId, format, quiet) : 0;
}

int CVXSocApp::ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t id, int format) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportTavrixConfSeasonToDateFile(path, id, format) : 0;
}

int CVXSocApp::ExportTavrixTeamCareerFile(const std::string& season, TTmID teamId) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportTavrixTeamCareerFile(season, teamId) : 0;
}

int CVXSocApp::ExportMaxPrepsCompetitionFile(const std::filesystem::path& path, TCompID compId, TTmID teamId) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  return interchange ? interchange->ExportMaxPrepsCompetitionFile(path, compId, teamId) : 0;
}

int CVXSocApp::Process3Xml(int kind, std::string& text) {
  IVXSocInterchange* interchange = GVXSocInterchangeClient::Get();
  // A negative kind must stop here, as the cast below would turn -1 into 4294967295. The text is
  // both input and output, so it is emptied to keep the caller from taking its own input for an
  // answer.
  if (!interchange || kind < 0) {
    text.clear();
    return 0;
  }
  return interchange->Process3Xml(static_cast<uint32_t>(kind), text) ? 1 : 0;
}
