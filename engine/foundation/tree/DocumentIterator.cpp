/*
 * Steps through a tree by keeping a current object and a direction and asking that object for its
 * neighbour. The object is not owned and must still exist at the next step.
 */
#include "engine/foundation/tree/DocumentIterator.h"

#include "engine/foundation/tree/EditableObject.h"
#include "engine/foundation/tree/EditableObjectDocument.h"

UQelLibObjectDocumentIterator::UQelLibObjectDocumentIterator(
    IQelLibEditableObjectDocument* document)
    : m_pDocument(document) {
  SetToStart();
}

int UQelLibObjectDocumentIterator::SetToStart() {
  IQelLibEditableObject* root = m_pDocument ? m_pDocument->GetRoot() : nullptr;
  // Without a root the current object and the direction stay as they were.
  if (!root) return 0;
  m_pCurrent = root;
  m_nDirection = 1;
  return 1;
}

int UQelLibObjectDocumentIterator::SetToEnd() {
  IQelLibEditableObject* root = m_pDocument ? m_pDocument->GetRoot() : nullptr;
  if (!root) return 0;
  m_pCurrent = root->GetLastChildLeaf();
  m_nDirection = 0;
  return 1;
}

IQelLibEditableObject* UQelLibObjectDocumentIterator::NextObject() {
  if (!m_pCurrent) return nullptr;
  // Past either end the current object is null, and it stays so until SetToStart, SetToEnd or
  // StartAt sets one.
  m_pCurrent = m_nDirection ? m_pCurrent->GetNextObject() : m_pCurrent->GetPrevObject();
  return m_pCurrent;
}

IQelLibEditableObject* UQelLibObjectDocumentIterator::GetNext() const {
  return m_pCurrent ? m_pCurrent->GetNextObject() : nullptr;
}

IQelLibEditableObject* UQelLibObjectDocumentIterator::GetPrev() const {
  return m_pCurrent ? m_pCurrent->GetPrevObject() : nullptr;
}
