// Controls shared by the team and conference dialogs: every control carries
// its number as its object name, and the command buttons are colour buttons
// with an icon of the administration image list and a tool tip.
#pragma once

#include <QIcon>

#include "platform/ui/qt/NamedControl.h"

class CTavrixButtonST;
class QWidget;

// The image list of the administration buttons, by index: 0 add, 2 save,
// 4 export, 5 import, 6 cancel, 7 delete, 8 list; a negative index: no icon.
QIcon AdminButtonIcon(int index);

// A colour button, not flat, with its text, icon (none for a negative index)
// and tool tip.
CTavrixButtonST* MakeAdminButton(QWidget* parent, int id, const char* text, int iconIndex, const char* tip);
