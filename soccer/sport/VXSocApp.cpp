#include "soccer/sport/VXSocApp.h"

#include "engine/foundation/app/TavrixCommandLineInfo.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "soccer/sport/settings/SocRegistry.h"

CVXSocApp::CVXSocApp() : CTavrixApp(kTitle) {}

// The file-format factory and the play-by-play document join this start-up
// with their subsystems; the main window comes from the factory that the
// user-interface program installs.
int CVXSocApp::InitInstance() {
  UseAccess2000();
  const int firstRun = SetupIniWrite();

  CTavrixCommandLineInfo commandLine;
  ParseCommandLine(commandLine);

  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  GTavrixNameGenerator::SetInterfaceName("VXTI.exe");
  GTavrixNameGenerator::SetRuleStrings(
      {"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});

  // The settings were just copied out of the registry: the soccer conference
  // report settings follow them.
  if (MoveFiles() == 1) CVXSocRegistry().MovetoIni();
  if (firstRun) {
    SetRegistryKey(CVxRegistry::GetRegistryCompany().c_str());
    SetupIniWrite();
  }
  LoadWhiteBrandingIni();

  if (!ProcessShellCommand(commandLine)) return 0;

  FreeRegistryKey();
  if (!CTavrixApp::InitInstance()) return 0;
  if (platform::IMainWindow* window = GetMainWnd()) {
    window->ShowWindow(platform::SW_SHOW);
    window->UpdateWindow();
  }
  return 1;
}
