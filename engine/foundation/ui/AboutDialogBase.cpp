/*
 * Gives derived dialogs their colours, a logo with see-through white, read-only text boxes and a
 * single filling step. Colours are stored and also pushed to the controls that exist at that time.
 * The first show pushes them again and then calls InitDialog, and each paint draws the logo on top
 * of the dialog's background.
 */
#include "engine/foundation/ui/AboutDialogBase.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/ui/qt/DialogUnits.h"

namespace {
constexpr int kTabStopUnits = 32;  // tab stops every 32 dialog units, as in a Windows edit
}

CQelAboutDialogBase::CQelAboutDialogBase(QWidget* parent, QPoint logoAt)
    : QDialog(parent),
      m_crBackground(QApplication::palette().color(QPalette::Button)),
      m_crText(QApplication::palette().color(QPalette::ButtonText)),
      m_logo(WithTransparentWhite(QImage(kLogoResource))),
      m_logoAt(logoAt) {
  SetColors(m_crBackground, m_crText);
}

void CQelAboutDialogBase::SetColors(const QColor& background, const QColor& text) {
  m_crBackground = background;
  m_crText = text;
  QPalette colors = palette();
  colors.setColor(QPalette::Window, background);
  colors.setColor(QPalette::WindowText, text);
  setPalette(colors);
  for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>()) {
    // Editable boxes keep their own colours.
    if (!edit->isReadOnly()) continue;
    QPalette editColors = edit->palette();
    editColors.setColor(QPalette::Base, background);
    editColors.setColor(QPalette::Text, text);
    edit->setPalette(editColors);
  }
}

QImage CQelAboutDialogBase::WithTransparentWhite(const QImage& image) {
  if (image.isNull()) return image;
  // This format gives one 32-bit QRgb per pixel, which the row cast below relies on, and an alpha
  // channel to clear.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    // The mask ignores alpha, so only exact white is cleared; 0xFFFFFE stays visible.
    for (int x = 0; x < result.width(); ++x)
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) row[x] = 0;
  }
  return result;
}

QPlainTextEdit* CQelAboutDialogBase::AddReadOnlyEdit(int id, QRect where) {
  auto* edit = new QPlainTextEdit(this);
  edit->setObjectName(QString::number(id));
  edit->setReadOnly(true);
  edit->setGeometry(where);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabStopDistance(UDialogUnits(*this).X(kTabStopUnits));
  return edit;
}

void CQelAboutDialogBase::SetEditText(QPlainTextEdit& edit, const std::string& text) {
  QString display = QString::fromStdString(text);
  display.replace("\r\n", "\n");
  edit.setPlainText(display);
}

void CQelAboutDialogBase::showEvent(QShowEvent* event) {
  // Show events come again whenever a hidden dialog reappears. The flag keeps a later show from
  // overwriting the controls, so texts changed after the first show do not reach them through
  // InitDialog.
  if (!m_bInitialized) {
    m_bInitialized = true;
    SetColors(m_crBackground, m_crText);  // reaches the controls made after construction
    InitDialog();
  }
  QDialog::showEvent(event);
}

void CQelAboutDialogBase::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Without the logo resource the image is null and there is nothing to draw.
  if (m_logo.isNull()) return;
  QPainter painter(this);
  painter.drawImage(m_logoAt, m_logo);
}
