/*
 * Turns a click into a new extra-data value for the whole button set, which then passes it back to
 * its buttons so that their checks follow it.
 */
#include "engine/playbyplay/ui/PlayEntryButtonExtraData.h"

#include "engine/playbyplay/ui/PlayEntryButtonSet.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"

int CTavrixPlayEntryButtonExtraData::BnClicked() {
  if (m_pButtonSet) {
    // In the bit style XOR flips only this button's bit: with 1 and 4 checked the sum is 5, so
    // clicking 4 gives 1 and clicking 2 gives 7.
    const int value = m_nStyle == 1 ? m_nExtraData : m_pButtonSet->GetValueExtraDataSum() ^ m_nExtraData;
    m_pButtonSet->SwitchStateExtraData(value);
  }
  if (!IsSetUpButtonActive())
    if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetFocus();
  return 1;
}

void CTavrixPlayEntryButtonExtraData::SwitchStateExtraData(int value, int first) {
  bool checked;
  if (m_nStyle == 1) {
    checked = value == 0 ? first != 0 : value == m_nExtraData;
  } else {
    checked = value == 0 && first && m_bUseDefault ? true : (value & m_nExtraData) != 0;
  }
  SetCheck(checked);
}

void CTavrixPlayEntryButtonExtraData::SwitchState(int32_t play, int32_t subPlay, int kind) {
  const int disabled = IsDisabledPlay(play, subPlay) || (kind != -1 && IsDisabledEvent(kind));
  ShowForPair(disabled, play, subPlay);
  EnableItem(!disabled);
}
