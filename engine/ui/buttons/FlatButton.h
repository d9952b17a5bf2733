// An icon button that stays flat until the pointer is over it: a raised
// frame under the pointer, a sunken one while pressed. Without an icon it
// shows its text, grey while disabled.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>

class CXQelFlatButton : public QPushButton {
 public:
  explicit CXQelFlatButton(QWidget* parent = nullptr) : QPushButton(parent) {}

  // The icon and the size it is drawn at, centred.
  void SetIcon(const QIcon& icon, const QSize& size);
  // Always drawn with a raised frame.
  void DisableFlatLook() { m_bFlat = false; }
  bool IsFlat() const { return m_bFlat; }
  bool IsHoverDrawn() const { return m_bHover; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QIcon m_icon;
  QSize m_iconSize;
  bool m_bFlat = true;
  bool m_bHover = false;
};
