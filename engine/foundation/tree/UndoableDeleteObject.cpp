/*
 * Neither override touches the object or its snapshot.
 */
#include "engine/foundation/tree/UndoableDeleteObject.h"

int UQelLibUndoableDeleteObject::Redo() { return 0; }

int UQelLibUndoableDeleteObject::Undo() { return 0; }
