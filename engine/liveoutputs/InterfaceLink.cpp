/*
 * Connects the frame with the interface program. The sport abbreviation from the naming service
 * decides the number that broadcasts carry and the start argument, while the message mode held in
 * the link decides the route of a status: registered window messages, or one text through the main
 * port. A mode change switches the ports before it is broadcast. With a game open, SendStatus
 * reads rules, entry mode and settings afresh on each call.
 */
#include "engine/liveoutputs/InterfaceLink.h"

#include <unistd.h>

#include <string>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Spawn.h"
#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

// "/sm/" takes four of the ten, which leaves six for the sport: "/sm/VXSOC" has nine and passes
// whole.
constexpr size_t kMaxArgumentLength = 10;

struct SSportValue {
  const char* abbreviation;
  int value;
};
// The numbers do not follow the position: 8 is absent, so "VXHKY", the eighth entry, has 9.
constexpr SSportValue kSportValues[] = {{"VXBA", 1}, {"VXBB", 2}, {"VXFB", 3},  {"VXVB", 4},  {"VXSOC", 5},
                                        {"NFL", 6},  {"NHL", 7},  {"VXHKY", 9}, {"VXLAX", 10}};

constexpr const char* kStatusTemplate =
    "<StatsInterface>\n\t<Sport></Sport>\n\t<LastOpenSeason></LastOpenSeason>\n\t<LastOpenCompetition>"
    "</LastOpenCompetition>\n\t<EntryMode></EntryMode>\n\t<NumberOfPeriods></NumberOfPeriods>\n\t"
    "<MLBSeasonCompId></MLBSeasonCompId>\n\t<MLB></MLB>\n\t<CompName></CompName>\n</StatsInterface>";

// Puts the value just before the closing tag in the text.
void InsertBefore(std::string& text, const std::string& closingTag, const std::string& value) {
  // The template's elements start empty, so a value put before the closing tag becomes the whole
  // content; an unknown tag changes nothing.
  const size_t at = text.find(closingTag);
  if (at != std::string::npos) text.insert(at, value);
}

std::string ComputerName() {
  char name[256] = {};
  // One byte less than the buffer is offered, so the last stays zero and ends even a name cut at
  // 255 characters.
  return gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string();
}

void Broadcast(const char* name, uintptr_t wParam) {
  platform::BroadcastWindowMessage(platform::CWindowMessageRegistry::RegisterWindowMessage(name), wParam,
                                   CTavrixInterfaceLink::GetSportCommunicationValue());
}

}  // namespace

CTavrixInterfaceLink::CTavrixInterfaceLink(ITavrixInterfacePorts* ports, int messageMode)
    : m_pPorts(ports), m_bMessageMode(messageMode), m_sComputerName(ComputerName()) {}

int CTavrixInterfaceLink::GetSportCommunicationValue() {
  const std::string abbreviation = GTavrixNameGenerator::GetSportAbbrev();
  for (const SSportValue& sport : kSportValues)
    if (abbreviation == sport.abbreviation) return sport.value;
  return 0;
}

int CTavrixInterfaceLink::StartInterface(const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = programFolder / ".." / "VXTI";
  const std::string argument =
      ("/sm/" + GTavrixNameGenerator::GetSportAbbrev()).substr(0, kMaxArgumentLength);
  if (platform::SpawnDetached(folder / GTavrixNameGenerator::GetInterfaceName(), folder, argument)) return 1;
  platform::ShowMessage("ERROR: Could not start VXTI");
  return 0;
}

int CTavrixInterfaceLink::StartInterface() { return StartInterface(platform::GetProgramFolder()); }

void CTavrixInterfaceLink::ChangeVXTIMessageMode() { Broadcast("TAVRIX_MESSAGING", 0); }

void CTavrixInterfaceLink::SetSameMachineMessageMode(int mode, int broadcast) {
  if (mode == m_bMessageMode) return;
  m_bMessageMode = mode;
  if (m_pPorts) m_pPorts->SetNetworkPortsOpen(!mode);
  if (broadcast) ChangeVXTIMessageMode();
}

void CTavrixInterfaceLink::SendStatus(int gameOpen) const {
  if (!gameOpen) return;
  const std::string abbreviation = GTavrixNameGenerator::GetSportAbbrev();
  // VXBA counts innings; the rule's value still goes out under the name for periods.
  const int periods =
      GTavrixRulesClient::GetIntRule(abbreviation == "VXBA" ? "NumberOfInnings" : "NumberOfPeriods", 0);
  const int entryMode = static_cast<int>(GTavrixActiveCompClient::GetEntryMode());
  CVxRegistry settings;
  uint32_t lastCompetition = 0;
  settings.GetLastOpenCompetition(&lastCompetition);
  if (m_bMessageMode) {
    Broadcast("TAVRIX_ENTRY_MODE", static_cast<uintptr_t>(entryMode));
    // A message carries numbers only and the season is text, so 0 takes its place; network mode
    // sends the season itself.
    Broadcast("TAVRIX_LAST_OPEN_SEASON", 0);
    Broadcast("TAVRIX_LAST_OPEN_COMP", lastCompetition);
    Broadcast("TAVRIX_NUM_OF_PERIODS", static_cast<uintptr_t>(periods));
    return;
  }
  std::string lastSeason;
  settings.GetLastOpenSeason(lastSeason);
  // Each status starts from a fresh copy of the template; its two MLB elements are not filled here
  // and go out empty.
  std::string text = kStatusTemplate;
  InsertBefore(text, "</Sport>", abbreviation);
  InsertBefore(text, "</LastOpenSeason>", lastSeason);
  InsertBefore(text, "</LastOpenCompetition>", platform::Format("%d", static_cast<int>(lastCompetition)));
  InsertBefore(text, "</EntryMode>", platform::Format("%d", entryMode));
  InsertBefore(text, "</NumberOfPeriods>", platform::Format("%d", periods));
  InsertBefore(text, "</CompName>", m_sComputerName);
  if (m_pPorts) m_pPorts->SendToMainPort(text);
}

void CTavrixInterfaceLink::SendChartData(const std::string& document) const {
  // Unlike the status, chart data goes to the port in both message modes.
  if (m_pPorts) m_pPorts->SendToChartPort(platform::ToLatin1WithReferences(document));
}
