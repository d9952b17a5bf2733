// The banner across the top of a dialog: an image at the left, a bold title
// and a smaller description, on a solid, gradient or the parent's own
// background. Init grows a dialog whose controls are placed by geometry by
// the banner's height and puts the banner on top; MoveCtrls then moves the
// dialog's other controls down by the same amount. A dialog holds its banner
// as a member, which goes before the dialog deletes its child windows.
#pragma once

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "engine/ui/controls/DialogHeaderLayout.h"
#include "engine/ui/dialogs/WndSurface.h"

class CQLDialogHeader : public QWidget, public CQLDialogHeaderLayout {
 public:
  using ImageList = QList<QPixmap>;

  CQLDialogHeader();

  void SetTitleText(const char* title);
  void SetDescText(const char* description);
  // The images belong to the dialog; the banner draws the one at index.
  virtual void SetImageList(const ImageList* images, const int& index);
  void SetHeaderData(const int& index, const char* title, const char* description);
  void SetImageIndex(const int& index) { SetImageList(m_pImages, index); }
  const ImageList* GetImageList() const { return m_pImages; }
  QString GetTitleStr() const { return m_strTitle; }
  QString GetDescStr() const { return m_strDesc; }

  // The banner's height: at least `minimum`, and tall enough for the
  // description's lines wrapped at the dialog's width.
  void FitHeightToDescription(int dialogWidth, int minimum);
  void Init(QWidget* dialog);
  void MoveCtrls(QWidget* dialog);

  const CQLWndSurface& Surface() const { return m_surface; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void RepaintHeader() override;

 private:
  void PaintBackground(QPainter& painter, QPixmap& surface);

  const ImageList* m_pImages = nullptr;
  QString m_strTitle;
  QString m_strDesc;
  QFont m_fontTitle;
  QFont m_fontDesc;
  CQLWndSurface m_surface;
};
