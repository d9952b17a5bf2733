// Whether a view of an entry mode may change the open game now. A view of
// another mode than the game's first asks to change the game's mode to its
// own (which can never be taken back); a finished game is not edited.
#pragma once

#include "engine/foundation/types/EntryMode.h"

// 1 when the view may edit: the mode change was agreed and made, or the modes
// agree and the game is not finished. 0 after a refusal, or with the
// finished game's message.
int IsViewEditable(eEntryMode viewMode);
