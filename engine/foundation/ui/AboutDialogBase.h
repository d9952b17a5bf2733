// What the About box and the system-information dialog share: the logo drawn
// with white as the transparent colour, read-only text boxes, the background
// and text colours, and filling the controls once, when first shown.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

class QPlainTextEdit;

class CQelAboutDialogBase : public QDialog {
 public:
  // The engine's logo, a Qt resource that the program provides; none when missing.
  static constexpr const char* kLogoResource = ":/tavrix/QelLogo.bmp";

  // Background and text colour of the dialog, its labels and read-only text boxes.
  void SetColors(const QColor& background, const QColor& text);
  const QColor& GetBackgroundColor() const { return m_crBackground; }
  const QColor& GetTextColor() const { return m_crText; }

  // The logo's size in pixels; empty when the program provides none.
  QSize GetLogoSize() const { return m_logo.size(); }

  // A copy of an image in which every white pixel is transparent.
  static QImage WithTransparentWhite(const QImage& image);

 protected:
  // logoAt: where the logo is drawn, in pixels.
  CQelAboutDialogBase(QWidget* parent, QPoint logoAt);

  // Fills the controls; runs once, before the dialog is first shown.
  virtual void InitDialog() = 0;

  // A read-only multi-line text box named after its control id.
  QPlainTextEdit* AddReadOnlyEdit(int id, QRect where);
  // Puts a text with CR LF line ends into a text box.
  static void SetEditText(QPlainTextEdit& edit, const std::string& text);

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_crBackground;
  QColor m_crText;
  QImage m_logo;
  QPoint m_logoAt;
  bool m_bInitialized = false;
};
