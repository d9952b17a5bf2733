/*
 * Builds the Quick Display window: two player lists, four entry fields, the item grid and a status
 * line, with a banner set up once they are in place. Signals are passed on to m_ctrl, which fills
 * the controls and does the work. The controls must be named and connected before the controller's
 * OnInitDialog runs at the end of the constructor.
 */
#include "engine/liveoutputs/ui/DlgQuickDisplay.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

#include "engine/liveoutputs/ui/ListCtrlQuickDisplay.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

using Ctrl = CTavrixQuickDisplayCtrl;

constexpr int kBannerHeight = 70;
// Used for the grid's rows and for its total height, so the two stay in step.
constexpr int kRowHeight = 22;

// With id 0 the label gets no name, which suits fixed captions. Labels whose text or state the
// controller handles need an id.
QLabel* Text(QWidget* parent, const char* text, int x, int y, int width, int id = 0) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 22);
  if (id) Named(label, id);
  return label;
}

CTavrixButtonST* Button(QWidget* parent, int id, const char* text, int x, int y, int width) {
  auto* button = Named(new CTavrixButtonST(parent), id);
  button->setText(text);
  button->setGeometry(x, y, width, 28);
  button->SetFlat(false);
  return button;
}

}  // namespace

CTavrixDlgQuickDisplay::CTavrixDlgQuickDisplay(QWidget* parent)
    : QDialog(parent), m_pGrid(Named(new CTavrixListCtrlQuickDisplay(this), Ctrl::kGrid)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Quick Display");
  resize(626, 424);
  Text(this, "Visitor (V):", 10, 4, 80);
  Text(this, "", 90, 4, 120, Ctrl::kVisitorLabel);
  Named(new QListWidget(this), Ctrl::kVisitorList)->setGeometry(10, 28, 196, 112);
  Text(this, "Home (H):", 216, 4, 80);
  Text(this, "", 296, 4, 120, Ctrl::kHomeLabel);
  Named(new QListWidget(this), Ctrl::kHomeList)->setGeometry(216, 28, 196, 112);
  const std::pair<int, int> fields[] = {{Ctrl::kTeamLabel, Ctrl::kTeamEdit},
                                        {Ctrl::kNumberLabel, Ctrl::kNumberEdit},
                                        {Ctrl::kLastNameLabel, Ctrl::kLastNameEdit},
                                        {Ctrl::kMessageLabel, Ctrl::kMessageEdit}};
  // Parallel to the fields above: caption i belongs to pair i, so both lists must keep the same
  // order and length.
  const char* const captions[] = {"Teamname:", "Num:", "(Lastname):", "Message:"};
  // The rows start at 4, 30, 56 and 82. The last one ends at 104, just above the Accept button at
  // 110.
  for (int i = 0; i < 4; ++i) {
    QLabel* label = Text(this, captions[i], 422, 4 + 26 * i, 84, fields[i].first);
    if (i == 0) label->setAlignment(Qt::AlignCenter);
    Named(new QLineEdit(this), fields[i].second)->setGeometry(508, 4 + 26 * i, 108, 22);
  }
  CTavrixButtonST* accept = Button(this, Ctrl::kAccept, "&Accept", 422, 110, 194);
  // Enter therefore presses Accept, while the dialog's own accept does nothing and leaves the
  // window open.
  accept->setDefault(true);
  m_pGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // Nine rows of 22 plus 30 give a height of 228, so the grid ends at 376, above the buttons at
  // 388.
  m_pGrid->setGeometry(10, 148, 606, 9 * kRowHeight + 30);
  Button(this, Ctrl::kRequestConfig, "&Request Config", 10, 388, 130);
  Text(this, "", 150, 391, 356, Ctrl::kStatus);
  // Present under the id IDOK but hidden and disabled, so the user cannot press it. Its geometry
  // has no effect.
  CTavrixButtonST* done = Button(this, platform::IDOK, "Done", 0, 0, 10);
  done->hide();
  done->setEnabled(false);
  CTavrixButtonST* close = Button(this, platform::IDCANCEL, "Close", 516, 388, 100);
  close->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
  close->setToolTip("Close dialog and go back to main application.");

  // The list has to hold the image before SetUp is given it.
  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(m_banner, *this, "Quick Display Control",
                             "Control sequences on Corvalen message centers with this dialog.  Configure each cell "
                             "with the appropriate sequence information.  Then click the cell to start the sequence.",
                             m_images, kBannerHeight);
  // Fixes the size only after the banner is set up, so a change of size made there is kept.
  setFixedSize(size());

  platform::ConnectGuarded(accept, &QPushButton::clicked, this, [this] { m_ctrl.OnAccept(); });
  platform::ConnectGuarded(close, &QPushButton::clicked, this, [this] { reject(); });
  platform::ConnectGuarded(findChild<QPushButton*>(QString::number(Ctrl::kRequestConfig)), &QPushButton::clicked,
                           this, [this] { m_ctrl.RequestConfig(m_pGrid->GetCtrl()); });
  // Both lists share one handler and pass their id to tell it where the selection changed. The
  // signal also fires when code changes the selection, not only on a click.
  for (int list : {Ctrl::kHomeList, Ctrl::kVisitorList})
    platform::ConnectGuarded(findChild<QListWidget*>(QString::number(list)), &QListWidget::itemSelectionChanged, this,
                             [this, list] { m_ctrl.OnSelectPlayer(list); });
  m_pGrid->setFocus();
  // Hands over the same grid control that the Request Config button passes later.
  platform::RunGuarded([this] { m_ctrl.OnInitDialog(&m_pGrid->GetCtrl()); });
}
