/*
 * Asks whether an imported game becomes a new competition or overwrites one of its possible
 * duplicates. The caller hands over the records with SetCompetitions, then DoModal fills the
 * controls and blocks until a button handler has stored its answer in m_ulResult and closed the
 * window. Both handlers close through QDialog::done, because accept and reject are overridden to
 * do nothing.
 */
#include "engine/interchange/ui/DlgImportInto.h"

#include <QLabel>
#include <QPushButton>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/interchange/ui/DialogControls.h"
#include "engine/interchange/ui/DlgImportIntoInfo.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 122;

}  // namespace

CTavrixDlgImportInto::CTavrixDlgImportInto(QWidget* parent)
    : QDialog(parent), m_pList(new CTavrixLBCompetition(this)), m_pInfo(new QLabel("Competition Info", this)) {
  setObjectName("5131");
  setWindowTitle("Import Into");
  const UDialogUnits units(*this);
  resize(units.Size(317, 135));
  QPushButton* fresh = NamedButton(this, "Import New Competition", units.Rect(205, 106, 105, 14));
  QPushButton* existing = NamedButton(this, "Import Into Existing", units.Rect(205, 75, 105, 14));
  m_pList->setObjectName("ImportIntoList");
  m_pList->setGeometry(units.Rect(10, 10, 180, 110));
  for (const char* hidden : {"OK", "Cancel"}) NamedButton(this, hidden, units.Rect(60, 115, 19, 14))->hide();
  m_pInfo->setObjectName("Competition Info");
  m_pInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pInfo->setGeometry(units.Rect(195, 10, 120, 50));
  // Wide enough for the text in any font.
  NamedText(this, "Right Click on items to see more information", "Right Click on items to see more information",
            units.Rect(10, 121, 180, 8), Qt::AlignLeft);

  connect(fresh, &QPushButton::clicked, this, [this] { OnBtnNew(); });
  platform::ConnectGuarded(existing, &QPushButton::clicked, this, [this] { OnBtnExisting(); });
}

void CTavrixDlgImportInto::SetCompetitions(const CTavrixDBCompRec& imported,
                                           const std::vector<CTavrixDBCompRec>& candidates) {
  m_imported = imported;
  m_candidates = candidates;
}

// The return value says nothing about the choice: it is IDOK whichever button was pressed, so
// callers read GetResultAddNewImportInto afterwards.
int CTavrixDlgImportInto::DoModal() {
  platform::RunGuarded([this] { OnInitDialog(); });
  platform::RunModalDialog(*this);
  return platform::IDOK;
}

void CTavrixDlgImportInto::OnInitDialog() {
  m_pList->ListCompetitions(m_candidates);
  m_pInfo->setText(QString::fromStdString("Imported Competition Info:\n" + FormatCompInfoString(m_imported)));
  // The image list doubles as the mark that the banner is built. A second DoModal refreshes the
  // list and the particulars above but must not set the banner up again.
  if (!m_images.isEmpty()) return;
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(
      m_banner, *this, "Import found Possible Duplicate",
      "The file being imported might already exist.  The list below shows all competitions that could be "
      "duplicates.  If you wish to import the file as a New Competition then click [Import New Competition] "
      "button.  If you wish to import the file into one of the existing competitions then select the appropriate "
      "one from the list and click [Import Into Existing].  Note Import Into can not be undone, the existing stats "
      "will be overwritten.",
      m_images, kBannerHeight);
  // Fixed only after the banner is set up, so that the size the dialog has by then is the one
  // kept.
  setFixedSize(size());
}

void CTavrixDlgImportInto::OnBtnNew() {
  m_ulResult = 0;
  QDialog::done(platform::IDOK);
}

void CTavrixDlgImportInto::OnBtnExisting() {
  const QList<QListWidgetItem*> selected = m_pList->selectedItems();
  // Without a selection the dialog stays open, since a result of 0 would be read as a new
  // competition.
  if (selected.isEmpty()) {
    platform::ShowMessage("You must select the competition to Import Into when choosing this option.");
    return;
  }
  const uint32_t chosen = selected.front()->data(Qt::UserRole).toUInt();
  // The open competition is refused as a target. With competition 7 open, choosing row 7 shows the
  // message and leaves the dialog up, while choosing row 9 stores 9 and closes it.
  if (chosen != 0 && chosen == GTavrixActiveCompClient::GetOpenCompIDValue()) {
    platform::ShowMessage(
        "You have selected a competition that is currently open.  Please select a competition that is not open or "
        "choose Import New.");
    return;
  }
  m_ulResult = chosen;
  QDialog::done(platform::IDOK);
}
