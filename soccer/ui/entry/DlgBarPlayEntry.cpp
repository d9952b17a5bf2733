/*
 * Turns what is typed and pressed in the bar into soccer segments, and puts stored segments back
 * into the bar. The constructor parents and names the widgets; Initialize then configures them and
 * opens entry. The SwitchState overloads choose the event kind or play and prepare the cells,
 * after which OnEnter checks the entry and hands it to the base dialog. GetData and ShowSegment
 * are opposites and convert the clock in opposite directions. Most decisions rest on m_nPlay and
 * m_nSubPlay, which are shared with the base dialog.
 */
#include "soccer/ui/entry/DlgBarPlayEntry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <ctime>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/mediator/SocLineupDialogs.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/Shot.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/lists/SocLiveEntry.h"

CVXSocDlgBarPlayEntry::CVXSocDlgBarPlayEntry(QWidget* parent, bool registerBar)
    : CTavrixPlayEntryDialog(parent, registerBar) {
  const struct {
    QWidget& widget;
    const char* name;
  } controls[] = {{m_edtPossession, "1002"},    {m_edtPlayerOut, "1006"},       {m_edtAssist, "1003"},
                  {m_edtAssist2, "1005"},       {m_edtClock, "1028"},           {m_edtDescription, "1090"},
                  {m_btnPossession, "1048"},    {m_lblPossession, "1045"},      {m_lblPlayerOut, "1004"},
                  {m_lblAssist, "1046"},        {m_lblAssist2, "1047"},         {m_lblClock, "1081"},
                  {m_lblDescription, "1091"},   {m_lblPossessionName, "1008"}, {m_lblPlayerOutName, "1009"},
                  {m_lblAssistName, "1010"},    {m_lblAssist2Name, "1011"}};
  // These widgets are members, so they are destroyed before the QWidget base. Each leaves its
  // parent's child list at that point, which keeps Qt from deleting it a second time.
  for (const auto& control : controls) {
    control.widget.setParent(this);
    control.widget.setObjectName(control.name);
  }
  for (CTavrixPlayEntryButton& button : m_keypad) button.setParent(this);
  m_btnCancel.setObjectName("1036");
  m_btnEnter.setObjectName("1037");
  // Each lookup uses the name the button still has here, so it must come before the rename.
  // Afterwards these buttons are found only by number.
  findChild<QPushButton*>("Find")->setObjectName("1087");
  findChild<QPushButton*>("Change/Find")->setObjectName("1086");
  findChild<QPushButton*>("Change")->setObjectName("1088");
  // Without focus of its own, a click on this button leaves the cursor in the cell being typed in.
  m_btnPossession.setFocusPolicy(Qt::NoFocus);
  CVxRegistry settings;
  // If the setting cannot be read, m_bUsePopups keeps its initial 1 and the field menus stay on.
  int usePopups = 1;
  if (settings.GetUsePopUpMenus(&usePopups)) m_bUsePopups = usePopups;
}

CVXSocDlgBarPlayEntry::~CVXSocDlgBarPlayEntry() = default;

void CVXSocDlgBarPlayEntry::Initialize() {
  CTavrixPlayEntryDialog::Initialize();
  SetActiveTimeEdit(&m_edtClock);
  BuildKeypad();
  BuildCells();
  BuildButtonSets();
  // IsAtStartState compares this pointer, so the bar counts as being at its start before a cell
  // has been visited.
  m_pFocusEdit = &m_edtPossession;
  for (CTavrixPlayEntryStatic* name : {&m_lblPossessionName, &m_lblPlayerOutName, &m_lblAssistName, &m_lblAssist2Name})
    name->EmptyItem();
  SetUpPlayEntryButtons();
  EnablePlayEntry(1);
}

void CVXSocDlgBarPlayEntry::SetUpPlayEntryButtons() {
  m_btnCancel.SetDefaultColorsEditToBtn();
  m_btnSet.SetRegColorsToBtn(true);
}

void CVXSocDlgBarPlayEntry::ConvertClockTime(TTime& time, int direction, int period) {
  UVXSocClock::ConvertClockTime(time, direction, period);
}

void CVXSocDlgBarPlayEntry::ShowActiveTeam() { m_btnPossession.ShowTeam(GActiveTeam::m_tmidActive); }

// Substitutions and line-ups are entered in a dialog, so they record the kind and skip the base
// switch. The answer is 1 even when live entry is busy and no dialog opens. Other kinds, 0
// included, pass through the base and then load the default play.
int CVXSocDlgBarPlayEntry::SwitchState(int kind) {
  if (kind == kKindSubstitutions || kind == kKindLineups) {
    m_nEntryState = kind;
    if (UVXSocLiveEntry::EntryIdle()) RunSubstitutionDialog();
    return 1;
  }
  CTavrixPlayEntryDialog::SwitchState(kind);
  // Every fresh play starts as a missed shot, wide.
  return SwitchState(SOC_PLAY_SHOT, SOC_SUB_WIDE);
}

void CVXSocDlgBarPlayEntry::RunSubstitutionDialog() {
  CVXSocPlaybyPlayMediator* mediator = UVXSocLiveEntry::Mediator();
  if (IVXSocLineupDialogs* dialogs = mediator ? mediator->GetLineupDialogs() : nullptr)
    dialogs->RunSubstitutionDialog(mediator->GetCurrentPeriod(), TTmID(), nullptr);
}

void CVXSocDlgBarPlayEntry::PutTeamPlayer(CTavrixPlayEntryPlayer& cell) {
  cell.setText(TJerseyNumber::kTeamJersey);
  cell.ResolvePlayer();
}

// The tests below read m_nPlay and m_nSubPlay as the base call left them, not the arguments, so
// that call has to come first.
int CVXSocDlgBarPlayEntry::SwitchState(int32_t play, int32_t subPlay) {
  CTavrixPlayEntryDialog::SwitchState(play, subPlay);
  m_edtPossession.SetTeam(GActiveTeam::m_tmidActive);
  // A foul or offside by no named player goes to the team.
  if ((m_nPlay == SOC_PLAY_FOUL || m_nPlay == SOC_PLAY_OFFSIDE) && platform::Trim(m_edtPossession.Text()).empty())
    PutTeamPlayer(m_edtPossession);
  // The blocker is a defender.
  m_edtAssist.SetOffense(m_nPlay != SOC_PLAY_BLOCKED_SHOT);
  m_edtPossession.SetItemFocus();
  // An own goal overwrites even a typed player, whereas a foul or offside fills only a blank cell.
  if (m_nSubPlay == SOC_SUB_OWN_GOAL) {
    PutTeamPlayer(m_edtPossession);
    m_edtAssist.EmptyItem();
    m_edtAssist2.EmptyItem();
  }
  // Subs would leave the play being edited for the substitution dialog, so it is off during an
  // edit.
  if (InEditMode()) Button(1545).EnableItem(0);
  return 1;
}

int CVXSocDlgBarPlayEntry::SwitchState(const CTavrixSegment* play) {
  // The literal 0 is an exact match for the int overload, so this does not call back into the
  // pointer overload.
  if (play->GetPlayType() == 0) return SwitchState(0);
  // The kind goes first because it loads the default missed shot, which the next call replaces. In
  // the reverse order the default would overwrite the segment's play.
  SwitchState(kKindPlays);
  return SwitchState(play->GetPlayType(), play->GetSubPlayType());
}

// Entry closes after the end of the competition and reopens on the next call. A null segment
// simply starts a fresh play.
void CVXSocDlgBarPlayEntry::StartNextPlay(const CTavrixSegment* last) {
  if (!m_bEntryEnabled) EnablePlayEntry(1);
  SwitchState(kKindPlays);
  if (last && last->GetPlayType() == SOC_PLAY_END_OF_COMPETITION) EnablePlayEntry(0);
}

CTavrixSegment* CVXSocDlgBarPlayEntry::NewSegment() {
  return new CVXSocSegment(nullptr, SOC_PLAY_DUMMY, SOC_SUB_NONE, 0);
}

// A null *play is filled with a new segment before the base reads the cells, so the caller may
// hold one even when the answer is 0.
int CVXSocDlgBarPlayEntry::GetData(CTavrixSegment** play) {
  if (!play) return 0;
  if (!*play) *play = NewSegment();
  if (!CTavrixPlayEntryDialog::GetData(play)) return 0;
  auto* soccerPlay = dynamic_cast<CVXSocSegment*>(*play);
  // A segment of another class keeps what the base wrote and still counts as success.
  if (!soccerPlay) return 1;
  TTime clock(m_edtClock.GetTime());
  // The segment stores elapsed time. With a count-down clock, 40:00 shown in a first period of
  // 45:00 is stored as 5:00. The 0 means the open period.
  if (!UVXSocClock::CountsUp()) ConvertClockTime(clock, UVXSocClock::kShownToStored, 0);
  soccerPlay->SetTime(clock);
  // A disabled cell is not read, so the text already in the segment survives.
  if (m_edtDescription.IsItemEnabled()) soccerPlay->SetText(m_edtDescription.Text());
  // The possession cell is not set up for timeouts, so player slot 0 is filled here instead.
  if (m_nPlay == SOC_PLAY_TIMEOUT)
    soccerPlay->SetPlayer(0, ITavrixPbpGameData::Get().GetTeamPlayer(GActiveTeam::m_tmidH));
  // The time of day is stamped on new plays only; an edited play keeps its own. A failed
  // conversion stores -1 in all three parts.
  if (!InEditMode()) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const bool converted = localtime_r(&now, &local) != nullptr;
    soccerPlay->SetPlayHours(converted ? local.tm_hour : -1);
    soccerPlay->SetPlayMinutes(converted ? local.tm_min : -1);
    soccerPlay->SetPlaySeconds(converted ? local.tm_sec : -1);
  }
  return 1;
}

int CVXSocDlgBarPlayEntry::ShowSegment(CTavrixSegment* play) {
  CTavrixPlayEntryDialog::ShowSegment(play);
  if (auto* soccerPlay = dynamic_cast<CVXSocSegment*>(play)) {
    // The conversion works on a local copy, so showing a play does not change its stored time.
    TTime clock = soccerPlay->GetTime();
    if (!UVXSocClock::CountsUp()) ConvertClockTime(clock, UVXSocClock::kStoredToShown, 0);
    m_edtClock.SetTime(clock.GetTotalSeconds());
    if (m_edtDescription.IsItemEnabled())
      m_edtDescription.setText(QString::fromStdString(soccerPlay->GetText()));
    if (CVXSocPlaybyPlayMediator* mediator = UVXSocLiveEntry::Mediator()) {
      CVXSocShot shot;
      shot.SetFromPlay(*soccerPlay);
      mediator->DrawShot(shot);
    }
  }
  if (InEditMode()) Button(1545).EnableItem(0);
  return 1;
}

// When the starters are missing, the message appears and the cells keep their contents, so the
// play can be entered again afterwards.
void CVXSocDlgBarPlayEntry::OnEnter() {
  const CVXSocPlaybyPlayMediator* mediator = UVXSocLiveEntry::Mediator();
  if (mediator && !mediator->HaveStarters()) {
    platform::ShowMessage(kNoGoalies, {}, platform::MB_OK);
  } else {
    // The range test needs the coach and bench codes to be adjacent. The keypad gives them 26 to
    // 29, while the player cards, 16 and 17, fall outside.
    const bool teamPlay = m_nSubPlay == SOC_SUB_OWN_GOAL ||
                          (m_nSubPlay >= SOC_SUB_COACH_YELLOW && m_nSubPlay <= SOC_SUB_BENCH_RED);
    if (teamPlay && !TJerseyNumber(m_edtPossession.Text()).IsTeamJersey()) PutTeamPlayer(m_edtPossession);
    CTavrixPlayEntryDialog::OnEnter();
    // GetData reads this cell, so it is emptied only after the base has handled the entry.
    m_edtDescription.EmptyItem();
  }
  m_edtPossession.SetItemFocus();
}

void CVXSocDlgBarPlayEntry::OnCancel() {
  CTavrixPlayEntryDialog::OnCancel();
  m_edtDescription.EmptyItem();
}

bool CVXSocDlgBarPlayEntry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_edtDescription && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    m_bDescriptionTyping = event->type() == QEvent::FocusIn;
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Held keys and Ctrl combinations skip this block and go to the base filter, so holding X
    // switches the team once.
    if (!key.isAutoRepeat() && !(key.modifiers() & Qt::ControlModifier)) {
      CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
      // No keypad characters while a description is typed.
      if (!mediator || m_bDescriptionTyping) return false;
      if (key.key() == Qt::Key_X) {
        platform::RunGuarded([&] {
          mediator->ToggleActiveTeam();
          ShowActiveTeam();
        });
        return true;
      }
    }
  }
  return CTavrixPlayEntryDialog::eventFilter(watched, event);
}
