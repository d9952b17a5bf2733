// The icons of the game-detail dialogs' buttons, from the button image list,
// drawn in code: add (0), OK (2), cancel (6) and delete (7).
#pragma once

#include <QIcon>

namespace detail_icons {

enum EIcon { kIconAdd = 0, kIconOK = 2, kIconCancel = 6, kIconDelete = 7, kNoIcon = -1 };
inline constexpr int kIconSize = 16;

// The icon of the list at the index, 16 x 16 on a transparent ground; an
// empty icon for an index the dialogs do not use.
QIcon Icon(int index);

}  // namespace detail_icons
