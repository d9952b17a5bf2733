/*
 * Builds a row of five icon buttons from one table and turns their clicks into calls on the
 * printouts dialog's collections. The constructor walks kButtons to place, draw and connect each
 * button; every click then ends in OnCommand with the id from the table, which code can also call
 * directly. The collections are held by reference, so they must outlive the clicks on this widget.
 * Deleting is the one command that is checked and confirmed here before it is passed on.
 */
#include "engine/ui/buttons/StaticButtonSet.h"

#include <QPainter>
#include <QPixmap>

#include "engine/ui/buttons/PrintOutsCollections.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// One button's command id, the number SetImage draws its picture by, and its tip.
struct ButtonInfo {
  int id;
  int image;
  const char* tip;
};

// Right to left, as the buttons are laid.
constexpr ButtonInfo kButtons[] = {
    {CXQelStaticButtonSet::kNext, 4, "Select Next Set of Reports"},
    {CXQelStaticButtonSet::kPrevious, 3, "Select Previous Set of Reports"},
    {CXQelStaticButtonSet::kDelete, 2, "Delete Current Set of Reports"},
    {CXQelStaticButtonSet::kSave, 1, "Save Current Set of Reports"},
    {CXQelStaticButtonSet::kAdd, 0, "Add New Set of Reports"},
};

// kStep is the distance between the left edges of neighbours; the buttons are one pixel narrower,
// which leaves a gap between them.
constexpr int kImageWidth = 14, kImageHeight = 12, kStep = 25;

// The set's images: a plus, a disk, a cross, a left and a right arrow.
QIcon SetImage(int image) {
  QPixmap pixmap(kImageWidth, kImageHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0, 0, 128);
  switch (image) {
    case 0:
      painter.fillRect(6, 1, 2, 10, ink);
      painter.fillRect(2, 5, 10, 2, ink);
      break;
    case 1:
      painter.fillRect(1, 0, 12, 12, ink);
      painter.fillRect(3, 1, 8, 4, Qt::white);
      painter.fillRect(4, 8, 6, 4, QColor(192, 192, 192));
      break;
    case 2:
      painter.setPen(QPen(QColor(192, 0, 0), 2));
      painter.drawLine(2, 1, 11, 10);
      painter.drawLine(11, 1, 2, 10);
      break;
    default: {
      // Image 3 points left and any other number that gets here points right. The left arrow has
      // its tip at x 3 and its base at x 10; the right one is its mirror image.
      const bool left = image == 3;
      QPolygon arrow;
      arrow << QPoint(left ? 3 : 10, 6) << QPoint(left ? 10 : 3, 1) << QPoint(left ? 10 : 3, 11);
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      painter.drawPolygon(arrow);
    }
  }
  return QIcon(pixmap);
}

}  // namespace

// Fills m_buttons in the table's order, so m_buttons[i] belongs to kButtons[i]. GetButton relies
// on that, and the table needs an entry for each place in the array. The buttons are children of
// this widget, which deletes them.
CXQelStaticButtonSet::CXQelStaticButtonSet(ITavrixPrintOutsCollections& collections, QWidget* parent, const QRect& area)
    : QWidget(parent), m_collections(collections) {
  setGeometry(area);
  // The first button ends against the right edge. In an area of 130 x 24 it lies at x 105, 24 wide
  // and 22 high, and the next ones at 80, 55, 30 and 5.
  QRect place(width() - kStep, 1, kStep - 1, height() - 2);
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    auto* button = new CXQelFlatButton(this);
    // The id as object name lets a button be found with findChild.
    button->setObjectName(QString::number(kButtons[i].id));
    button->setGeometry(place);
    button->SetIcon(SetImage(kButtons[i].image), QSize(kImageWidth, kImageHeight));
    button->setToolTip(kButtons[i].tip);
    // The lambda runs long after the loop has ended, so it captures the id by value.
    const int id = kButtons[i].id;
    platform::ConnectGuarded(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    m_buttons[i] = button;
    place.translate(-kStep, 0);
  }
}

CXQelFlatButton* CXQelStaticButtonSet::GetButton(int id) const {
  for (size_t i = 0; i < m_buttons.size(); ++i)
    if (kButtons[i].id == id) return m_buttons[i];
  return nullptr;
}

// An id outside the five commands does nothing.
void CXQelStaticButtonSet::OnCommand(int id) {
  switch (id) {
    case kAdd:
      m_collections.AddNewCollection();
      break;
    case kSave:
      m_collections.SaveSelectedCollection(1, 0);
      break;
    case kPrevious:
      m_collections.SelectPreviousCollection();
      break;
    case kNext:
      m_collections.SelectNextCollection();
      break;
    case kDelete:
      // Without a selection there is nothing to confirm, so the user gets a message in place of
      // the question.
      if (m_collections.GetCollectionSelected().empty()) {
        platform::ShowMessage("No collection of reports currently selected.\nDelete Failed!!!");
      } else if (platform::ShowMessage("Please Verify.\nDo you want to DELETE the current collection of reports?", {},
                                       platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
                 platform::IDYES) {
        // Only an explicit Yes gets here. No is the default button of the question, so a hasty
        // Enter keeps the collection.
        m_collections.DeleteSelectedCollection();
      }
      break;
  }
}
