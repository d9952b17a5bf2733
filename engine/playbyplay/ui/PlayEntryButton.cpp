/*
 * A button that stands for a play, a sub-play or an event, and passes it to the play entry bar
 * when clicked or when its key is typed. In the other direction, the SwitchState calls turn the
 * current play or event into the button's check mark, visibility and enabled state.
 */
#include "engine/playbyplay/ui/PlayEntryButton.h"

#include <algorithm>

#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {
bool Lists(const std::vector<uint32_t>& values, int32_t value) {
  return std::find(values.begin(), values.end(), static_cast<uint32_t>(value)) != values.end();
}
}  // namespace

CTavrixPlayEntryButton::CTavrixPlayEntryButton(QWidget* parent) : CTavrixButtonST(parent) {
  // A click must not pull the keyboard focus onto the button.
  setFocusPolicy(Qt::NoFocus);
  platform::ConnectGuarded(this, &QPushButton::clicked, this, [this] { BnClicked(); });
}

// A button marked VK_SHIFT answers only with Shift down and the others only with Shift up, so two
// buttons can share one key.
int CTavrixPlayEntryButton::PassesVirtualKey(bool shiftDown) const {
  return m_nVirtualKey == VK_SHIFT ? shiftDown : !shiftDown;
}

// This only disables; a button that is already disabled stays so. The play is tested first, then
// the sub-play, then the extra data. An empty sub-play list keeps every button that has just a
// sub-play, but an empty play list disables those with a play.
void CTavrixPlayEntryButton::DisableNonSimilarPlays(const std::vector<uint32_t>& plays,
                                                    const std::vector<uint32_t>& subPlays) {
  if (m_bEventButton || !isEnabled()) return;
  bool keep;
  if (m_tupPlays.GetPlay() != 0) {
    keep = Lists(plays, m_tupPlays.GetPlay());
  } else if (m_tupPlays.GetSubPlay() != 0) {
    keep = subPlays.empty() || Lists(subPlays, m_tupPlays.GetSubPlay());
  } else {
    keep = GetExtraDataValue() != 0;
  }
  if (!keep) EnableItem(0);
}

int CTavrixPlayEntryButton::BnClicked() {
  // In set-up mode a click only toggles the check mark and the entry bar hears nothing.
  if (m_bSetUpButtonActive) {
    ToggleCheck();
    return 0;
  }
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) {
    if (m_bEventButton) {
      bar->SwitchState(m_tupPlays.GetPlay());
    } else {
      bar->SwitchState(m_tupPlays.GetPlay(), m_tupPlays.GetSubPlay());
    }
    bar->SetFocus();
  }
  return 1;
}

void CTavrixPlayEntryButton::SwitchState(int kind) {
  ITavrixPlayEntryItem::SwitchState(kind);
  // A kind of 0 or less leaves the check mark as it is.
  if (m_bEventButton && kind > 0) SetCheck(m_tupPlays.GetPlay() == kind);
}

void CTavrixPlayEntryButton::ShowForPair(int disabled, int32_t play, int32_t subPlay) {
  if (m_arrPlays.GetSize() == 0) return;
  ShowItem(disabled || IsRequired(play, subPlay) ? SW_SHOW : SW_HIDE);
}

void CTavrixPlayEntryButton::SwitchState(int32_t play, int32_t subPlay, int kind) {
  // A kind of -1 skips the event test.
  const int disabled = IsDisabledPlay(play, subPlay) || (kind != -1 && IsDisabledEvent(kind));
  ShowForPair(disabled, play, subPlay);
  if (!m_bEventButton) {
    // A play type button ignores the sub-play: with play 3 it is checked for the pair 3 and 7 as
    // well. Event buttons get their mark from the overload that takes a kind.
    if (m_bPlayTypeButton && play > 0) {
      SetCheck(m_tupPlays.GetPlay() == play);
    } else {
      SetCheck(m_tupPlays.Matches(play, subPlay));
    }
  }
  EnableItem(!disabled);
}

void CTavrixPlayEntryButton::SwitchStateExtraData(int, int) {}

int CTavrixPlayEntryButton::TranslateMsg(int key, bool shiftDown) {
  if (!isVisible() || !IsItemEnabled() || !PassesVirtualKey(shiftDown) || m_chKey == 0 || m_chKey != key) return 0;
  BnClicked();
  // The key counts as taken even when BnClicked returned 0.
  return 1;
}

int CTavrixPlayEntryButton::EnableItem(int enable) {
  m_bEnabled = enable;
  if (testAttribute(Qt::WA_Disabled) == !enable) return enable;
  // The check state is saved and written back, so it survives the change of enabled state.
  const int check = GetCheck();
  setEnabled(enable);
  SetCheck(check);
  return enable;
}

void CTavrixPlayEntryButton::SetFindMode(int find) {
  // A check of 1 becomes 2; 0 and 2 both become 0, so a second call clears the mark.
  if (GetCheck() == 1) {
    ITavrixPlayEntryItem::SetFindMode(find);
    SetCheck(2);
  } else {
    SetCheck(0);
  }
}

int CTavrixPlayEntryButton::ShowItem(int showCommand) {
  setVisible(showCommand == SW_SHOW);
  return showCommand == SW_SHOW;
}

// Only stores the texts; SetRectangle picks one and puts it on the button, so it has to be called
// afterwards.
void CTavrixPlayEntryButton::SetButtonText(const std::string& longText, const std::string& shortText) {
  m_sLongText = longText;
  m_sShortText = shortText;
}

void CTavrixPlayEntryButton::SetPlayTypeButton(int playType) {
  // The play type and event flags exclude each other: setting one clears the other, while clearing
  // one leaves the other alone.
  m_bPlayTypeButton = playType;
  if (playType) m_bEventButton = 0;
}

void CTavrixPlayEntryButton::SetEventButton(int event) {
  m_bEventButton = event;
  if (event) m_bPlayTypeButton = 0;
}

int CTavrixPlayEntryButton::MeasureText(const std::string& text) const {
  return fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

void CTavrixPlayEntryButton::SetRectangle(const QRect& rect) {
  const std::string& caption = MeasureText(m_sLongText) < rect.width() * 100 / 80 ? m_sLongText : m_sShortText;
  // An empty caption leaves the button's present text in place.
  if (!caption.empty()) setText(QString::fromStdString(caption));
  setGeometry(rect);
}
