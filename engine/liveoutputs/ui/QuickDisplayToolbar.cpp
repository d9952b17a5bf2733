/*
 * Keeps one toolbar action per item that m_ctrl supplies, each with an icon drawn from the item's
 * name. A reload reads the items, removes the old actions and adds new ones in item order. An
 * action's place in m_buttons gives its command, and a press hands that command back to m_ctrl.
 * The first action is made once and outlives reloads.
 */
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"

#include <QAction>
#include <QBitmap>
#include <QPainter>

#include "platform/ui/qt/SlotGuard.h"

namespace {

const QColor kMagenta(255, 0, 255);

// The image with magenta as its transparent colour.
QIcon TransparentIcon(const QPixmap& image) {
  QPixmap masked = image;
  // MaskInColor makes exactly the magenta pixels transparent; setMask changes the copy and leaves
  // the caller's pixmap alone.
  masked.setMask(image.createMaskFromColor(kMagenta, Qt::MaskInColor));
  return QIcon(masked);
}

}  // namespace

CTavrixQuickDisplayToolbar::CTavrixQuickDisplayToolbar(QWidget* parent) : QToolBar("Quick Display", parent) {
  setObjectName(QString::number(kToolbarId));
  setIconSize(QSize(kImageWidth, kImageHeight));
  m_pFirst = addAction(TransparentIcon(ButtonImage({})), "Quick Display");
  m_pFirst->setObjectName(QString::number(CTavrixQuickDisplayToolbarCtrl::kFirstCommand));
  m_pFirst->setData(CTavrixQuickDisplayToolbarCtrl::kFirstCommand);
}

QPixmap CTavrixQuickDisplayToolbar::ButtonImage(const std::string& name) {
  QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32);
  image.fill(kMagenta);
  QPainter painter(&image);
  QFont font("Times New Roman");
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::Serif);
  // Plain black pixels: blended edges would take on the transparent magenta.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // A name too long for the image is cut off at its edge.
  painter.setClipRect(image.rect());
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(name));
  // The painter must let go of the image before it is converted.
  painter.end();
  return QPixmap::fromImage(image);
}

void CTavrixQuickDisplayToolbar::LoadQuickDisplayButtons() {
  m_ctrl.LoadItems();
  ClearButtonsFromToolbar();
  const std::vector<CTavrixQuickDisplayItem> buttons = m_ctrl.GetItems();
  for (const CTavrixQuickDisplayItem& item : buttons) AddQuickDisplayButton(item);
  // With buttons the first one shows greyed.
  m_pFirst->setEnabled(buttons.empty());
  update();
}

void CTavrixQuickDisplayToolbar::ClearButtonsFromToolbar() {
  while (!m_buttons.empty()) {
    // The action leaves the toolbar before it is deleted, and its pointer leaves m_buttons right
    // after, so no dangling entry stays.
    removeAction(m_buttons.back());
    delete m_buttons.back();
    m_buttons.pop_back();
  }
}

void CTavrixQuickDisplayToolbar::AddQuickDisplayButton(const CTavrixQuickDisplayItem& item) {
  // Taken before the push_back below: with two buttons present, the next gets command 3.
  const uint32_t command = static_cast<uint32_t>(m_buttons.size() + 1);
  QAction* button = addAction(TransparentIcon(ButtonImage(item.GetName())), QString::fromStdString(item.GetName()));
  button->setObjectName(QString::number(command));
  button->setData(command);
  button->setEnabled(true);
  m_buttons.push_back(button);
  // The command is captured by value because the local is gone when the button is pressed.
  platform::ConnectGuarded(button, &QAction::triggered, this, [this, command] { SendQuickDisplayMessage(command); });
}

void CTavrixQuickDisplayToolbar::SendQuickDisplayMessage(uint32_t command) { m_ctrl.SendQuickDisplayMessage(command); }
