// The game clock's side of the play entry bar: its timer and the time cell.
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"

void CTavrixPlayEntryDialog::RunClockTimer(bool run) {
  if (run) {
    m_timer.start();
  } else {
    m_timer.stop();
  }
}

void CTavrixPlayEntryDialog::UpdatePEDGameTime(const std::string& text) {
  if (m_pActiveTimeEdit) m_pActiveTimeEdit->SetTime(TTime(text, 0).GetTotalSeconds());
}
