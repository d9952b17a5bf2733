// The columns of the box-score statistics lists, which both team lists of a
// box-score view share: by game totals (32 columns) or by period (33, with
// shots not on goal apart, and no period total editable).
#pragma once

#include "engine/database/formulas/ColumnArray.h"
#include "engine/foundation/types/EntryMode.h"

// Replaces the columns with those of the view mode (0 by game, 1 by period).
void BuildBoxScoreColumns(CTavrixColumnArray& columns, eEntryMode viewMode);
