/*
 * Runs the webcast and the PDA webcast from menu commands and at the closing of a game. OnCommand
 * sends each id to a start, stop, restart, upload or toggle step, and GetCommandState works out
 * the matching check marks from the clients, the registry and m_sGameStatus. The clients are
 * fetched anew from GTavrixWebCast in each step, and a null client is handled there. Closing
 * settles unsent changes before it stops the webcast, which needs the competition to be still
 * open.
 */
#include "engine/shell/frame/core/FrameWebCast.h"

#include <chrono>
#include <thread>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/core/ReportDialogs.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Bit of the webcast's output types: the central service's webcast.
constexpr int32_t kVentoraOutput = 8;

// A steady clock does not jump when the system time is changed, so the upload wait keeps its
// length.
class CSteadyClock : public ITavrixWaitClock {
 public:
  int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void SleepMs(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

// The PDA client when its component is installed, else null.
CQelWebCastPda* InstalledPda() {
  CQelWebCastPda* pda = GTavrixWebCast::GetWebCastPda();
  return pda && pda->IsInstalled() ? pda : nullptr;
}

// A null client counts as not running, so the stop commands show their check mark when no webcast
// exists.
bool IsRunning(CTavrixWebCastClientBase* client) { return client && client->IsRunning(); }

std::string Option(CTavrixWebCastClientBase& client, const std::string& name) {
  std::string value;
  client.GetOption(name, value);
  return value;
}

void UpdateEditor() {
  if (ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor()) editor->UpdateEditor();
}

void Message(const char* text) { platform::ShowMessage(text, {}, platform::MB_OK); }

bool AskYesNo(const char* question) {
  return platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

}  // namespace

CTavrixFrameWebCast::CTavrixFrameWebCast(ITavrixFrameWindow& window) : m_window(window) {}

bool CTavrixFrameWebCast::IsWebCastCommand(uint32_t id) {
  switch (id) {
    case kBuild:
    case kStart:
    case kStop:
    case kRestart:
    case kConfigure:
    case kAutoStart:
    case kCstvId:
    case kLog:
    case kFinalUpload:
    case kPdaStart:
    case kPdaStop:
    case kPdaRestart:
    case kPdaConfigure:
    case kPdaAutoStart:
    case kPdaLog:
      return true;
    default:
      // The game status ids have no cases of their own: an id with a status text is a command, so
      // GameStatusText alone decides which ones exist.
      return !GameStatusText(id).empty();
  }
}

bool CTavrixFrameWebCast::OnCommand(uint32_t id) {
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  switch (id) {
    case kBuild:
      GTavrixReportDialogs::RunWebCastLinksDialog();
      break;
    case kStart:
      OnWebcastStart();
      break;
    case kStop:
      OnWebcastStop();
      break;
    case kRestart:
      OnWebcastRestart();
      break;
    case kConfigure:
      if (webCast) {
        webCast->VerifyEnabled();
        m_window.ShowWebCastPropertyPage(*webCast);
      }
      break;
    case kAutoStart:
      ToggleAutoStart(0);
      break;
    case kCstvId:
      m_window.RunCstvIdsDialog();
      break;
    case kLog:
      ToggleLog(webCast);
      break;
    case kFinalUpload:
      OnWebcastFinalUpload();
      break;
    case kPdaStart:
      OnWebcastPdaStart();
      break;
    case kPdaStop:
      OnWebcastPdaStop();
      break;
    case kPdaRestart:
      OnWebcastPdaRestart();
      break;
    case kPdaConfigure:
      if (CQelWebCastPda* pda = InstalledPda()) m_window.ShowWebCastPropertyPage(*pda);
      break;
    case kPdaAutoStart:
      ToggleAutoStart(1);
      break;
    case kPdaLog:
      ToggleLog(InstalledPda());
      break;
    default:
      // An unknown id leaves here before anything is changed, so the caller can offer it
      // elsewhere.
      if (GameStatusText(id).empty()) return false;
      SetGameStatus(id);
  }
  return true;
}

STavrixCommandState CTavrixFrameWebCast::GetCommandState(uint32_t id) const {
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  CQelWebCastPda* pda = InstalledPda();
  const bool gameOpen = m_window.GetGameOpen() != 0;
  switch (id) {
    case kStart:
      return STavrixCommandState::Checked(gameOpen, IsRunning(webCast));
    case kStop:
      return STavrixCommandState::Checked(gameOpen, !IsRunning(webCast));
    case kRestart:
      return STavrixCommandState::Enabled(gameOpen);
    case kAutoStart:
      return STavrixCommandState::Checked(true, ShouldAutoStartWebCast() != 0);
    case kLog:
      return STavrixCommandState::Checked(true, webCast && webCast->GetLog());
    case kFinalUpload:
      return STavrixCommandState::Enabled(IsRunning(webCast));
    case kPdaStart:
      return STavrixCommandState::Checked(true, IsRunning(pda));
    case kPdaStop:
      return STavrixCommandState::Checked(true, !IsRunning(pda));
    case kPdaAutoStart:
      return STavrixCommandState::Checked(true, ShouldAutoStartWebCastPda() != 0);
    case kPdaLog:
      return STavrixCommandState::Checked(true, pda && pda->GetLog());
    default:
      break;
  }
  const std::string status = GameStatusText(id);
  // Commands without a case above, such as kBuild or kPdaRestart, have no status text either and
  // get the default state.
  if (status.empty()) return {};
  // Until a status is chosen m_sGameStatus is empty, and that counts as In Progress; after
  // kHalftime only Halftime is checked.
  const bool checked = m_sGameStatus == status || (id == kInProgress && m_sGameStatus.empty());
  return STavrixCommandState::Checked(GTavrixActiveCompClient::IsCompOpen() != 0, checked);
}

void CTavrixFrameWebCast::OnWebcastStart() { StartOrRestart(false); }

void CTavrixFrameWebCast::OnWebcastRestart() { StartOrRestart(true); }

void CTavrixFrameWebCast::StartOrRestart(bool restart) {
  platform::CWaitCursor wait;
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  // Without a webcast object the rest still runs, so the editor and the mediator are brought up to
  // date all the same; only a failed start or restart ends here.
  if (webCast && !(restart ? webCast->Restart(0) : webCast->Start())) {
    WebCastFailStart();
    return;
  }
  if (!restart) m_window.ClearTempDatabaseTables();
  const eEntryMode mode = GTavrixActiveCompClient::GetEntryMode();
  ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
  // A start refreshes the editor in play-by-play mode only, a restart in every mode but two-click.
  // For example, EM_BOX_BY_PERIOD skips this on a start but updates the editor on a restart.
  if (editor && (restart ? mode != EM_TWO_CLICK : mode == EM_PLAY_BY_PLAY)) {
    editor->UpdateEditor();
  } else if (mode == EM_TWO_CLICK) {
    // On a start the plays held by the webcast are deleted before the frame hands over the latest
    // one; a restart keeps them.
    if (webCast && !restart) webCast->PbpDelete(1);
    m_window.GetWebcastPbp();
  }
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  // The open period goes either to the mediator or to the webcast's CurPeriod option, not to both.
  // Starting in EM_BOX_GAME_TOTALS sets the option; restarting in that mode sets the mediator, and
  // falls back to the option only when there is no mediator.
  if (mediator && (restart ? mode != EM_TWO_CLICK : mode == EM_PLAY_BY_PLAY)) {
    mediator->SetOpenPeriod(GTavrixActiveCompClient::GetOpenPeriod());
  } else if (webCast && (mode == EM_BOX_GAME_TOTALS || mode == EM_BOX_BY_PERIOD)) {
    webCast->SetOption("CurPeriod", platform::Format("%d", GTavrixActiveCompClient::GetOpenPeriod()));
  }
  // GetActiveComp is reached only after IsCompOpen has confirmed a competition; the league id
  // matters only when the central service's output is switched on.
  if (webCast && webCast->GetOutputType(kVentoraOutput, 0) && GTavrixActiveCompClient::IsCompOpen() &&
      GTavrixActiveCompClient::GetActiveComp()->GetActiveComp().GetLeagueID() == 0)
    Message("The current competition doesn't have a valid LEAGUE ID.  The Ventora Webcast will be stopped.  "
            "Please Ventora to get a valid LEAGUE ID.");
}

void CTavrixFrameWebCast::OnWebcastStop() {
  platform::CWaitCursor wait;
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  if (!webCast) Message("Webcast Is Not Installed!");
  else if (!webCast->Stop()) Message("Webcast Failed To Stop!");
}

void CTavrixFrameWebCast::OnWebcastFinalUpload() {
  {
    // The inner block ends this wait cursor before OnWebcastStop sets its own. Without a webcast
    // the upload is skipped, and OnWebcastStop tells the user that none is installed.
    platform::CWaitCursor wait;
    if (CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast()) webCast->FinalUpload();
  }
  OnWebcastStop();
}

void CTavrixFrameWebCast::OnWebcastPdaStart() {
  SetWebcastPdaProperties();
  CQelWebCastPda* pda = InstalledPda();
  // The editor is updated when no PDA client is installed, or after its start succeeded; a failed
  // start skips the update.
  if (!pda || pda->Start()) UpdateEditor();
}

void CTavrixFrameWebCast::OnWebcastPdaRestart() {
  SetWebcastPdaProperties();
  CQelWebCastPda* pda = InstalledPda();
  if (pda && !pda->Restart(0)) {
    WebCastPdaFailStart();
    return;
  }
  UpdateEditor();
}

void CTavrixFrameWebCast::OnWebcastPdaStop() {
  platform::CWaitCursor wait;
  CQelWebCastPda* pda = InstalledPda();
  if (!pda) Message("Webcast Pda Is Not Installed!");
  else if (!pda->Stop()) Message("Webcast Pda Failed To Stop!");
}

void CTavrixFrameWebCast::ToggleLog(CTavrixWebCastClientBase* client) {
  if (!client) return;
  platform::CWaitCursor wait;
  client->PutLog(!client->GetLog());
}

void CTavrixFrameWebCast::ToggleAutoStart(int pda) {
  CVxRegistry registry;
  // The starting values, 1 for the webcast and 0 for the PDA, are the same as in
  // ShouldAutoStartWebCast and ShouldAutoStartWebCastPda. They must stay equal, or the toggle and
  // the check mark could disagree when the registry read leaves the value as it is.
  int autoStart = pda ? 0 : 1;
  if (pda) {
    registry.GetAutoStartWebcastPda(&autoStart);
    registry.SetAutoStartWebcastPda(!autoStart);
  } else {
    registry.GetAutoStartWebcast(&autoStart);
    registry.SetAutoStartWebcast(!autoStart);
  }
}

std::string CTavrixFrameWebCast::GameStatusText(uint32_t id) {
  switch (id) {
    case kInProgress:
      return "In Progress";
    case kPregame:
      return "Pregame";
    case kIntermission:
      return "Intermission";
    case kHalftime:
      return "Halftime";
    case kDelayed:
      return "Delayed";
    default:
      // The empty text also tells IsWebCastCommand, OnCommand and GetCommandState that the id is
      // no status command, so a new status needs a case here to be recognized.
      return {};
  }
}

void CTavrixFrameWebCast::SetGameStatus(uint32_t id) {
  m_sGameStatus = GameStatusText(id);
  // The webcast gets "x" for In Progress, while m_sGameStatus keeps the readable text that
  // GetCommandState compares; the other statuses are sent as they are.
  if (CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast())
    webCast->SetOption("CurGameStatus", id == kInProgress ? std::string("x") : m_sGameStatus);
  m_window.UpdateFrameTitle();
}

void CTavrixFrameWebCast::ShouldDoFinalWebcastUpload() {
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  // With no open competition or a webcast that isn't running there is nothing to ask, so this has
  // to be called before the stop.
  if (!GTavrixActiveCompClient::IsCompOpen() || !IsRunning(webCast)) return;
  CTavrixPbpDoc* document = GTavrixActiveCompClient::GetActiveComp()->GetDocument();
  // The question comes only for a finished game with unsent changes whose document has a last
  // segment. The document is tested before the iterator is built on it. Answering No does not end
  // the method: an upload already under way is still checked below.
  if (Option(*webCast, "Dirty") == "TRUE" && document && UTavrixDocIterator(document).GetLastSegment() &&
      GTavrixActiveCompClient::IsCompFinished() &&
      AskYesNo("There are pending changes that need to be uploaded for the webcast file. Do you want to upload one "
               "final time?\n\nThe final upload may take a few seconds to complete.")) {
    // This also stops the webcast, so no wait is needed afterwards.
    OnWebcastFinalUpload();
    return;
  }
  if (Option(*webCast, "Process") != "TRUE") return;
  if (!AskYesNo("The webcast is currently uploading the stats file.  This may take a few seconds to complete.\n\n"
                "Do you wish to wait and allow the final upload to complete?\n\nClick YES to wait while the file "
                "finishes uploading.  Click NO to close without waiting (not suggested).")) {
    OnWebcastStop();
    return;
  }
  platform::CWaitCursor wait;
  CSteadyClock steady;
  // A clock set in m_pClock takes the place of the real one, for both the time and the sleeping.
  ITavrixWaitClock& clock = m_pClock ? *m_pClock : steady;
  // The wait ends when Process is no longer TRUE or kUploadWaitMs has passed. The time is checked
  // before each sleep, so the last one can overrun the limit by up to about kUploadPollMs.
  const int64_t start = clock.NowMs();
  while (Option(*webCast, "Process") == "TRUE" && clock.NowMs() - start < kUploadWaitMs) clock.SleepMs(kUploadPollMs);
}

void CTavrixFrameWebCast::CloseWebCast() {
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  if (!webCast) return;
  // Must come before OnWebcastStop, because it does nothing once the webcast has stopped. It may
  // stop the webcast itself, in which case the stop below is a second one.
  ShouldDoFinalWebcastUpload();
  OnWebcastStop();
  // Cleared after the stop and before Save, so that the saved settings no longer carry this game's
  // file name.
  webCast->SetOption("AutoGenFileName", std::string());
  webCast->Save({});
}

int CTavrixFrameWebCast::ShouldAutoStartWebCast() {
  int autoStart = 1;
  CVxRegistry().GetAutoStartWebcast(&autoStart);
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  // VerifyEnabled runs only when the setting is on and a webcast exists. GetCommandState calls
  // this for the check mark too, so it can run whenever the menu state is asked for, not just at
  // the opening of a game.
  return autoStart && webCast && webCast->VerifyEnabled();
}

int CTavrixFrameWebCast::ShouldAutoStartWebCastPda() {
  int autoStart = 0;
  CVxRegistry().GetAutoStartWebcastPda(&autoStart);
  CQelWebCastPda* pda = InstalledPda();
  return autoStart && pda && pda->VerifyEnabled();
}

int CTavrixFrameWebCast::SetWebcastPdaProperties() {
  CQelWebCastPda* pda = GTavrixWebCast::GetWebCastPda();
  if (!pda) return 0;
  // An exception in one step skips the ones after it and becomes a 0, but steps already done are
  // not undone. The PDA start and restart ignore the result and carry on.
  try {
    pda->VerifyEnabled();
    pda->RetrieveCompID();
    pda->RetrieveRefreshTime();
    pda->RetrieveSeasonDBPath();
  } catch (const platform::CException&) {
    return 0;
  }
  return 1;
}

void CTavrixFrameWebCast::WebCastFailStart() {
  // The open competition only selects the wording, so that a missing game is named as the cause.
  Message(GTavrixActiveCompClient::IsCompOpen()
              ? "WebCast Failed To Start!"
              : "WebCast Failed To Start Because There Was No Open Competition!");
}

void CTavrixFrameWebCast::WebCastPdaFailStart() {
  Message(GTavrixActiveCompClient::IsCompOpen()
              ? "WebCast Pda Failed To Start!"
              : "WebCast Pda Failed To Start Because There Was No Open Competition!");
}
