// The game-detail dialogs of the open game: its cards, its goals with their
// assists, and its penalty shootout. Each runs modally and answers IDOK when
// OK saved its rows, else IDCANCEL (Cancel, Escape, the close box, or a
// dialog that could not start). With editable 0 nothing can be changed.
#pragma once

class QWidget;

int RunCardsDialog(QWidget* parent, int editable);
int RunScoringDialog(QWidget* parent, int editable);
int RunShootoutDialog(QWidget* parent, int editable);
