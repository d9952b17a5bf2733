/*
 * Undoes an addition by unlinking the object, after which the record owns it.
 */
#include "engine/foundation/tree/UndoableAddObject.h"

#include "engine/foundation/tree/EditableObject.h"

UQelLibUndoableAddObject::~UQelLibUndoableAddObject() {
  // Without an undo the object still belongs to the tree.
  if (m_bUndone) delete m_pObject;
  // The remembered links belong to the tree, not to the snapshot.
  m_pSnapshot->SetNext(nullptr);
  m_pSnapshot->SetPrev(nullptr);
}

int UQelLibUndoableAddObject::Redo() { return 0; }

int UQelLibUndoableAddObject::UndoAction() {
  // The neighbours must be read before RemoveObject unlinks the object.
  m_pSnapshot->SetNext(m_pObject->GetNext());
  m_pSnapshot->SetPrev(m_pObject->GetPrev());
  if (IQelLibEditableObject* parent = m_pObject->GetParent()) parent->RemoveObject(m_pObject);
  m_pObject->PreDelete();
  m_bUndone = 1;
  return 1;
}
