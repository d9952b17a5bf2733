/*
 * Shows both teams' rows from m_model in two grids and gives the edited rows back to it on OK. The
 * constructor creates the controls; OnInitDialog opens the model, fills grids, labels, title and
 * clock from it, and then lays everything out by the grids' size before the banner shifts it down.
 * The order matters, since the grid size can be measured only once the columns exist. The dialog
 * holds no rules of its own on who may play: OnOK leaves the verdict to the model.
 */
#include "soccer/ui/dialogs/SocDlgSubstitution.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "engine/playbyplay/PbpGameData.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/ui/dialogs/SocDialogBanner.h"
#include "soccer/ui/dialogs/SocLcSubs.h"

namespace {

constexpr const char* kTitle = "Starters and Substitutions";
constexpr const char* kDescription =
    "Select 11 players that are currently in the game for each team. There cannot be less than 11 players chosen.";
constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// Wide and high enough for the three columns and eleven rows.
QSize GridSize(const CVXSocLcSubs& grid) {
  // Frame on both sides; the columns must already be inserted, or the width is the frame alone.
  int width = 2 * grid.frameWidth();
  for (int column = 0; column < grid.columnCount(); ++column) width += grid.columnWidth(column);
  const int height = 2 * grid.frameWidth() + grid.horizontalHeader()->sizeHint().height() +
                     CVXSocSubstitution::kRows * grid.verticalHeader()->defaultSectionSize();
  return {width, height};
}

}  // namespace

CVXSocDlgSubstitution::CVXSocDlgSubstitution(CVXSocPlaybyPlayMediator& mediator, CTavrixPeriod* period,
                                             const TTmID&, CVXSocSegment* selected, QWidget* parent)
    : QDialog(parent),
      m_model(mediator, period, selected),
      m_pVisitorGrid(new CVXSocLcSubs(this)),
      m_pHomeGrid(new CVXSocLcSubs(this)),
      m_pVisitorLabel(new QLabel("Team A", this)),
      m_pHomeLabel(new QLabel("Team B", this)),
      m_pClock(new QLineEdit(this)),
      m_pOK(new QPushButton("OK", this)),
      m_pCancel(new QPushButton("Cancel", this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Substitution");
  m_pVisitorGrid->setObjectName(QString::number(IDC_VISITOR_GRID));
  m_pHomeGrid->setObjectName(QString::number(IDC_HOME_GRID));
  m_pVisitorLabel->setObjectName(QString::number(IDC_VISITOR_LABEL));
  m_pHomeLabel->setObjectName(QString::number(IDC_HOME_LABEL));
  m_pClock->setObjectName(QString::number(IDC_CLOCK));
  // Stays locked until the opened model says whether the clock may be edited.
  m_pClock->setEnabled(false);
  m_pOK->setObjectName("1");
  m_pOK->setDefault(true);
  m_pCancel->setObjectName("2");
  platform::ConnectGuarded(m_pOK, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
  platform::RunGuarded([this] { OnInitDialog(); });
}

void CVXSocDlgSubstitution::OnInitDialog() {
  // The teams, rows, title and clock below are read from the model, so it is opened first.
  m_model.Open();
  const ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  for (auto [grid, label, team] : {std::tuple{m_pVisitorGrid, m_pVisitorLabel, m_model.GetVisitor()},
                                   std::tuple{m_pHomeGrid, m_pHomeLabel, m_model.GetHome()}}) {
    // InitializeTeam empties the grid and builds its columns, so the rows can only follow it.
    grid->InitializeTeam(team, 0);
    grid->SetRows(m_model.GetRows(team));
    label->setText(QString::fromStdString(game.GetTeamShortName(team)));
  }
  setWindowTitle(QString::fromStdString(m_model.GetTitle()));
  m_pClock->setEnabled(m_model.IsClockEnabled());
  m_pClock->setText(QString::fromStdString(m_model.GetClockText()));

  // The controls by geometry, below the banner once it moved them down.
  const QSize grid = GridSize(*m_pVisitorGrid);
  const int gridsTop = kMargin + kLabelHeight;
  m_pVisitorLabel->setGeometry(kMargin, kMargin, grid.width(), kLabelHeight);
  m_pHomeLabel->setGeometry(2 * kMargin + grid.width(), kMargin, grid.width(), kLabelHeight);
  m_pVisitorGrid->setGeometry(kMargin, gridsTop, grid.width(), grid.height());
  m_pHomeGrid->setGeometry(2 * kMargin + grid.width(), gridsTop, grid.width(), grid.height());
  // Two grids with a margin left, between and right; the home grid starts at 2 * kMargin +
  // grid.width(), and both take the visitor grid's size.
  const int width = 3 * kMargin + 2 * grid.width();
  const int bottomRow = gridsTop + grid.height() + kMargin;
  auto* clockLabel = new QLabel("Clock", this);
  clockLabel->setGeometry(kMargin, bottomRow, 40, kButtonHeight);
  m_pClock->setGeometry(kMargin + 40, bottomRow, 60, kButtonHeight);
  m_pOK->setGeometry(width - 2 * (kButtonWidth + kMargin), bottomRow, kButtonWidth, kButtonHeight);
  m_pCancel->setGeometry(width - kButtonWidth - kMargin, bottomRow, kButtonWidth, kButtonHeight);
  resize(width, bottomRow + kButtonHeight + kMargin);

  m_images = {UVXSocDialogBanner::Image()};
  UVXSocDialogBanner::SetUp(m_header, *this, kTitle, kDescription, m_images, m_header.GetHeaderHeight());
  // Comes after the banner set-up, so that the size fixed is the one with the banner in it.
  setFixedSize(size());
  m_pVisitorGrid->setFocus();
}

void CVXSocDlgSubstitution::OnOK() {
  // On false the dialog stays open with the typed rows, so the user can correct them and press OK
  // again.
  if (m_model.Accept(m_pVisitorGrid->GetLineupRows(), m_pHomeGrid->GetLineupRows(), m_pClock->text().toStdString()))
    accept();
}
