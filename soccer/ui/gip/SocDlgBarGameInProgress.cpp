/*
 * Lays the bar out as a grid of two rows, guest above home, and writes the counters, period, names
 * and clock into it. ShowGIP and ShowPeriod both call InitializeBar while m_bInitialized is 0, and
 * ShowGIP also takes that 0 as a reason to redraw unchanged counters. The clock works in two
 * directions: SetClockText fills it, and a user's edit goes through OnChangeClock to the play
 * entry bar.
 */
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"

#include <QGridLayout>

#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/Time.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/play/SocClock.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

void ShowCount(QLabel* label, int32_t count) { label->setText(QString::number(count)); }

}  // namespace

CVXSocDlgBarGameInProgress::CVXSocDlgBarGameInProgress(QWidget* parent) : CTavrixDlgBarGameInProgress(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(1);
  // The clock is a member, unlike the labels made with new. Members are destroyed before the
  // QWidget base deletes its children, and a dying child leaves its parent's list, so the clock is
  // not deleted twice.
  m_clock.setParent(this);
  m_clock.setObjectName("1030");
  m_clock.setAlignment(Qt::AlignCenter);
  // Room for six characters, one more than kClockLength, and 14 pixels for the frame and margins.
  m_clock.setFixedWidth(m_clock.fontMetrics().horizontalAdvance("000:00") + 14);
  grid->addWidget(Label("1029", "Clock", Qt::AlignCenter), 0, 0);
  grid->addWidget(&m_clock, 1, 0);
  m_pPeriodCaption = Label("1031", "Period", Qt::AlignCenter);
  m_pPeriod = Label("1032", "4", Qt::AlignCenter);
  grid->addWidget(m_pPeriodCaption, 0, 1);
  grid->addWidget(m_pPeriod, 1, 1);
  m_pGuestName = Label("1033", "Guest", kLeft);
  m_pHomeName = Label("1034", "Home", kLeft);
  grid->addWidget(m_pGuestName, 0, 2);
  grid->addWidget(m_pHomeName, 1, 2);
  // Each counter: its caption left of the guest (upper) and home (lower) counts.
  const auto addCounter = [&](int column, QLabel* caption, QLabel*& guest, const char* guestNumber, QLabel*& home,
                              const char* homeNumber, const char* text) {
    // The caption spans both rows and the counts stand one column to its right, so each counter
    // takes two columns: 3 and 4, 5 and 6, 7 and 8. The next free column is 9.
    grid->addWidget(caption, 0, column, 2, 1);
    guest = Label(guestNumber, text, kRight);
    home = Label(homeNumber, text, kRight);
    guest->setMinimumWidth(guest->fontMetrics().horizontalAdvance("000"));
    home->setMinimumWidth(guest->minimumWidth());
    grid->addWidget(guest, 0, column + 1);
    grid->addWidget(home, 1, column + 1);
  };
  addCounter(3, Label("1035", "Tm Fouls", kRight), m_pGuestFouls, "1543", m_pHomeFouls, "1544", "12");
  addCounter(5, Label("1038", "Corners", kRight), m_pGuestCornerKicks, "1039", m_pHomeCornerKicks, "1040", "13");
  addCounter(7, Label("1041", "Offsides", kRight), m_pGuestOffsides, "1042", m_pHomeOffsides, "1043", "14");
  grid->addWidget(Label("1044", "Webcast", kRight), 0, 9, 2, 1);
  m_pWebCast = Label("1187", "", Qt::AlignCenter);
  m_pWebCast->setFixedSize(13, 13);
  grid->addWidget(m_pWebCast, 0, 10, 2, 1);
  // Spare width goes to the team names; the other columns keep a stretch of 0.
  grid->setColumnStretch(2, 1);
  // QLineEdit sends textEdited for user input but not for setText, so SetClockText does not echo
  // back to the entry bar.
  platform::ConnectGuarded(&m_clock, &QLineEdit::textEdited, this, [this] { OnChangeClock(); });
}

// The bar owns the label as its parent; the number becomes the object name by which findChild can
// look it up.
QLabel* CVXSocDlgBarGameInProgress::Label(const char* number, const char* text, Qt::Alignment alignment) {
  auto* label = new QLabel(text, this);
  label->setObjectName(number);
  label->setAlignment(alignment);
  return label;
}

void CVXSocDlgBarGameInProgress::InitializeBar() {
  // Without rules the flag stays 0 and the next ShowGIP or ShowPeriod tries again.
  if (!GTavrixRulesClient::GetRules()) {
    m_bInitialized = 0;
    return;
  }
  SetWebCastImageWindowControl(m_pWebCast);
  m_clock.setMaxLength(kClockLength);
  m_bInitialized = 1;
}

void CVXSocDlgBarGameInProgress::ResetGIP() {
  // Must come before ShowGIP, which would otherwise return early when the last counters were zero
  // too. m_bClockShown is left as it is, so a reset does not bring back the clock conversion.
  m_bInitialized = 0;
  ShowGIP(GIPRec());
}

void CVXSocDlgBarGameInProgress::ShowGIP(const GIPRec& gip) {
  bool changed = !m_bInitialized;
  // Just these three counters are compared, for both teams. A record that differs elsewhere is
  // dropped and m_gip keeps the older one.
  for (GIPRec::eCounter counter : {GIPRec::kCornerKicks, GIPRec::kFouls, GIPRec::kOffsides})
    changed = changed || gip.GetHome(counter) != m_gip.GetHome(counter) ||
              gip.GetVisitor(counter) != m_gip.GetVisitor(counter);
  if (!changed) return;
  m_gip = gip;
  // If this fails for lack of rules the counts are still written, and the next call redraws them.
  if (!m_bInitialized) InitializeBar();
  ShowCount(m_pHomeCornerKicks, gip.GetHome(GIPRec::kCornerKicks));
  ShowCount(m_pGuestCornerKicks, gip.GetVisitor(GIPRec::kCornerKicks));
  ShowCount(m_pHomeFouls, gip.GetHome(GIPRec::kFouls));
  ShowCount(m_pGuestFouls, gip.GetVisitor(GIPRec::kFouls));
  ShowCount(m_pHomeOffsides, gip.GetHome(GIPRec::kOffsides));
  ShowCount(m_pGuestOffsides, gip.GetVisitor(GIPRec::kOffsides));
}

void CVXSocDlgBarGameInProgress::ShowPeriod(const CVXSocPeriodNumbersNum& period) {
  if (!m_bInitialized) InitializeBar();
  // With two regular periods, period 2 shows as Period 2 and period 3 as OT 1.
  const bool overtime = period.GetPeriodNum() > CVXSocPeriodNumbersNum::RegularPeriods();
  m_pPeriodCaption->setText(overtime ? "OT" : "Period");
  ShowCount(m_pPeriod, overtime ? period.GetOvertimeNumber() : period.GetPeriodNum());
}

void CVXSocDlgBarGameInProgress::SetTeamNames(const std::string& home, const std::string& guest) {
  m_pHomeName->setText(QString::fromStdString(home));
  m_pGuestName->setText(QString::fromStdString(guest));
}

void CVXSocDlgBarGameInProgress::SetClockText(const std::string& text) {
  TTime time(text, 0);
  if (!UVXSocClock::CountsUp() && !m_bClockShown)
    UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 0);
  // Set even when the clock counts up and nothing was converted, so a later change of direction
  // does not convert either.
  m_bClockShown = 1;
  m_clock.setText(QString::fromStdString(time.GetFormattedTime(':')));
}

void CVXSocDlgBarGameInProgress::OnChangeClock() {
  if (!m_clock.isEnabled()) return;
  // Runs after each edit, so half-typed times are passed on too. With no entry dialog open the
  // edit stays in the field.
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->SetGIPTime(GetClockText());
}
