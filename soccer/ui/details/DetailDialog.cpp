/*
 * Runs a modal editor for detail rows, with captions, ids and sizes taken from a form description
 * and the data from a rows object that the dialog owns. The constructor makes the grid and
 * buttons, connects them, then has OnInitDialog fill the grid and lay everything out. Add and
 * Delete work on the grid, and OK has it save its rows before the dialog closes.
 */
#include "soccer/ui/details/DetailDialog.h"

#include <QScrollBar>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"
#include "engine/ui/buttons/ButtonST.h"
#include "soccer/ui/details/DetailGrid.h"
#include "soccer/ui/details/DetailIcons.h"
#include "soccer/ui/dialogs/SocDialogBanner.h"

namespace {

// Dialog units of the templates' 8-point font in pixels.
constexpr double kUnitX = 1.5;
// Products are cut to whole pixels: 101 units high give 164, not 164.125.
constexpr double kUnitY = 1.625;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;

}  // namespace

// The grid is built on *m_pRows, so m_pRows must stay declared before m_pGrid in the class;
// members are initialized in declaration order.
CVXSocDetailDialog::CVXSocDetailDialog(const SDetailDialogForm& form, std::unique_ptr<CVXSocDetailRows> rows,
                                       QWidget* parent)
    : QDialog(parent), m_form(form), m_pRows(std::move(rows)), m_pGrid(new CVXSocDetailGrid(*m_pRows, this)) {
  setObjectName(QString::number(form.m_nTemplate));
  setWindowTitle(form.m_szCaption);
  m_pGrid->setObjectName(QString::number(form.m_nGridId));
  m_pAdd = AddButton(form.m_nAddId, form.m_szAdd, form.m_szAddTip, detail_icons::kIconAdd);
  m_pDelete = AddButton(form.m_nDeleteId, form.m_szDelete, form.m_szDeleteTip, detail_icons::kIconDelete);
  m_pOK = AddButton(form.m_nOKId, "OK", form.m_szOKTip,
                    form.m_bOKIcon ? detail_icons::kIconOK : detail_icons::kNoIcon);
  m_pOK->setDefault(true);
  // An id of 0 means a form without Cancel, so later code tests m_pCancel first.
  if (form.m_nCancelId)
    m_pCancel = AddButton(form.m_nCancelId, "Cancel", form.m_szCancelTip, detail_icons::kIconCancel);
  platform::ConnectGuarded(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
  platform::ConnectGuarded(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
  platform::ConnectGuarded(m_pOK, &QPushButton::clicked, this, [this] { OnOK(); });
  if (m_pCancel) connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it places and enables the buttons made above.
  platform::RunGuarded([this] { OnInitDialog(); });
}

CVXSocDetailDialog::~CVXSocDetailDialog() = default;

CTavrixButtonST* CVXSocDetailDialog::AddButton(int id, const char* text, const char* tip, int icon) {
  auto* button = new CTavrixButtonST(this);
  button->setIcon(detail_icons::Icon(icon));
  button->setIconSize(QSize(detail_icons::kIconSize, detail_icons::kIconSize));
  button->setObjectName(QString::number(id));
  button->setText(text);
  button->setToolTip(tip);
  button->SetFlat(false);
  // Keeps Enter on the default OK button even when another button has the focus.
  button->setAutoDefault(false);
  return button;
}

void CVXSocDetailDialog::OnInitDialog() {
  m_pGrid->Initialize();
  m_pAdd->setEnabled(m_pRows->IsEditable());
  m_pDelete->setEnabled(m_pRows->IsEditable());

  // The controls by geometry in the template's size, grown to show every
  // column; the banner then moves them down.
  const int gridWidth =
      m_pGrid->GetColumnsWidth() + 2 * m_pGrid->frameWidth() + m_pGrid->verticalScrollBar()->sizeHint().width();
  // The wider need wins: 300 units give 450 pixels, but a grid of 500 makes the dialog 520.
  const int width = std::max(static_cast<int>(m_form.m_nWidth * kUnitX), gridWidth + 2 * kMargin);
  const int height = static_cast<int>(m_form.m_nHeight * kUnitY);
  const int buttonsTop = height - kMargin - kButtonHeight;
  m_pGrid->setGeometry(kMargin, kMargin, width - 2 * kMargin, buttonsTop - 2 * kMargin);
  m_pAdd->setGeometry(kMargin, buttonsTop, kButtonWidth, kButtonHeight);
  m_pDelete->setGeometry(2 * kMargin + kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
  int right = width - kMargin;
  // Placed from the right edge inwards: at width 450, Cancel starts at 350 and OK at 250. Without
  // Cancel, OK takes the corner.
  for (CTavrixButtonST* button : {m_pCancel, m_pOK}) {
    if (!button) continue;
    right -= kButtonWidth;
    button->setGeometry(right, buttonsTop, kButtonWidth, kButtonHeight);
    right -= kMargin;
  }
  resize(width, height);

  m_images = {UVXSocDialogBanner::Image()};
  UVXSocDialogBanner::SetUp(m_header, *this, m_form.m_szTitle, m_form.m_szDescription, m_images,
                            m_header.GetHeaderHeight());
  // Fixed only now, since the banner needs room of its own.
  setFixedSize(size());
  m_pGrid->setFocus();
}

void CVXSocDetailDialog::OnAdd() { m_pGrid->AddRow(); }

void CVXSocDetailDialog::OnDelete() {
  const int row = m_pGrid->GetSelectedRow();
  if (row < 0) {
    platform::ShowMessage(kSelectFirst);
    return;
  }
  // A form without a question deletes at once; otherwise any answer but Yes keeps the row.
  if (m_form.m_szDeleteQuestion &&
      platform::ShowMessage(m_form.m_szDeleteQuestion, {}, platform::MB_YESNO | platform::MB_ICONQUESTION) !=
          platform::IDYES)
    return;
  m_pGrid->DeleteRow(row);
}

// Saving comes first, so an accepted result means SaveRows has returned.
void CVXSocDetailDialog::OnOK() {
  m_pGrid->SaveRows();
  accept();
}
