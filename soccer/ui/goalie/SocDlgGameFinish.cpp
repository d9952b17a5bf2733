/*
 * Builds the goalie decision dialog at fixed positions, fills it from CVXSocGoalieDecision and
 * hands the user's choices back on Save. The constructor makes, connects and places the controls,
 * then ends in OnInitDialog, which loads the open game's decision. ShowPattern keeps the six boxes
 * in one of three patterns, with the guest's side mirroring the home side, so OnSave reads the
 * home boxes alone. Two ways lead to accept and so to IDOK: a save that succeeded, and Enter
 * pressed away from the buttons.
 */
#include "soccer/ui/goalie/SocDlgGameFinish.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/ui/dialogs/SocDialogBanner.h"

namespace {

constexpr const char* kTitle = "Goalie Decision";
constexpr const char* kDescription =
    "This dialog allows you to configure the Win/Loss/Tie for the goalie decision as well as the season record.";
constexpr int kBannerHeight = 70;
constexpr int kWidth = 500;
constexpr int kMargin = 10;
constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// Object names are the control numbers as decimal text, which is how findChild can reach a
// control.
QString Id(int id) { return QString::number(id); }

}  // namespace

// Each control has the dialog as its parent, so Qt deletes them with it and the member pointers
// own nothing.
CVXSocDlgGameFinish::CVXSocDlgGameFinish(QWidget* parent)
    : QDialog(parent),
      m_pHomeGoalie(new QComboBox(this)),
      m_pGuestGoalie(new QComboBox(this)),
      m_pHomeRecord(new QLineEdit(this)),
      m_pGuestRecord(new QLineEdit(this)),
      m_pHomeWin(new QCheckBox("W", this)),
      m_pHomeLoss(new QCheckBox("L", this)),
      m_pHomeTie(new QCheckBox("T", this)),
      m_pGuestWin(new QCheckBox("W", this)),
      m_pGuestLoss(new QCheckBox("L", this)),
      m_pGuestTie(new QCheckBox("T", this)),
      m_pSave(new QPushButton("Save", this)) {
  setObjectName(Id(IDD));
  setWindowTitle(kTitle);
  auto* group = new QGroupBox("Goalie", this);
  auto* cancel = new QPushButton("Cancel", this);
  m_pHomeGoalie->setObjectName(Id(IDC_HOME_GOALIE));
  m_pGuestGoalie->setObjectName(Id(IDC_GUEST_GOALIE));
  m_pHomeRecord->setObjectName(Id(IDC_HOME_RECORD));
  m_pGuestRecord->setObjectName(Id(IDC_GUEST_RECORD));
  m_pHomeWin->setObjectName(Id(IDC_HOME_WIN));
  m_pHomeLoss->setObjectName(Id(IDC_HOME_LOSS));
  m_pHomeTie->setObjectName(Id(IDC_HOME_TIE));
  m_pGuestWin->setObjectName(Id(IDC_GUEST_WIN));
  m_pGuestLoss->setObjectName(Id(IDC_GUEST_LOSS));
  m_pGuestTie->setObjectName(Id(IDC_GUEST_TIE));
  m_pSave->setObjectName(Id(IDC_SAVE));
  cancel->setObjectName(Id(IDC_CANCEL));
  // No button is the default: Enter presses only a button that has the
  // focus (see keyPressEvent).

  // Each box sets the whole pattern, so a click on a box that is on keeps it on.
  using Pattern = CVXSocGoalieDecision::ePattern;
  // Each pattern is listed twice, once for either side: a home W and a guest L both mean kHomeWin.
  const std::pair<QCheckBox*, Pattern> boxes[] = {
      {m_pHomeWin, CVXSocGoalieDecision::kHomeWin},   {m_pGuestLoss, CVXSocGoalieDecision::kHomeWin},
      {m_pGuestWin, CVXSocGoalieDecision::kGuestWin}, {m_pHomeLoss, CVXSocGoalieDecision::kGuestWin},
      {m_pHomeTie, CVXSocGoalieDecision::kTie},       {m_pGuestTie, CVXSocGoalieDecision::kTie},
  };
  // Qt has already toggled the box when clicked arrives, and ShowPattern then sets all six. It
  // uses setChecked, which doesn't send clicked, so the boxes do not set each other off. The init
  // capture gives each lambda its own copy of the pattern.
  for (const auto& [box, pattern] : boxes)
    connect(box, &QCheckBox::clicked, this, [this, pattern = pattern] { ShowPattern(pattern); });
  for (QComboBox* list : {m_pHomeGoalie, m_pGuestGoalie})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { OnGoalieChanged(); });
  connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Two rows in the group: a caption above the goalie, its record and the
  // three boxes.
  const int groupTop = kMargin;
  // Leaves 20 pixels below the top of the group for its title.
  int y = groupTop + 20;
  const struct {
    const char* caption;
    int captionId;
    int recordLabelId;
    QComboBox* list;
    QLineEdit* record;
    QCheckBox* boxes[3];
  } rows[] = {
      {"Home", IDC_HOME_LABEL, IDC_HOME_RECORD_LABEL, m_pHomeGoalie, m_pHomeRecord,
       {m_pHomeWin, m_pHomeLoss, m_pHomeTie}},
      {"Guest", IDC_GUEST_LABEL, IDC_GUEST_RECORD_LABEL, m_pGuestGoalie, m_pGuestRecord,
       {m_pGuestWin, m_pGuestLoss, m_pGuestTie}},
  };
  // A row takes 18 pixels for the caption and 24 plus 8 for the controls, 50 in all. Starting at
  // 30, y is 80 after the home row and 130 after the guest row, which makes the group 120 high.
  for (const auto& row : rows) {
    auto* caption = new QLabel(row.caption, this);
    caption->setObjectName(Id(row.captionId));
    caption->setGeometry(2 * kMargin, y, 200, 18);
    y += 18;
    row.list->setGeometry(2 * kMargin, y, 200, kRowHeight);
    auto* recordLabel = new QLabel("Record", this);
    recordLabel->setObjectName(Id(row.recordLabelId));
    recordLabel->setGeometry(230, y, 50, kRowHeight);
    row.record->setGeometry(280, y, 70, kRowHeight);
    // The boxes stand at 368, 408 and 448, each 40 wide, and end at 488, just inside the group's
    // right edge at 490.
    int x = 368;
    for (QCheckBox* box : row.boxes) {
      box->setGeometry(x, y, 40, kRowHeight);
      x += 40;
    }
    y += kRowHeight + 8;
  }
  group->setGeometry(kMargin, groupTop, kWidth - 2 * kMargin, y - groupTop);
  // The group box is a sibling of the controls and was made after most of them, so it would lie on
  // top and take their clicks. Lowering it puts it behind them.
  group->lower();
  y += kMargin;
  m_pSave->setGeometry(kWidth - 2 * (kButtonWidth + kMargin), y, kButtonWidth, kButtonHeight);
  cancel->setGeometry(kWidth - kButtonWidth - kMargin, y, kButtonWidth, kButtonHeight);
  resize(kWidth, y + kButtonHeight + kMargin);
  // Comes last because the banner is set up for the finished size and the loaded values go into
  // controls that must exist.
  OnInitDialog();
}

void CVXSocDlgGameFinish::OnInitDialog() {
  m_images = {UVXSocDialogBanner::Image()};
  UVXSocDialogBanner::SetUp(m_header, *this, kTitle, kDescription, m_images, kBannerHeight);
  // Fixes the size that the dialog has after the banner is set up, so it must follow SetUp.
  setFixedSize(size());

  // Off until OnGoalieChanged finds a selection in both lists.
  m_pSave->setEnabled(false);
  platform::RunGuarded([this] {
    CVXSocGoalieDecision decision;
    decision.Load();
    FillGoalieList(*m_pHomeGoalie, decision.GetHome());
    FillGoalieList(*m_pGuestGoalie, decision.GetGuest());
    // FillGoalieList silences the lists, so the check for Save is made here by hand, after both
    // are filled. Two stored goalies that are still listed turn Save on at once.
    OnGoalieChanged();
    m_pHomeRecord->setText(QString::fromStdString(decision.GetHome().m_sRecord));
    m_pGuestRecord->setText(QString::fromStdString(decision.GetGuest().m_sRecord));
    ShowPattern(decision.GetPattern());
  });
}

void CVXSocDlgGameFinish::FillGoalieList(QComboBox& list, const CVXSocGoalieDecision::SSide& side) {
  // Keeps clear, addItem and setCurrentIndex from reaching OnGoalieChanged. A combo box selects
  // its first item by itself as it is filled, which could turn Save on before the stored goalie is
  // set.
  const QSignalBlocker quiet(list);
  list.clear();
  for (const CVXSocGoalieDecision::SGoalie& goalie : side.m_goalies)
    list.addItem(QString::fromStdString(goalie.m_sText), goalie.m_plrid);
  // findData gives -1 for a goalie who is not listed, and that index clears the selection, so the
  // first entry is not taken for a choice.
  list.setCurrentIndex(list.findData(side.m_dwStored));
}

void CVXSocDlgGameFinish::ShowPattern(CVXSocGoalieDecision::ePattern pattern) {
  m_pHomeWin->setChecked(pattern == CVXSocGoalieDecision::kHomeWin);
  m_pHomeLoss->setChecked(pattern == CVXSocGoalieDecision::kGuestWin);
  m_pHomeTie->setChecked(pattern == CVXSocGoalieDecision::kTie);
  m_pGuestWin->setChecked(pattern == CVXSocGoalieDecision::kGuestWin);
  m_pGuestLoss->setChecked(pattern == CVXSocGoalieDecision::kHomeWin);
  m_pGuestTie->setChecked(pattern == CVXSocGoalieDecision::kTie);
}

void CVXSocDlgGameFinish::OnGoalieChanged() {
  // Once both are chosen Save stays enabled.
  if (m_pHomeGoalie->currentIndex() >= 0 && m_pGuestGoalie->currentIndex() >= 0) m_pSave->setEnabled(true);
}

uint32_t CVXSocDlgGameFinish::SelectedGoalie(const QComboBox& list) {
  // 0 stands for no goalie chosen. The number is the m_plrid that FillGoalieList stored with the
  // entry.
  return list.currentIndex() < 0 ? 0 : list.currentData().toUInt();
}

void CVXSocDlgGameFinish::OnSave() {
  using Decision = CVXSocGoalieDecision;
  // Neither home W nor home L counts as a tie, so the tie box itself is not read.
  const Decision::ePattern pattern = m_pHomeWin->isChecked()    ? Decision::kHomeWin
                                     : m_pHomeLoss->isChecked() ? Decision::kGuestWin
                                                                : Decision::kTie;
  const bool saved = platform::RunGuarded([&] {
    Decision::Save(SelectedGoalie(*m_pHomeGoalie), SelectedGoalie(*m_pGuestGoalie),
                   m_pHomeRecord->text().toStdString(), m_pGuestRecord->text().toStdString(), pattern);
  });
  // A save that fails leaves the dialog open with the user's entries, so it can be tried again.
  if (saved) accept();
}

void CVXSocDlgGameFinish::keyPressEvent(QKeyEvent* event) {
  // Enter away from the buttons ends the dialog without writing.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !qobject_cast<QPushButton*>(focusWidget())) {
    // Ends with IDOK although nothing is stored, so a caller can't take IDOK as proof of a save.
    // The cast also gives null when no widget has the focus, which leads here too.
    accept();
    return;
  }
  // The other keys, Escape among them, keep QDialog's handling.
  QDialog::keyPressEvent(event);
}

int CVXSocDlgGameFinish::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

int RunGoalieDecisionDialog(QWidget* parent) {
  // The dialog lives just for this call, so the caller gets the result code and reads the decision
  // from the database.
  CVXSocDlgGameFinish dialog(parent);
  return dialog.DoModal();
}
