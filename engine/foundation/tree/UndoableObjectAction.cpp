/*
 * Keeps the chain of undo records: a push links the old head below the new one, and a full chain
 * first loses its oldest record.
 */
#include "engine/foundation/tree/UndoableObjectAction.h"

#include "engine/foundation/tree/EditableObject.h"

IQelLibUndoableObjectAction::IQelLibUndoableObjectAction(IQelLibEditableObject* object)
    : m_pObject(object), m_pSnapshot(object->Clone()) {}

IQelLibUndoableObjectAction::~IQelLibUndoableObjectAction() {
  delete m_pSnapshot;
  // The older records go one by one, each without its own chain.
  for (IQelLibUndoableObjectAction* older = DetachPrevious(); older;) {
    IQelLibUndoableObjectAction* next = older->DetachPrevious();
    delete older;
    older = next;
  }
}

IQelLibUndoableObjectAction* IQelLibUndoableObjectAction::PushAction(
    IQelLibUndoableObjectAction* newest, IQelLibUndoableObjectAction* record) {
  // With 11 records, 10 lie below the head: the oldest goes, and the new record makes 11 again.
  if (newest && newest->m_pPrevious && newest->m_pPrevious->NumberOfActions() >= kMaxChain - 1)
    newest->DeleteOldestAction();
  // The link is overwritten, so the record must come without an older chain.
  record->m_pPrevious = newest;
  return record;
}

int IQelLibUndoableObjectAction::NumberOfActions() const {
  int count = 0;
  for (const IQelLibUndoableObjectAction* record = this; record; record = record->m_pPrevious)
    ++count;
  return count;
}

int IQelLibUndoableObjectAction::DeleteOldestAction() {
  if (!m_pPrevious) return 0;
  // Stops at the last but one record, whose link must be cleared once the oldest is deleted.
  IQelLibUndoableObjectAction* record = this;
  while (record->m_pPrevious->m_pPrevious) record = record->m_pPrevious;
  delete record->m_pPrevious;
  record->m_pPrevious = nullptr;
  return 1;
}

IQelLibUndoableObjectAction* IQelLibUndoableObjectAction::DetachPrevious() {
  IQelLibUndoableObjectAction* previous = m_pPrevious;
  m_pPrevious = nullptr;
  return previous;
}
