#include "soccer/ui/details/DetailDialogs.h"

#include "platform/ui/Prompt.h"

int RunCardsDialog(QWidget*, int) { return platform::IDCANCEL; }

int RunScoringDialog(QWidget*, int) { return platform::IDCANCEL; }

int RunShootoutDialog(QWidget*, int) { return platform::IDCANCEL; }
