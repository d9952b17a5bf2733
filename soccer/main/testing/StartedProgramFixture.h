// A season made in the soccer program's data folder under the program's name,
// the program's profile INI, the season's rules (so the program asks for no
// rules file), a message folder of its own and the open game's roles put back
// afterwards: the ground of a test that starts the program in its process.
#pragma once

#include <memory>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "soccer/sport/VXSocApp.h"

class CMainFrame;

namespace program_testing {

// The program's name, before the season is made in the program's data folder.
struct SProgramName {
  SProgramName();
};

class StartedProgramTest : private SProgramName, public competitions_testing::CompetitionsTest {
 protected:
  StartedProgramTest();
  ~StartedProgramTest() override;

  // Starts the program as its main() does and sizes its main window; the
  // main window, or null when the start failed. The program ends with the test.
  CMainFrame* StartProgram(int width, int height);

  std::unique_ptr<CVXSocApp> m_app;
  platform::ScopedMessageFolder m_messages;
  CScopedOpenGameRoles m_restore;
};

}  // namespace program_testing
