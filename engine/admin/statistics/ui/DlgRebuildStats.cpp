/*
 * Drives m_replay one node at a time and shows how far it has come. Go and Step share StepOnce,
 * which replays and displays a node, and EndWhenFinished, which accepts the dialog after the last
 * one; an error in between rejects it. Run turns this into the yes or no the mediator needs: yes
 * only for an accepted dialog whose replay has finished.
 */
#include "engine/admin/statistics/ui/DlgRebuildStats.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// How often Go repaints the window while it replays.
constexpr qint64 kRepaintMs = 20;

// Auto-default is off, so that Enter does not press whichever button the dialog would pick by
// itself.
QPushButton* MakeButton(const char* text, const char* id, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(id);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CTavrixDlgRebuildStats::CTavrixDlgRebuildStats(CTavrixPbpDoc* document, int autoStart,
                                               CTavrixPlaybyPlayMediator* mediator, QWidget* parent)
    : QDialog(parent),
      m_replay(document, mediator),
      m_bAutoStart(autoStart),
      m_pProgress(new QProgressBar(this)),
      m_pLabel(new QLabel("Select Go to rebuild entire competition\nSelect Step to rebuild one play at a time", this)),
      m_pGo(MakeButton("Go", "6221", this)),
      m_pStep(MakeButton("Step", "6222", this)) {
  setWindowTitle("Rebuilding Database Statistics");
  m_pProgress->setObjectName("6219");
  // A placeholder until the first step sets the real range; a range of 0 to 0 would make Qt show a
  // moving busy bar.
  m_pProgress->setRange(0, 1);
  m_pProgress->setValue(0);
  m_pProgress->setTextVisible(false);
  m_pLabel->setObjectName("6220");
  // A play's text may take two lines.
  m_pLabel->setWordWrap(true);
  m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for two lines is kept from the start, so the window does not jump when a longer text
  // appears.
  m_pLabel->setMinimumHeight(2 * fontMetrics().lineSpacing());
  QPushButton* cancel = MakeButton("Cancel", "2", this);
  cancel->hide();
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_pGo, &QPushButton::clicked, this, [this] { OnGo(); });
  connect(m_pStep, &QPushButton::clicked, this, [this] { OnStep(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_pGo);
  buttons->addWidget(m_pStep);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pLabel);
  layout->addWidget(m_pProgress);
  layout->addLayout(buttons);
  setFixedWidth(440);
}

// With auto-start there is no modal loop: the window is shown first, because OnGo repaints only a
// visible one. OnGo ends in accept or reject, so the result is set when it returns.
int CTavrixDlgRebuildStats::DoModal() {
  if (!m_bAutoStart) return platform::RunModalDialog(*this);
  setModal(true);
  show();
  OnGo();
  return result();
}

bool CTavrixDlgRebuildStats::Run(CTavrixPbpDoc* document, int automatic, CTavrixPlaybyPlayMediator* mediator) {
  CTavrixDlgRebuildStats dialog(document, automatic, mediator);
  return dialog.DoModal() == QDialog::Accepted && dialog.IsFinished();
}

// The invalid timer makes the first pass repaint at once. The loop does not return to the event
// loop, so repaint is used, which paints immediately, where update would only queue the painting.
void CTavrixDlgRebuildStats::OnGo() {
  // The first node is shown at once, later ones now and then.
  m_sinceRepaint.invalidate();
  const bool replayed = platform::RunGuarded([this] {
    while (!m_replay.IsFinished()) {
      StepOnce();
      if (isVisible() && (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() >= kRepaintMs)) {
        repaint();
        m_sinceRepaint.start();
      }
    }
  });
  if (!replayed) return reject();
  EndWhenFinished();
}

void CTavrixDlgRebuildStats::OnStep() {
  if (!platform::RunGuarded([this] { StepOnce(); })) return reject();
  EndWhenFinished();
}

// The range is set at the first step. With 8 nodes it becomes 0 to 8, and the third step moves the
// bar to 3.
void CTavrixDlgRebuildStats::StepOnce() {
  if (!m_bStarted) {
    m_bStarted = true;
    m_pProgress->setRange(0, m_replay.NumberOfSteps());
  }
  m_replay.Step();
  m_pLabel->setText(QString::fromStdString(m_replay.GetCurrentText()));
  m_pProgress->setValue(m_pProgress->value() + 1);
}

// Returns at once while nodes are left, so after a single step the dialog stays open for the next
// press.
void CTavrixDlgRebuildStats::EndWhenFinished() {
  if (!m_replay.IsFinished()) return;
  m_pGo->setEnabled(false);
  m_pStep->setEnabled(false);
  accept();
}
