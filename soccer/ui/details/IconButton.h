// The buttons of the game-detail dialogs: the program's colour button with
// an icon of the button image list left of its centred text. The image list
// is drawn in code; the icons the dialogs use are add (0), OK (2), cancel (6)
// and delete (7).
#pragma once

#include <QPixmap>

#include "engine/shell/buttons/ButtonST.h"

class CVXSocIconButton : public CTavrixButtonST {
 public:
  enum EIcon { kIconAdd = 0, kIconOK = 2, kIconCancel = 6, kIconDelete = 7, kNoIcon = -1 };
  static constexpr int kIconSize = 16;

  explicit CVXSocIconButton(QWidget* parent) : CTavrixButtonST(parent) {}

  void SetIcon(int icon) { m_icon = Icon(icon); }
  // The icon of the list at the index, 16 x 16 on a transparent ground; an
  // empty picture for an index the dialogs do not use.
  static QPixmap Icon(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_icon;
};
