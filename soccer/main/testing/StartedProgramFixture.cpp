/*
 * Sets up and ends a whole soccer program inside the test process. SProgramName is the first base,
 * so the application name is set before CompetitionsTest is constructed. The constructor then
 * redirects the profile INI and writes the season's rules, both of which must be there before
 * StartProgram runs.
 */
#include "soccer/main/testing/StartedProgramFixture.h"

#include "engine/database/activecomp/ActiveComp.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/support/TempFolder.h"

namespace program_testing {

SProgramName::SProgramName() { GTavrixNameGenerator::SetAppName("Tavrix Soccer"); }

StartedProgramTest::StartedProgramTest() {
  testing_support::TestApplication();
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason),
                             "; Rules file\r\n; College Soccer\r\n[RULES]\r\nNumberOfPeriods=2\r\n");
}

StartedProgramTest::~StartedProgramTest() {
  // A game the test left open is closed, so the next test's program does not
  // look for it in a data folder that is gone.
  if (GTavrixActiveCompClient::IsCompOpen()) GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  // Runs even when the test has already called ExitInstance itself, because m_app stays set until
  // the reset below.
  if (m_app) m_app->ExitInstance();
  m_app.reset();
  platform::AppProfile::SetIniPath({});
}

CMainFrame* StartedProgramTest::StartProgram(int width, int height) {
  m_app = std::make_unique<CVXSocApp>();
  // Comes before InitInstance, which needs the main window factory installed here.
  ConnectSoccerApp(*m_app);
  if (m_app->InitInstance() != 1) return nullptr;
  auto* frame = dynamic_cast<CMainFrame*>(m_app->GetMainWnd());
  if (frame) frame->resize(width, height);
  return frame;
}

}  // namespace program_testing
