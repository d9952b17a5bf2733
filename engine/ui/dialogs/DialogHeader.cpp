/*
 * Paints a dialog's banner and fits the banner into the dialog. The setters store texts and image
 * and ask for a repaint; paintEvent then draws background, image, title and description onto an
 * off-screen surface and copies that to the screen in one step. Sizes and positions come from the
 * layout base class, so painting and height fitting share the same rectangles. Init has to come
 * before MoveCtrls, because it settles the height by which the controls move.
 */
#include "engine/ui/dialogs/DialogHeader.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kEdge = 2;  // the width of a sunken edge

QColor ToColor(COLORREF color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// COLORREF keeps red in the lowest byte, unlike QRgb, so colours go through these two helpers.
COLORREF ToColorRef(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QRect ToQRect(const CQLDialogHeaderLayout::Rect& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

QFont BannerFont(int pixels, int weight) {
  QFont font("Tahoma");
  font.setPixelSize(pixels);
  font.setWeight(QFont::Weight(weight));
  return font;
}

}  // namespace

CQLDialogHeader::CQLDialogHeader()
    : CQLDialogHeaderLayout(QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize), kEdge) {
  setObjectName("DialogHeader");
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the surface
  const QPalette colors = QApplication::palette();
  SetBackgroundColor(ToColorRef(colors.color(QPalette::Base)));
  SetGradientColors(ToColorRef(colors.color(QPalette::Button)), ToColorRef(colors.color(QPalette::Light)));
  SetTextColor(ToColorRef(colors.color(QPalette::ButtonText)));
}

void CQLDialogHeader::SetTitleText(const char* title) {
  m_strTitle = QString::fromUtf8(title);
  RepaintHeader();
}

void CQLDialogHeader::SetDescText(const char* description) {
  m_strDesc = QString::fromUtf8(description);
  RepaintHeader();
}

void CQLDialogHeader::SetImageList(const ImageList* images, const int& index) {
  // Only the pointer is kept, so the list must outlive its use by the banner.
  m_pImages = images;
  const bool known = images && index >= 0 && index < images->size();
  // For an unknown index the default QSize is -1 by -1, which the layout treats as a size the list
  // cannot tell.
  const QSize size = known ? (*images)[index].size() : QSize();
  SetImage(images != nullptr, index, size.width(), size.height());
}

void CQLDialogHeader::SetHeaderData(const int& index, const char* title, const char* description) {
  SetImageList(m_pImages, index);
  SetTitleText(title);
  SetDescText(description);
}

// Measures the description held at this moment, so the text, its font size and the image must be
// set first.
void CQLDialogHeader::FitHeightToDescription(int dialogWidth, int minimum) {
  // Only the sides and the top of this rectangle are used, so the height is passed as 0.
  const Rect text = DescRect(dialogWidth, 0);
  const QRect lines = QFontMetrics(BannerFont(GetDescFontSize(), 400))
                          .boundingRect(QRect(0, 0, text.right - text.left, 1000), Qt::TextWordWrap, m_strDesc);
  SetHeaderHeight(std::max(minimum, text.top + lines.height() + GetImageOffset()));
}

// Each call makes the dialog taller again, so it belongs once in a dialog's setup.
void CQLDialogHeader::Init(QWidget* dialog) {
  if (!dialog) return;
  // Sending the height back through its setter raises it to the least height for the present image
  // and fonts.
  SetHeaderHeight(GetHeaderHeight());
  dialog->resize(dialog->width(), dialog->height() + GetHeaderHeight());
  setParent(dialog);
  setGeometry(0, 0, dialog->width(), GetHeaderHeight());
  setFocusPolicy(Qt::TabFocus);
  // setParent hides a widget, so it must be shown again.
  show();
}

void CQLDialogHeader::MoveCtrls(QWidget* dialog) {
  if (!dialog) return;
  for (QObject* child : dialog->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    // Skips children that are not widgets, the banner itself, and child windows, whose positions
    // are on the screen rather than in the dialog.
    if (!control || control == this || control->isWindow()) continue;
    control->move(control->x(), control->y() + GetHeaderHeight());
  }
}

// update only schedules a paint, so several setters in a row usually cost a single one.
void CQLDialogHeader::RepaintHeader() { update(); }

void CQLDialogHeader::paintEvent(QPaintEvent*) {
  QPixmap* surface = m_surface.GetDC(*this);
  if (!surface) return;
  if (!FontsMade()) {
    m_fontDesc = BannerFont(GetDescFontSize(), 400);
    m_fontTitle = BannerFont(GetTitleFontSize(), 700);
    SetFontsMade();
  }
  QPainter painter(surface);
  PaintBackground(painter, *surface);
  // The index is checked again at each paint because the caller's list may have changed since it
  // was set.
  if (HasImageList() && GetImageIndex() >= 0 && GetImageIndex() < m_pImages->size())
    painter.drawPixmap(GetImageOffset(), GetImageOffset(), (*m_pImages)[GetImageIndex()]);

  static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  // The description wraps, while the title drops the wrap flag below and is shortened with an
  // ellipsis to stay on one line.
  const int flags = int(kAlign[GetAlign()] | Qt::AlignTop) | Qt::TextWordWrap;
  painter.setPen(ToColor(GetTextColor()));
  const QRect title = ToQRect(TitleRect(width()));
  painter.setFont(m_fontTitle);
  // The line is taller than the font's pixel size the title row is laid out for.
  painter.drawText(title, (flags & ~Qt::TextWordWrap) | Qt::TextDontClip,
                   painter.fontMetrics().elidedText(m_strTitle, Qt::ElideRight, title.width()));
  const QRect desc = ToQRect(DescRect(width(), height()));
  painter.setFont(m_fontDesc);
  // Lines that do not fit are cut at the description's rectangle.
  painter.setClipRect(desc);
  painter.drawText(desc, flags, m_strDesc);
  // Drawing on the surface must be finished before the surface is copied to the screen.
  painter.end();

  QPainter screen(this);
  m_surface.Copy(screen, rect());
}

void CQLDialogHeader::PaintBackground(QPainter& painter, QPixmap& surface) {
  // A raised frame first: light top and left, shadow bottom and right. The
  // solid background leaves the lowest rows of it in place.
  const QRect client = rect();
  const QPalette colors = QApplication::palette();
  // Only the client area is filled, since the surface may be larger and just that part is copied.
  painter.fillRect(client, colors.color(QPalette::Button));
  painter.setPen(colors.color(QPalette::Light));
  painter.drawLine(0, 0, client.width() - 1, 0);
  painter.drawLine(0, 0, 0, client.height() - 1);
  painter.setPen(colors.color(QPalette::Dark));
  painter.drawLine(0, client.height() - 1, client.width() - 1, client.height() - 1);
  painter.drawLine(client.width() - 1, 0, client.width() - 1, client.height() - 1);
  switch (GetBkgndMode()) {
    case kDhGradient: {
      QLinearGradient gradient(client.topLeft(), client.topRight());
      COLORREF start = 0, end = 0;
      GetGradientColors(&start, &end);
      gradient.setColorAt(0, ToColor(start));
      gradient.setColorAt(1, ToColor(end));
      painter.fillRect(client, gradient);
      break;
    }
    case kDhParent:
      if (QWidget* parent = parentWidget()) {
        // render opens its own painter on the surface, and a pixmap takes one painter at a time.
        // The restarted painter has default pen and font, so the caller sets them after this
        // method.
        painter.end();
        // The part of the parent under the banner lands at the surface's origin. Without the
        // DrawChildren flag the banner is not rendered into itself, which would recurse.
        parent->render(&surface, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        painter.begin(&surface);
        break;
      }
      // A banner without a parent gets the solid background.
      [[fallthrough]];
    case kDhSolid:
    default:
      painter.fillRect(0, 0, client.width(), client.height() - GetBottomEdge(), ToColor(GetBackgroundColor()));
      break;
  }
}
