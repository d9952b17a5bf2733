// The field window of the play-by-play view: the soccer field with the open
// period's shots, on which the scorer places a shot by clicking. Every paint
// draws the whole field into a 24-bit back buffer and copies it, so the
// window is never erased. A click (left or right button alike) becomes a
// shot point and a play code for the play entry bar, then the bar's
// quick-entry menu, then the shots are reloaded as the document now holds
// them.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/graphics/Bitmap.h"
#include "soccer/sport/field/FieldEntryBar.h"
#include "soccer/sport/field/GdiField.h"

class CVXSocShot;

class CVXSocWndField : public QWidget {
 public:
  // The control id, also the window's object name.
  static constexpr int kControlId = 34;
  // How much larger than the window a new back buffer is made.
  static constexpr int kBufferSlack = 50;

  explicit CVXSocWndField(QWidget* parent = nullptr);
  ~CVXSocWndField() override;

  // Makes the window a hidden child at the rectangle, with a back buffer of
  // its size: false when the buffer could not be made (paints then draw
  // nothing, clicks place shots without drawing them).
  bool Create(QWidget* parent, const QRect& rect);

  void SetLeftTeam(int team) { m_field.SetLeftTeam(team); }
  // Reloads the open period's shots and repaints.
  void RefreshShots();
  // Shows the shot alone (it becomes the only loaded shot) until the next
  // reload.
  void DrawShot(const CVXSocShot& shot);

  // Where clicks go (the view's play entry bar); without one a click only
  // places its shot.
  void SetEntryBar(IVXSocFieldEntryBar* bar);

  CVXSocGdiField& GetField() { return m_field; }
  const platform::CBitmap& GetBackBuffer() const { return m_buffer; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Click(const QPoint& point, int mouseFlags);
  // Puts the back buffer on the screen as it stands, then asks for a full
  // repaint.
  void ShowBuffer();

  platform::CBitmap m_buffer;
  CVXSocGdiField m_field;
  IVXSocFieldEntryBar* m_pBar = nullptr;
  // The next paint copies the buffer without drawing the field again.
  bool m_bCopyOnly = false;
};
