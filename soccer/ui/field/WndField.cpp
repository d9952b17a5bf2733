/*
 * Paints the soccer field through a back buffer and turns mouse presses into shots for the entry
 * bar. A normal paint draws the field into the buffer and copies it to the window; ShowBuffer
 * forces a paint that only copies, so that a shot just drawn over the buffer is seen at once, and
 * then queues a normal one. A click places the shot, shows it, lets the bar open its menu and last
 * reloads the shots, in that order. Until Create has made the buffer, paints and resizes do
 * nothing to it.
 */
#include "soccer/ui/field/WndField.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstdlib>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/qt/QtBitmap.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The mouse keys as the bar reads them.
enum : int { kMouseLeft = 1, kMouseRight = 2, kMouseShift = 4, kMouseControl = 8 };

// The flags add up: a left press with Shift held gives 1 + 4 = 5.
int MouseFlags(const QMouseEvent& event) {
  int flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= kMouseLeft;
  if (event.buttons() & Qt::RightButton) flags |= kMouseRight;
  if (event.modifiers() & Qt::ShiftModifier) flags |= kMouseShift;
  if (event.modifiers() & Qt::ControlModifier) flags |= kMouseControl;
  return flags;
}

platform::CBitmap NewBuffer(int width, int height) {
  return platform::CBitmap(width, height, platform::CBitmap::ePixelFormat::kRgb24);
}

}  // namespace

CVXSocWndField::CVXSocWndField(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::number(kControlId));
  // The paint covers every pixel: nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

CVXSocWndField::~CVXSocWndField() = default;

bool CVXSocWndField::Create(QWidget* parent, const QRect& rect) {
  setParent(parent);
  setGeometry(rect);
  hide();
  m_buffer = NewBuffer(rect.width(), rect.height());
  return !m_buffer.IsNull();
}

void CVXSocWndField::SetEntryBar(IVXSocFieldEntryBar* bar) {
  m_pBar = bar;
  m_field.SetEntryBar(bar);
}

void CVXSocWndField::RefreshShots() {
  m_field.LoadOpenPeriodShots();
  update();
}

void CVXSocWndField::DrawShot(const CVXSocShot& shot) {
  {
    // The inner scope ends the drawing on the buffer before ShowBuffer copies from it.
    platform::CGraphics graphics(m_buffer);
    m_field.DrawShot(graphics, shot);
  }
  ShowBuffer();
}

void CVXSocWndField::ShowBuffer() {
  // repaint() paints before it returns, so the flag covers that one paint; update() merely queues
  // the next, which finds the flag off and draws the field in full.
  m_bCopyOnly = true;
  repaint();
  m_bCopyOnly = false;
  update();
}

void CVXSocWndField::paintEvent(QPaintEvent*) {
  if (m_buffer.IsNull()) return;
  platform::RunGuarded([this] {
    if (!m_bCopyOnly) {
      platform::CGraphics graphics(m_buffer);
      m_field.Draw(graphics, {0, 0, width(), height()});
    }
    QPainter(this).drawImage(0, 0, platform::QtImage(m_buffer));
  });
}

void CVXSocWndField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_buffer.IsNull()) return;
  const int width = event->size().width();
  const int height = event->size().height();
  const int bufferWidth = m_buffer.GetWidth();
  const int bufferHeight = m_buffer.GetHeight();
  // The buffer is kept while the window fits in it and is at most 50 smaller each way. A new one
  // is exactly 50 larger, so the window can then grow by 50 without another, but shrinking by one
  // more pixel makes one.
  if (width <= bufferWidth && height <= bufferHeight && std::abs(width - bufferWidth) <= kBufferSlack &&
      std::abs(height - bufferHeight) <= kBufferSlack)
    return;
  m_buffer = NewBuffer(width + kBufferSlack, height + kBufferSlack);
  update();
}

void CVXSocWndField::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const QPoint point = event->position().toPoint();
  const int flags = MouseFlags(*event);
  platform::RunGuarded([&] { Click(point, flags); });
}

void CVXSocWndField::Click(const QPoint& point, int mouseFlags) {
  int code = 0;
  {
    platform::CGraphics graphics(m_buffer);
    code = m_field.PlaceShot(graphics, point.x(), point.y(), SOC_SHOT);
  }
  ShowBuffer();
  const QPoint screen = mapToGlobal(point);
  if (m_pBar) m_pBar->ShowFieldMenu(code, mouseFlags, screen.x(), screen.y());
  // The menu may have entered a play or been dismissed, so the shot placed above gives way to what
  // the document holds now.
  m_field.LoadOpenPeriodShots();
  update();
}
