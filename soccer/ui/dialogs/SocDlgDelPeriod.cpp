/*
 * Lets the user settle what becomes of a period's plays through three radio buttons that mirror
 * one integer, m_nChoice. The constructor builds the controls and lays them out as if there were
 * no banner; OnInitDialog then preselects a choice from the period's neighbours and sets up the
 * banner, which moves the controls down. Clicks go through SetChoice, so the buttons and m_nChoice
 * change together. The choice is filled in before any click and survives Cancel, so a caller must
 * check the dialog's result before reading GetChoice.
 */
#include "soccer/ui/dialogs/SocDlgDelPeriod.h"

#include <QPushButton>
#include <QRadioButton>

#include "engine/playbyplay/Period.h"
#include "soccer/ui/dialogs/SocDialogBanner.h"

namespace {

constexpr const char* kTitle = "Delete Period";
constexpr const char* kDescription =
    "You are deleting a period that contains plays. Please select one of the following options, then select OK to "
    "delete the period.";
constexpr int kBannerHeight = 70;
constexpr int kWidth = 560;
constexpr int kMargin = 12;
constexpr int kRadioHeight = 22;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

}  // namespace

CVXSocDlgDelPeriod::CVXSocDlgDelPeriod(const CTavrixPeriod* period, QWidget* parent)
    : QDialog(parent),
      m_pPeriod(period),
      m_pDeletePlays(new QRadioButton("Delete Plays", this)),
      m_pMoveToPrevious(new QRadioButton("Move To Previous", this)),
      m_pMoveToNext(new QRadioButton("Move To Next", this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Delete Period");
  m_pDeletePlays->setObjectName(QString::number(IDC_DELETE_PLAYS));
  m_pMoveToPrevious->setObjectName(QString::number(IDC_MOVE_TO_PREVIOUS));
  m_pMoveToNext->setObjectName(QString::number(IDC_MOVE_TO_NEXT));
  // The checks follow the choice alone.
  for (QRadioButton* radio : {m_pDeletePlays, m_pMoveToPrevious, m_pMoveToNext}) radio->setAutoExclusive(false);
  // With auto-exclusion off, a click on the checked button would uncheck it; SetChoice checks it
  // again and clears the other two.
  connect(m_pDeletePlays, &QRadioButton::clicked, this, [this] { SetChoice(kDeletePlays); });
  connect(m_pMoveToPrevious, &QRadioButton::clicked, this, [this] { SetChoice(kMoveToPrevious); });
  connect(m_pMoveToNext, &QRadioButton::clicked, this, [this] { SetChoice(kMoveToNext); });

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  int y = kMargin;
  for (QRadioButton* radio : {m_pDeletePlays, m_pMoveToPrevious, m_pMoveToNext}) {
    radio->setGeometry(2 * kMargin, y, radio->sizeHint().width(), kRadioHeight);
    y += kRadioHeight + 4;
  }
  // With y at 90 after three rows of 26, OK starts at 560 - 2 * 87 = 386 and Cancel at 473, 12
  // apart.
  ok->setGeometry(kWidth - 2 * (kButtonWidth + kMargin), y + kMargin, kButtonWidth, kButtonHeight);
  cancel->setGeometry(kWidth - kButtonWidth - kMargin, y + kMargin, kButtonWidth, kButtonHeight);
  resize(kWidth, y + 2 * kMargin + kButtonHeight);
  OnInitDialog();
}

void CVXSocDlgDelPeriod::OnInitDialog() {
  // Without a period the choice stays kNone, so no button is checked.
  if (!m_pPeriod) {
    for (QRadioButton* radio : {m_pDeletePlays, m_pMoveToPrevious, m_pMoveToNext}) radio->setEnabled(false);
  } else {
    const bool hasNext = m_pPeriod->GetNext() != nullptr;
    m_pMoveToNext->setEnabled(hasNext);
    // Previous wins where both neighbours exist; a period with neither gets kDeletePlays.
    if (m_pPeriod->GetPrev()) {
      m_nChoice = kMoveToPrevious;
    } else {
      m_pMoveToPrevious->setEnabled(false);
      m_nChoice = hasNext ? kMoveToNext : kDeletePlays;
    }
  }
  SetChoice(m_nChoice);

  m_images = {UVXSocDialogBanner::Image()};
  UVXSocDialogBanner::SetUp(m_header, *this, kTitle, kDescription, m_images, kBannerHeight);
  setFixedSize(size());
}

void CVXSocDlgDelPeriod::SetChoice(int choice) {
  m_nChoice = choice;
  m_pMoveToPrevious->setChecked(choice == kMoveToPrevious);
  m_pDeletePlays->setChecked(choice == kDeletePlays);
  m_pMoveToNext->setChecked(choice == kMoveToNext);
}
