/*
 * Exercises CTavrixInterfaceLink: the sport's number, the start of the interface program, the
 * switch between window messages (mode 1) and network ports (mode 0), the status and the chart
 * documents. Window messages are caught by a bus member that joins before the link acts, network
 * texts by CRecordingPorts and error boxes by the prompt recorder. The fixture sets the sport to
 * VXSOC, whose number 5 is the last value in the expected messages.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/InterfaceLink.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using app_testing::ScopedCurrentFolder;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

class InterfaceLinkTest : public ::testing::Test {
 protected:
  InterfaceLinkTest()
      : m_previousAbbrev(GTavrixNameGenerator::GetSportAbbrev()),
        m_previousInterface(GTavrixNameGenerator::GetInterfaceName()) {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    GTavrixNameGenerator::SetInterfaceName("VXTI.exe");
  }
  ~InterfaceLinkTest() override {
    GTavrixNameGenerator::SetSportAbbrev(m_previousAbbrev);
    GTavrixNameGenerator::SetInterfaceName(m_previousInterface);
  }

  platform::ScopedPromptRecorder m_prompt;

 private:
  std::string m_previousAbbrev;
  std::string m_previousInterface;
};

// Ports that record each opening (true) and closing (false) and each text sent.
class CRecordingPorts : public ITavrixInterfacePorts {
 public:
  void SetNetworkPortsOpen(bool open) override { m_calls.push_back(open); }
  void SendToMainPort(const std::string& text) override { m_mainPort.push_back(text); }
  void SendToChartPort(const std::string& text) override { m_chartPort.push_back(text); }
  std::vector<bool> m_calls;
  std::vector<std::string> m_mainPort;
  std::vector<std::string> m_chartPort;
};

// The program's profile INI file, where the settings are kept.
class ScopedProfile {
 public:
  explicit ScopedProfile(const std::filesystem::path& iniPath) {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(iniPath);
  }
  ~ScopedProfile() {
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
  }
};

// A stand-in interface program that writes its working folder and arguments.
void WriteStubInterface(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // The script prints its physical working folder, the number of arguments and the arguments, one
  // to a line. It writes to started.tmp and then renames it, so a reader waiting for started.txt
  // does not find it half written.
  WriteFile(
      file,
      "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$#\" \"$@\"; } > started.tmp && mv started.tmp started.txt\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// Gives an empty string when the file has not appeared by the end of the wait, so the caller's
// comparison fails and shows what was expected.
std::string AwaitFile(const std::filesystem::path& file) {
  testing_support::WaitUntil([&] { return std::filesystem::exists(file); });
  return std::filesystem::exists(file) ? ReadFile(file) : std::string();
}

TEST_F(InterfaceLinkTest, EachSportHasItsNumberSpelledExactly) {
  // The last three give 0: the match is case-sensitive and covers the whole abbreviation, and an
  // empty one has no number.
  const std::pair<const char*, int> cases[] = {{"VXSOC", 5}, {"VXHKY", 9}, {"VXLAX", 10}, {"VXBA", 1},
                                               {"NHL", 7},   {"vxsoc", 0}, {"VXSOCX", 0}, {"", 0}};
  for (const auto& [abbreviation, value] : cases) {
    GTavrixNameGenerator::SetSportAbbrev(abbreviation);
    EXPECT_EQ(CTavrixInterfaceLink::GetSportCommunicationValue(), value) << abbreviation;
  }
}

TEST_F(InterfaceLinkTest, TheInterfaceProgramStartsBesideTheProgramFolderWhateverTheCurrentOne) {
  TempFolder root;
  std::filesystem::create_directories(root / "Program");
  std::filesystem::create_directories(root / "Elsewhere");
  WriteStubInterface(root / "VXTI" / "VXTI.exe");
  ScopedCurrentFolder elsewhere(root / "Elsewhere");
  // Symbolic links are resolved because the stub reports its folder with pwd -P.
  const std::string vxti = std::filesystem::canonical(root / "VXTI").string();

  ASSERT_EQ(CTavrixInterfaceLink::StartInterface(root / "Program"), 1);
  // The program is found in the VXTI folder next to the folder passed in, not next to the current
  // one, and runs in its own folder with a single argument.
  EXPECT_EQ(AwaitFile(root / "VXTI" / "started.txt"), vxti + "\n1\n/sm/VXSOC\n");

  // Removed so that the next wait cannot be met by the file of the first start.
  std::filesystem::remove(root / "VXTI" / "started.txt");
  GTavrixNameGenerator::SetSportAbbrev("VXLAXLONG");  // the argument keeps 10 characters
  ASSERT_EQ(CTavrixInterfaceLink::StartInterface(root / "Program"), 1);
  // The prefix /sm/ takes 4 of the 10 characters, which leaves VXLAXL of VXLAXLONG.
  EXPECT_EQ(AwaitFile(root / "VXTI" / "started.txt"), vxti + "\n1\n/sm/VXLAXL\n");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(InterfaceLinkTest, AMissingInterfaceProgramIsReported) {
  TempFolder root;
  std::filesystem::create_directories(root / "Program");
  std::filesystem::create_directories(root / "VXTI");
  // First the folder is there without the program, then the folder is gone too; both give 0 and
  // the same message.
  EXPECT_EQ(CTavrixInterfaceLink::StartInterface(root / "Program"), 0);
  std::filesystem::remove(root / "VXTI");
  EXPECT_EQ(CTavrixInterfaceLink::StartInterface(root / "Program"), 0);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"ERROR: Could not start VXTI", "ERROR: Could not start VXTI"}));
}

TEST_F(InterfaceLinkTest, SwitchingModesMovesThePortsAndTellsTheOtherProgramsWhenAsked) {
  platform::ScopedMessageFolder folder;
  platform::CRecordingBusMember otherProgram;
  ASSERT_TRUE(otherProgram.Join());
  const uint32_t messaging = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_MESSAGING");
  CRecordingPorts ports;
  CTavrixInterfaceLink link(&ports, 1);

  link.SetSameMachineMessageMode(1, 1);  // in force already: nothing at all
  EXPECT_TRUE(ports.m_calls.empty());
  EXPECT_TRUE(otherProgram.Settle().empty());

  // Entering mode 0 opens the ports (true) and, as the second argument is 1, broadcasts the new
  // mode 0 with the sport's number 5.
  link.SetSameMachineMessageMode(0, 1);
  EXPECT_EQ(link.GetMessageMode(), 0);
  EXPECT_EQ(otherProgram.Await(1), (std::vector<platform::SWindowMessage>{{messaging, 0, 5}}));
  // Going back to mode 1 closes the ports (false). The second argument 0 keeps it from being
  // broadcast, so the total below stays at 1.
  link.SetSameMachineMessageMode(1, 0);
  EXPECT_EQ(ports.m_calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(otherProgram.Settle().size(), 1u);
}

TEST_F(InterfaceLinkTest, TheStatusGoesOutOnlyWhileAGameIsOpenInTheModeInForce) {
  testing_support::ScopedDataRoot root;
  // Declared after the root, so it is destroyed first and the profile path is cleared before the
  // folder goes.
  ScopedProfile profile(root.Path() / "Tavrix Soccer.ini");
  platform::ScopedMessageFolder folder;
  platform::CRecordingBusMember otherProgram;
  ASSERT_TRUE(otherProgram.Join());
  CVxRegistry settings;
  const uint32_t lastCompetition = 42;
  settings.SetLastOpenCompetition(&lastCompetition);
  settings.SetLastOpenSeason("Fall 2026");
  CRecordingPorts ports;
  CTavrixInterfaceLink messages(&ports, 1), network(&ports, 0);

  messages.SendStatus(0);
  network.SendStatus(0);
  EXPECT_TRUE(otherProgram.Settle().empty());
  EXPECT_TRUE(ports.m_mainPort.empty());

  messages.SendStatus(1);
  const auto number = [](const char* name) {
    return platform::CWindowMessageRegistry::RegisterWindowMessage(name);
  };
  // The season's message carries 0, not the name; Fall 2026 itself appears in the network text
  // further down. 42 is the competition stored above.
  EXPECT_EQ(otherProgram.Await(4),
            (std::vector<platform::SWindowMessage>{{number("TAVRIX_ENTRY_MODE"), 0, 5},
                                                   {number("TAVRIX_LAST_OPEN_SEASON"), 0, 5},
                                                   {number("TAVRIX_LAST_OPEN_COMP"), 42, 5},
                                                   {number("TAVRIX_NUM_OF_PERIODS"), 0, 5}}));
  EXPECT_TRUE(ports.m_mainPort.empty());

  network.SendStatus(1);
  char host[256] = {};
  gethostname(host, sizeof(host) - 1);
  EXPECT_EQ(
      ports.m_mainPort,
      (std::vector<std::string>{
          "<StatsInterface>\n\t<Sport>VXSOC</Sport>\n\t<LastOpenSeason>Fall 2026</LastOpenSeason>\n\t"
          "<LastOpenCompetition>42</LastOpenCompetition>\n\t<EntryMode>0</EntryMode>\n\t"
          "<NumberOfPeriods>0</NumberOfPeriods>\n\t<MLBSeasonCompId></MLBSeasonCompId>\n\t<MLB></MLB>\n\t"
          "<CompName>" +
          std::string(host) + "</CompName>\n</StatsInterface>"}));
  // Still the four messages from before: the link in mode 0 posted none.
  EXPECT_EQ(otherProgram.Settle().size(), 4u);
}

TEST_F(InterfaceLinkTest, ChartDocumentsReachThePortInIso88591) {
  CRecordingPorts ports;
  CTavrixInterfaceLink link(&ports, 0);
  // The input is UTF-8. C3 BC becomes the single byte FC and C3 B3 becomes F3, while C5 81
  // (U+0141, 321) and C5 BA (U+017A, 378) have no ISO-8859-1 byte and become character references.
  // The literal is split before the d, which would otherwise be read as part of the hex escape.
  link.SendChartData(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<COMP CITY=\"Z\xC3\xBCrich\" "
      "ARENA=\"\xC5\x81\xC3\xB3"
      "d\xC5\xBA\"/>\r\n");
  EXPECT_EQ(ports.m_chartPort, (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                                         "<COMP CITY=\"Z\xFCrich\" ARENA=\"&#321;\xF3"
                                                         "d&#378;\"/>\r\n"}));
}

}  // namespace
