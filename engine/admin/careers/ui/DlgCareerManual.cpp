/*
 * Shows the career statistics grid for one team and keeps it fitted to the window. Run creates the
 * dialog, sets the team and shows it modally; the first show event then fills the grid, so
 * SetTeamId has to come before the window is shown.
 */
#include "engine/admin/careers/ui/DlgCareerManual.h"

#include <QPushButton>
#include <QResizeEvent>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/shell/career/StatisticsListCareer.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The height the window adds to its own client height beside the main window.
constexpr int kExtraHeight = 40;

}  // namespace

CTavrixDlgCareerManual::CTavrixDlgCareerManual(QWidget* parent)
    : QDialog(parent),
      m_pDone(Named(new QPushButton("Done", this), kDone)),
      m_pList(Named(new CTavrixStatisticsListCareer(this), kCareerList)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Career Stats");
  setSizeGripEnabled(true);
  for (const auto& [id, text] : {std::pair{1, "OK"}, std::pair{2, "Cancel"}}) {
    auto* hidden = Named(new QPushButton(text, this), id);
    hidden->setAutoDefault(false);
    hidden->hide();
  }
  // Return must not press Done while values are being typed.
  m_pDone->setAutoDefault(false);
  m_pList->setGeometry(10, 10, 604, 372);
  m_pDone->resize(90, 28);
  resize(624, 450);
  connect(m_pDone, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

CTavrixDlgCareerManual::~CTavrixDlgCareerManual() = default;

// The grid is filled on the first show, not in the constructor, because the team id is not known
// until SetTeamId. Later shows keep the contents.
void CTavrixDlgCareerManual::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!m_bInitialized) platform::RunGuarded([&] { OnInitDialog(); });
}

void CTavrixDlgCareerManual::OnInitDialog() {
  // Set before the work starts, so a fill that fails is not tried again on the next show.
  m_bInitialized = true;
  m_pList->SetStatsTable("SEASON_TOTALS");
  GetColumnArray();
  m_pList->UpdateStatsList();
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // The main window is reached through an interface and may not be a widget; without one the
  // dialog keeps its place and size.
  if (auto* main = app ? dynamic_cast<QWidget*>(app->GetMainWnd()) : nullptr) {
    move(0, 0);
    resize(main->width(), height() + kExtraHeight);
    update();
  }
}

// With no application the grid is initialised with an empty column array.
void CTavrixDlgCareerManual::GetColumnArray() {
  CTavrixColumnArray columns;
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->GetCareerColumnArray(columns);
  m_pList->InitializeList(TTmID(m_ulTeamId), 0, &columns, 1);
}

// Leaves margins around the grid and puts Done at the bottom right. At 700 by 400 with a 90 by 28
// button, the grid becomes 680 by 332 and ends at y = 342, and Done sits at (590, 352).
void CTavrixDlgCareerManual::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int width = event->size().width();
  const int height = event->size().height();
  const QSize done = m_pDone->size();
  m_pList->resize(width - 20, height - done.height() - 40);
  m_pDone->move(width - 20 - done.width(), height - 20 - done.height());
}

// Returns only when the window has ended. The season name is not used: the grid works on the
// season that is open.
void CTavrixDlgCareerManual::Run(const std::string&, uint32_t team) {
  CTavrixDlgCareerManual dialog;
  dialog.SetTeamId(team);
  platform::RunModalDialog(dialog);
}
