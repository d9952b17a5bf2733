#include "engine/liveoutputs/InterfaceLink.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"

extern char** environ;

namespace {

constexpr size_t kMaxArgumentLength = 10;

struct SSportValue {
  const char* abbreviation;
  int value;
};
constexpr SSportValue kSportValues[] = {{"VXBA", 1}, {"VXBB", 2}, {"VXFB", 3}, {"VXVB", 4},  {"VXSOC", 5},
                                        {"NFL", 6},  {"NHL", 7},  {"VXHKY", 9}, {"VXLAX", 10}};

// Starts the program without a shell, working in `folder`; the process is
// reaped when it ends, so it leaves no zombie. False when it cannot start.
bool Spawn(const std::filesystem::path& program, const std::filesystem::path& folder,
           const std::string& argument) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t child = -1;
  std::string programText = program.string();
  std::string argumentText = argument;
  char* argv[] = {programText.data(), argumentText.data(), nullptr};
  const bool started = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                       posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return started;
}

}  // namespace

CTavrixInterfaceLink::CTavrixInterfaceLink(ITavrixInterfacePorts* ports, int messageMode)
    : m_pPorts(ports), m_bMessageMode(messageMode) {}

int CTavrixInterfaceLink::GetSportCommunicationValue() {
  const std::string abbreviation = GTavrixNameGenerator::GetSportAbbrev();
  for (const SSportValue& sport : kSportValues)
    if (abbreviation == sport.abbreviation) return sport.value;
  return 0;
}

int CTavrixInterfaceLink::StartInterface(const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = programFolder / ".." / "VXTI";
  const std::string argument = ("/sm/" + GTavrixNameGenerator::GetSportAbbrev()).substr(0, kMaxArgumentLength);
  if (Spawn(folder / GTavrixNameGenerator::GetInterfaceName(), folder, argument)) return 1;
  platform::ShowMessage("ERROR: Could not start VXTI");
  return 0;
}

int CTavrixInterfaceLink::StartInterface() { return StartInterface(platform::GetProgramFolder()); }

void CTavrixInterfaceLink::ChangeVXTIMessageMode() {
  platform::BroadcastWindowMessage(platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_MESSAGING"), 0,
                                   GetSportCommunicationValue());
}

void CTavrixInterfaceLink::SetSameMachineMessageMode(int mode, int broadcast) {
  if (mode == m_bMessageMode) return;
  m_bMessageMode = mode;
  if (m_pPorts) m_pPorts->SetNetworkPortsOpen(!mode);
  if (broadcast) ChangeVXTIMessageMode();
}
