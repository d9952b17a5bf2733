/*
 * Undo and Redo share one swap, and the undone flag decides which may run.
 */
#include "engine/foundation/tree/UndoableEditObject.h"

#include <memory>

#include "engine/foundation/tree/EditableObject.h"

void UQelLibUndoableEditObject::SwapContent() {
  std::unique_ptr<IQelLibEditableObject> current(m_pObject->Clone());
  *m_pObject = *m_pSnapshot;
  *m_pSnapshot = *current;
}

int UQelLibUndoableEditObject::Undo() {
  // A second Undo skips the swap, which would bring the edit back.
  if (!m_bUndone) {
    SwapContent();
    m_bUndone = 1;
  }
  return m_bUndone;
}

int UQelLibUndoableEditObject::Redo() {
  if (!m_bUndone) return 0;
  SwapContent();
  m_bUndone = 0;
  return 1;
}
