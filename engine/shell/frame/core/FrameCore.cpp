/*
 * Routes window messages between the game records, the views and the interface program.
 * PreTranslateMessage sorts what arrives: clock messages go to the play entry bar, while a change
 * message is either answered as an interface request or announced, relayed to the record listeners
 * and passed to the active view. Outgoing news takes one of two ways, a broadcast in message mode
 * or text through the ports in network mode. Webcast and game commands are handed to the two
 * helper objects, which share this core's window and state.
 */
#include "engine/shell/frame/core/FrameCore.h"

#include <chrono>
#include <thread>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

using Name = CTavrixFrameMessages::EName;

namespace {

// AnnounceUpdate fills Sport and UpdateType by inserting before their closing tags, so those tags
// must stay spelled as the code searches for them.
constexpr const char* kUpdatesTemplate =
    "<Updates>\n\t<Sport></Sport>\n\t<UpdateDB>Y</UpdateDB>\n\t<UpdateType></UpdateType>\n\t"
    "<LastPlayString></LastPlayString>\n</Updates>";

// The baseball program's number, which its pitching messages carry.
constexpr intptr_t kBaseballValue = 1;

// Only the first match is filled, and a text without the tag stays as it is. With "AB",
// "<Sport></Sport>" becomes "<Sport>AB</Sport>".
void InsertBefore(std::string& text, const std::string& closingTag, const std::string& value) {
  const size_t at = text.find(closingTag);
  if (at != std::string::npos) text.insert(at, value);
}

// Message mode, 1, is the starting value and holds unless the settings call overwrites it.
int ReadMessageMode() {
  int mode = 1;
  CVxRegistry().GetVXTIMessageMode(&mode);
  return mode;
}

int ReadSilentMode() {
  int silent = 0;
  CVxRegistry().GetSilentMode(&silent);
  return silent;
}

// The webcast while it runs for a game entered with two clicks; else null.
CTavrixWebCast* TwoClickWebCast() {
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  if (GTavrixActiveCompClient::GetEntryMode() != EM_TWO_CLICK || !webCast || !webCast->IsRunning()) return nullptr;
  return webCast;
}

// Each change message waits about 10 ms before it is handled on, so that
// record changes made in a burst reach the interface program spaced out.
// Messages that arrive meanwhile stay queued behind it.
void ShortWait() {
  using namespace std::chrono;
  // The steady clock keeps the wait right when the system time is changed. The calling thread is
  // blocked meanwhile, for at least 10 ms.
  const steady_clock::time_point start = steady_clock::now();
  while (steady_clock::now() - start < milliseconds(10)) std::this_thread::sleep_for(milliseconds(5));
}

}  // namespace

// The members are built in the order of their declaration, so the link and the webcast part exist
// before m_game receives references to the webcast part and to this still unfinished core.
CTavrixFrameCore::CTavrixFrameCore(ITavrixFrameWindow& window, ITavrixFramePorts* ports)
    : m_window(window),
      m_pPorts(ports),
      m_bSilent(ReadSilentMode()),
      m_link(ports, ReadMessageMode()),
      m_webCast(window),
      m_game(window, *this, m_webCast) {
  // The argument is true in network mode, that is when the message mode is 0.
  if (m_pPorts) m_pPorts->OpenAtCreation(!m_link.GetMessageMode());
  CVxRegistry::m_pfnGameOpenChanged = &AnnounceGameOpenChange;
  GTavrixMainFrameClient::m_pFrame = &window;
}

CTavrixFrameCore::~CTavrixFrameCore() {
  // Each global is cleared only while it still points here, so a core created later keeps its own
  // registration.
  if (CVxRegistry::m_pfnGameOpenChanged == &AnnounceGameOpenChange) CVxRegistry::m_pfnGameOpenChanged = nullptr;
  if (GTavrixMainFrameClient::m_pFrame == &m_window) GTavrixMainFrameClient::m_pFrame = nullptr;
}

// A static function has no m_messages to read, so the message number is obtained again from its
// registered name.
void CTavrixFrameCore::AnnounceGameOpenChange() {
  platform::BroadcastWindowMessage(platform::CWindowMessageRegistry::RegisterWindowMessage(
                                       CTavrixFrameMessages::Names()[CTavrixFrameMessages::kGameOpenChange]),
                                   0, 0);
}

// The order of the tests matters. The two-click clock, the quick-display reload and the standings
// message are handled before the sport check, as the clock carries its time in lParam. After that,
// anything but a change message must carry this sport's value in lParam or it is left alone with
// 0.
int CTavrixFrameCore::PreTranslateMessage(const MSG& message) {
  const uint32_t id = message.message;
  if (id == m_messages[Name::kUpdateTwoClickClock]) {
    if (CTavrixWebCast* webCast = TwoClickWebCast())
      webCast->SetOption("PlayClock", TTime(static_cast<int32_t>(message.lParam)).GetFormattedTime(':'));
  }
  if (id == CTavrixFrameMessages::kReloadQuickDisplay) m_window.ReloadQuickDisplay();
  if (id == m_messages[Name::kStandingsUpdated]) {
    SendToInterface("<Standings></Standings>");
    return 1;
  }
  const bool isChange = id == CTavrixFrameMessages::kChangeMessage;
  if (!isChange && message.lParam != CTavrixInterfaceLink::GetSportCommunicationValue()) return 0;
  ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog();
  if (id == m_messages[Name::kGameClock]) {
    // The message counts as consumed even without a play entry bar.
    if (bar) bar->OnTimerMessagePseudo(static_cast<uint32_t>(message.wParam));
    return 1;
  }
  if (id == m_messages[Name::kGameStartStop]) {
    if (bar) bar->TimeStartStop(static_cast<uint32_t>(message.wParam));
    return 1;
  }
  if (!isChange) {
    if (id == m_messages[Name::kUpdateMessage] && TwoClickWebCast()) m_window.GetWebcastPbp();
    // The messaging message makes the link take its mode from the settings again, so a changed
    // setting applies without a restart.
    if (id == m_messages[Name::kMessaging]) m_link.SetSameMachineMessageMode(ReadMessageMode(), 0);
    return 0;
  }
  // In silent mode a change message is still consumed, but nothing is sent or relayed, so neither
  // the views nor the listeners see it.
  if (!m_bSilent) OnChangeMessage(message);
  return 1;
}

void CTavrixFrameCore::OnChangeMessage(const MSG& message) {
  // Interface requests travel as change messages with a registered message number in wParam. A
  // recognised one ends here and never reaches the record listeners or the view.
  if (SendInterfaceRequest(message)) return;
  ShortWait();
  AnnounceUpdate(static_cast<uint32_t>(message.wParam));
  GTavrixActiveCompClient::RelayEvent(&message);
  m_window.RelayToActiveView(message);
}

void CTavrixFrameCore::AnnounceUpdate(uint32_t code) const {
  // Tested here as well as in the hub because opening a game calls this directly.
  if (m_bSilent) return;
  if (m_link.GetMessageMode()) {
    // A number of 0 means there is no message to broadcast under, so the code is dropped.
    if (m_messages[Name::kUpdateMessage]) Broadcast(Name::kUpdateMessage, code);
    return;
  }
  std::string text = kUpdatesTemplate;
  InsertBefore(text, "</Sport>", GTavrixNameGenerator::GetSportAbbrev());
  InsertBefore(text, "</UpdateType>", platform::Format("%d", static_cast<int>(code)));
  SendToInterface(text);
}

void CTavrixFrameCore::AnnounceExitInterface() const {
  if (!m_bSilent) Broadcast(Name::kExitInterface, 0);
}

// True means the request was recognised, not that something was sent: the drive, the
// balls-strikes-outs and the hit-error texts exist only in network mode, and message mode consumes
// those requests silently.
bool CTavrixFrameCore::SendInterfaceRequest(const MSG& message) {
  const uint32_t request = static_cast<uint32_t>(message.wParam);
  const bool messageMode = m_link.GetMessageMode() != 0;
  const std::string sport = GTavrixNameGenerator::GetSportAbbrev();
  // The change message's lParam as the interface program's wParam.
  const uintptr_t value = static_cast<uintptr_t>(message.lParam);
  if (request == m_messages[Name::kFootballCurDrive]) {
    if (!messageMode)
      SendToInterface(platform::Format("<fbdrive>\n\t<Sport>%s</Sport>\n\t<cur %s />\n\t</fbdrive>", sport.c_str(),
                                       m_sCurrentFootballDrive.c_str()));
  } else if (request == m_messages[Name::kBullpen]) {
    // The baseball program's bullpen text comes with baseball's frame.
    if (messageMode) Broadcast(Name::kBullpen, value, kBaseballValue);
    else SendToInterface("<BULLPEN></BULLPEN>");
  } else if (request == m_messages[Name::kRemainingPitchers]) {
    // The three-argument Broadcast puts the baseball number in lParam, where the shorter form
    // would put the sport's communication value.
    if (messageMode) Broadcast(Name::kRemainingPitchers, value, kBaseballValue);
    else SendToInterface("<REMAINING_PITCHERS><HOME></HOME><VISITOR></VISITOR></REMAINING_PITCHERS>");
  } else if (request == m_messages[Name::kBaseballBallsStrikesOuts]) {
    std::string text = "<MLB>\n\t<Sport></Sport>\n\t<BSO_Update></BSO_Update>\n\t</MLB>";
    InsertBefore(text, "</Sport>", sport);
    // The count is written as a signed number here, the hit-error value below as an unsigned one.
    InsertBefore(text, "</BSO_Update>", platform::Format("%d", static_cast<int>(message.lParam)));
    if (!messageMode) SendToInterface(text);
  } else if (request == m_messages[Name::kBaseballHitError]) {
    std::string text = "<MLB>\n\t<Sport></Sport>\n\t<HitError Update></HitError Update>\n\t</MLB>";
    InsertBefore(text, "</Sport>", sport);
    InsertBefore(text, "</HitError Update>", platform::Format("%u", static_cast<uint32_t>(message.lParam)));
    if (!messageMode) SendToInterface(text);
  } else if (request == m_messages[Name::k801]) {
    if (messageMode) {
      // The ports get the pending request before the broadcast goes out, since the broadcast
      // itself carries only 0 and not the text.
      if (m_pPorts) m_pPorts->Do801Message(m_sPending801);
      Broadcast(Name::k801, 0);
    } else {
      SendToInterface(m_sPending801);
    }
  } else if (request == m_messages[Name::k802]) {
    if (messageMode) Broadcast(Name::k802, 0);
    else SendToInterface("<802/>");
  } else if (request == m_messages[Name::kBaseballCurrentBatter]) {
    if (messageMode) Broadcast(Name::kBaseballCurrentBatter, value);
    else SendToInterface(platform::Format("<VXBA><CurrentBatter>%d</CurrentBatter></VXBA>",
                                          static_cast<int>(message.lParam)));
  } else {
    return false;
  }
  return true;
}

void CTavrixFrameCore::OnTimer(uint32_t id) {
  if (id == kStatusTimer) {
    // The game-open flag goes along with each status, so SetGameOpen decides what the next tick
    // reports.
    m_link.SendStatus(m_bGameOpen);
  } else if (id == kWebCastStatusTimer) {
    if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->UpdateWebCastStatus();
  } else if (id == kChartTimer && m_bGameOpen) {
    // Only while the records work on the open game's season.
    if (CTavrixDBTeamRec().GetDatabaseName(1) == GTavrixActiveCompClient::GetOpenSeason())
      m_window.UpdateChartGenerator();
  }
}

void CTavrixFrameCore::StartChartGen() {
  // The running flag makes a repeated start harmless, and without an open game the request is
  // dropped, not remembered.
  if (!m_bGameOpen || m_bChartTimerRunning) return;
  m_window.RunChartTimer(true);
  m_bChartTimerRunning = 1;
}

void CTavrixFrameCore::StopChartGen() {
  // Closing a game calls this whether or not the timer was started, so the window is only told to
  // stop a timer that runs.
  if (!m_bChartTimerRunning) return;
  m_window.RunChartTimer(false);
  m_bChartTimerRunning = 0;
}

int CTavrixFrameCore::ShouldAutoStartChartGen() {
  int autoStart = 0;
  CVxRegistry().GetAutoStartChartGen(&autoStart);
  return autoStart;
}

int CTavrixFrameCore::OnClose() {
  // The question comes before any change, so an answer other than Yes leaves the game, the
  // settings and the webcast as they were.
  const int gameOpen = GTavrixActiveCompClient::IsCompOpen();
  if (m_bVerifyExit && gameOpen &&
      platform::ShowMessage("Please Verify:\nDo you wish to EXIT the program?", {}, platform::MB_YESNO) !=
          platform::IDYES)
    return 0;
  CVxRegistry().SetIsGameOpen("0");
  // Closing the game tells the interface program, closes the webcast and
  // updates the played statistic, each once.
  CloseCompetition();
  return 1;
}

// The webcast part is asked first; the game part sees only the ids it refuses.
bool CTavrixFrameCore::OnCommand(uint32_t id) { return m_webCast.OnCommand(id) || m_game.OnCommand(id); }

// The owner is chosen by id because a command state, unlike OnCommand's result, cannot say that
// the command belongs to someone else.
STavrixCommandState CTavrixFrameCore::GetCommandState(uint32_t id) const {
  return CTavrixFrameWebCast::IsWebCastCommand(id) ? m_webCast.GetCommandState(id) : m_game.GetCommandState(id);
}

int CTavrixFrameCore::StartInterface() {
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->UpdateInterfaceMode();
  return CTavrixInterfaceLink::StartInterface();
}

void CTavrixFrameCore::AutoStartInterface() {
  int automaticTime = 0;
  int autoStart = 0;
  CVxRegistry registry;
  registry.GetAutomaticTiming(&automaticTime);
  registry.GetAutoStartInterface(&autoStart);
  // Either setting is enough: automatic timing starts the interface program even when its own auto
  // start is off.
  if (automaticTime || autoStart) StartInterface();
  // The configuration request is posted whether or not the program was started here. It comes back
  // through the change hub, where SendInterfaceRequest matches the number in wParam and sends it
  // in the current mode.
  if (const uint32_t request = m_messages[Name::k802])
    platform::PostToMainWindow(CTavrixFrameMessages::kChangeMessage, request, 0);
}

void CTavrixFrameCore::Broadcast(Name name, uintptr_t wParam, intptr_t lParam) const {
  platform::BroadcastWindowMessage(m_messages[name], wParam, lParam);
}

void CTavrixFrameCore::Broadcast(Name name, uintptr_t wParam) const {
  // The sport's value in lParam is the same mark that PreTranslateMessage checks on messages
  // coming in.
  Broadcast(name, wParam, CTavrixInterfaceLink::GetSportCommunicationValue());
}

void CTavrixFrameCore::SendToInterface(const std::string& text) const {
  // Without ports the text is dropped without notice.
  if (m_pPorts) m_pPorts->SendToMainPort(text);
}
