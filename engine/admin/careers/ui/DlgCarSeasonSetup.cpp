/*
 * Builds the fixed-size window in which seasons get a print name and order for the career reports.
 * The grid works directly on the dialog's m_store, so there is nothing to save on closing. The
 * header's accept and reject do nothing, which leaves the Close button's call to done as the way
 * out.
 */
#include "engine/admin/careers/ui/DlgCarSeasonSetup.h"

#include <QPushButton>

#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/grids/CareerSeasonGrid.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 78;
constexpr int kPrintNameColumn = 2;
constexpr int kPrintNameWidth = 190;

}  // namespace

// The header declares m_store ahead of m_pGrid, so the store is already constructed when the grid
// receives it.
CTavrixDlgCarSeasonSetup::CTavrixDlgCarSeasonSetup(QWidget* parent)
    : QDialog(parent),
      m_pGrid(Named(new CTavrixListCareerSeasonId(m_store, this), kSeasonGrid)),
      m_pClose(MakeAdminButton(this, kClose, "Close", -1, "")) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Set Up Seasons included in Career Reports");
  resize(600, 360);
  for (const auto& [id, text] : {std::pair{1, "OK"}, std::pair{2, "Cancel"}}) {
    auto* hidden = Named(new QPushButton(text, this), id);
    // Without this a QPushButton in a dialog is auto-default and could be pressed by Return.
    hidden->setAutoDefault(false);
    hidden->hide();
  }
  m_pGrid->setGeometry(10, 10, 580, 300);
  m_pClose->setGeometry(490, 320, 100, 30);
  m_pClose->setToolTip({});

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(
      m_banner, *this, "Career Season Configuration",
      "Assign a short Print Name for use on the career reports (i.e. '2005' or '04-05').  Use the ORDER column to help "
      "set the order that the seasons will be displayed in the reports.  Normally, the order can simply be the year.  "
      "If you do not want to include a season in the career reports, set the ORDER to be 0.",
      m_images, kBannerHeight);
  // The size is frozen only after the banner is set up, so that whatever size the dialog has by
  // then is kept.
  setFixedSize(size());

  // Calls done directly, since accept is overridden to do nothing.
  connect(m_pClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  platform::RunGuarded([&] { m_pGrid->Initialize(); });
  // The print name's heading is shown whole.
  m_pGrid->setColumnWidth(kPrintNameColumn, kPrintNameWidth);
}
