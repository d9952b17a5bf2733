/*
 * Lets the user look through the season-to-date import logs and clear them. The constructor fills
 * the list, and selecting a log hands its path to the grid, which does the reading and counting.
 * Clearing removes the file, the grid's contents and the list row together. The season open at
 * construction is remembered, because viewing can change it, and the destructor opens it again.
 */
#include "engine/interchange/ui/DlgVerifyImport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/interchange/ui/DialogControls.h"
#include "engine/interchange/ui/DlgVerifyImportLogs.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/grids/ImportGrid.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Each entry asks the grid to count the log's games afresh.
constexpr int kRefreshLog = 1;

}  // namespace

CTavrixDlgVerifyImport::CTavrixDlgVerifyImport(QWidget* parent)
    : QDialog(parent),
      m_strSeason(GTavrixSeasonDBClient::GetOpenSeasonName()),
      m_pLogs(new QListWidget(this)),
      m_pDone(new CTavrixButtonST(this)),
      m_pGrid(new CTavrixListControlImport(this)) {
  setObjectName("5075");
  setWindowTitle("Season To Date Import Log Verification");
  const UDialogUnits units(*this);
  setFixedSize(units.Size(402, 271));
  NamedText(this, "Select the Log File", "Select the Log File", units.Rect(5, 1, 139, 9), Qt::AlignHCenter);
  m_pLogs->setObjectName("LogList");
  m_pLogs->setSortingEnabled(true);
  m_pLogs->setGeometry(units.Rect(5, 15, 139, 31));
  m_pClear = NamedButton(this, "&Clear Log File", units.Rect(159, 15, 80, 14));
  m_pView = NamedButton(this, "&View/Update Log File", units.Rect(159, 32, 80, 14));
  m_pDone->setText("&Done");
  m_pDone->setObjectName("Done");
  m_pDone->setDefault(true);
  m_pDone->setGeometry(units.Rect(320, 15, 75, 30));
  m_pDone->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowBack));
  m_pDone->setToolTip("Close this dialog");
  // The button face's colour, a shade lighter, under the pointer.
  const QColor face = palette().color(QPalette::Button);
  // Packed with red in the lowest byte and blue in the third. Adding 0x111111 raises the channels
  // by 17: a grey of 200, 0xC8C8C8, becomes 0xD9D9D9, which is 217.
  const uint32_t faceColour = static_cast<uint32_t>(face.red() | face.green() << 8 | face.blue() << 16);
  m_pDone->SetColor(CTavrixButtonST::BTNST_COLOR_BK_IN, faceColour + 0x111111);
  m_pGrid->setObjectName("LogGrid");
  m_pGrid->setGeometry(units.Rect(5, 55, 390, 210));
  NamedButton(this, "OK", units.Rect(0, 40, 50, 15))->hide();

  platform::RunGuarded([this] {
    for (const std::string& name : ListImportLogs(ImportLogFolder())) {
      auto* item = new QListWidgetItem(QString::fromStdString(name), m_pLogs);
      item->setData(Qt::UserRole, kRefreshLog);
    }
  });
  // Starts with no current log, which matches the two disabled buttons below.
  m_pLogs->setCurrentRow(-1);
  m_pClear->setEnabled(false);
  m_pView->setEnabled(false);

  // Connected only after the list is filled and its current row reset, so that building the dialog
  // cannot open a log and with it another season.
  platform::ConnectGuarded(m_pLogs, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeList(); });
  platform::ConnectGuarded(m_pView, &QPushButton::clicked, this, [this] { OnBtnViewUpdate(); });
  platform::ConnectGuarded(m_pClear, &QPushButton::clicked, this, [this] { OnBtnClear(); });
  connect(m_pDone, &QPushButton::clicked, this, [this] { done(Accepted); });
}

CTavrixDlgVerifyImport::~CTavrixDlgVerifyImport() {
  // An empty name means no season was open when the dialog was made, so there is none to go back
  // to.
  if (m_strSeason.empty()) return;
  platform::RunGuarded(
      [this] { GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath()); });
}

int CTavrixDlgVerifyImport::DoModal() { return platform::RunModalDialog(*this); }

// Built from the selected row's text, so it is empty without a selection and must be read before
// that row is deleted.
std::string CTavrixDlgVerifyImport::SelectedLogPath() const {
  const QList<QListWidgetItem*> selected = m_pLogs->selectedItems();
  return selected.isEmpty() ? std::string() : (ImportLogFolder() / selected.front()->text().toStdString()).string();
}

// View is enabled before the log is shown, because OnBtnViewUpdate disables it again once the grid
// is filled. The reverse order would leave it enabled for a log already on screen.
void CTavrixDlgVerifyImport::OnSelchangeList() {
  const bool chosen = !m_pLogs->selectedItems().isEmpty();
  m_pClear->setEnabled(chosen);
  m_pView->setEnabled(chosen);
  if (chosen) OnBtnViewUpdate();
}

void CTavrixDlgVerifyImport::OnBtnViewUpdate() {
  const QList<QListWidgetItem*> selected = m_pLogs->selectedItems();
  if (selected.isEmpty()) return;
  // The number stored with the row tells the grid whether to count the games afresh.
  m_pGrid->Initialize(SelectedLogPath(), selected.front()->data(Qt::UserRole).toInt());
  m_pGrid->resizeColumnsToContents();
  m_pView->setEnabled(false);
}

void CTavrixDlgVerifyImport::OnBtnClear() {
  const QList<QListWidgetItem*> selected = m_pLogs->selectedItems();
  if (selected.isEmpty()) return;
  // Deleted without a question but with undo allowed. This comes before the row goes, as the path
  // is taken from the selection.
  CTavrixFileManager().QelDeleteFile(SelectedLogPath(),
                                     CTavrixFileManager::FOF_NOCONFIRMATION | CTavrixFileManager::FOF_ALLOWUNDO);
  m_pGrid->DeleteAllItems();
  m_pGrid->DeleteAllColumns();
  {
    // Deleting the selected row can make Qt select a neighbour. With the list's signals blocked,
    // that does not run OnSelchangeList, which would open the neighbour's log.
    const QSignalBlocker quiet(m_pLogs);
    delete selected.front();
  }
  // Since the blocked signal could not update the buttons, they are set here from whatever is
  // selected now.
  const bool chosen = !m_pLogs->selectedItems().isEmpty();
  m_pClear->setEnabled(chosen);
  m_pView->setEnabled(chosen);
}
