// The game clock of the play entry bar.
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"

namespace {

ITavrixGameInProgressBar* GameInProgressBar() {
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  return mediator ? mediator->GetGIPDialog() : nullptr;
}

}  // namespace

void CTavrixPlayEntryDialog::SendWebCastOption(const std::string& name, const std::string& value, bool pdaToo) const {
  if (ITavrixWebCastPbpClient* webCast = GTavrixWebCast::GetPbpClient()) webCast->SetOption(name, value);
  if (!pdaToo) return;
  if (ITavrixWebCastPbpClient* pda = GTavrixWebCast::GetPdaPbpClient()) pda->SetOption(name, value);
}

void CTavrixPlayEntryDialog::TimeStartStop(uint32_t code) {
  if (m_bAutomaticTiming) {
    m_bClockRunning = 0;
    return;
  }
  const bool start = code == kClockToggle ? !m_bClockRunning : code == kClockStart;
  if (start && !m_bClockRunning) {
    m_timer.start();
    m_nTimerID = kClockTimerId;
    m_bClockRunning = 1;
  } else if (!start && m_bClockRunning) {
    m_timer.stop();
    m_nTimerID = 0;
    m_bClockRunning = 0;
  }
  SendWebCastOption("running", m_bClockRunning ? "T" : "F", false);
  SetGIPTimeEditable();
}

void CTavrixPlayEntryDialog::OnTimer(uint32_t id) {
  if (id == 0 || id != m_nTimerID) return;
  if (m_bAutomaticTiming) {
    TimeStartStop(kClockToggle);
  } else if (m_bCountDown) {
    if (m_tmClock.GetTotalSeconds() <= 0) {
      TimeStartStop(kClockStop);
      m_tmClock = TTime(0);
    } else {
      --m_tmClock;
    }
  } else {
    ++m_tmClock;
  }
  UpdateAllTimeEditCells();
}

int CTavrixPlayEntryDialog::OnTimerMessagePseudo(uint32_t seconds) {
  if (m_bAutomaticTiming && TTime(static_cast<int32_t>(seconds)) != m_tmClock) {
    m_tmClock = TTime(static_cast<int32_t>(seconds));
    UpdateAllTimeEditCells();
  }
  return 1;
}

void CTavrixPlayEntryDialog::UpdateAllTimeEditCells() {
  const std::string text = m_tmClock.GetFormattedTime(':');
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->SetClockText(text);
  if (!m_bEditMode && !m_bClockCaptured) UpdatePEDGameTime(text);
  SendWebCastOption("PlayClock", text, true);
}

void CTavrixPlayEntryDialog::UpdatePEDGameTime(const std::string& text) {
  if (m_pActiveTimeEdit) m_pActiveTimeEdit->SetTime(TTime(text, 0).GetTotalSeconds());
}

void CTavrixPlayEntryDialog::ToggleCapturePEDClock() {
  if (m_bEditMode) return;
  m_bClockCaptured = !m_bClockCaptured;
  if (!m_bClockCaptured && m_pActiveTimeEdit) UpdatePEDGameTime(m_tmClock.GetFormattedTime(':'));
}

void CTavrixPlayEntryDialog::SetGIPTime(const std::string& text) { m_tmClock = TTime(text, 0); }

void CTavrixPlayEntryDialog::UpdateInterfaceMode() {
  int automatic = 0;
  if (!CVxRegistry().GetAutomaticTiming(&automatic)) automatic = 0;
  m_bAutomaticTiming = automatic;
  SetGIPTimeEditable();
}

int CTavrixPlayEntryDialog::ShouldGIPTimeBeEditable() const {
  return !m_bEditMode && !m_bAutomaticTiming && !m_bClockRunning;
}

void CTavrixPlayEntryDialog::SetGIPTimeEditable() {
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->EnableClock(ShouldGIPTimeBeEditable());
}

void CTavrixPlayEntryDialog::UpdateWebCastStatus() {
  ITavrixWebCastPbpClient* webCast = GTavrixWebCast::GetPbpClient();
  const int status = !webCast || !webCast->GetEnabled() ? 0 : 1 + (webCast->IsRunning() ? 1 : 0);
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->SetWebCastStatus(status, 1);
}
