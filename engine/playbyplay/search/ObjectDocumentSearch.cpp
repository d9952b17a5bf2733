/*
 * Walks the document from a chosen start and tests each object against a remembered target. Find
 * stores the criterion and target and sets the position and direction; FindNext continues from
 * there, so it depends on an earlier Find. The target is only pointed at and must outlive the
 * search.
 */
#include "engine/playbyplay/search/ObjectDocumentSearch.h"

#include "engine/foundation/tree/CriteriaIdentity.h"

UQelLibObjectDocumentSearch::UQelLibObjectDocumentSearch(IQelLibEditableObjectDocument* document)
    : UQelLibObjectDocumentIterator(document) {}

IQelLibEditableObject* UQelLibObjectDocumentSearch::Find(IQelLibEditableObject* target,
                                                         const IQelLibSearchCriteria* criteria) {
  // Returns before anything is stored, so an earlier search can still be continued.
  if (!target) return nullptr;
  m_pCriteria.reset(criteria ? criteria->Clone() : new UQelLibCriteriaIdentity(1));
  m_pTarget = target;
  if (m_pStartAt) {
    m_pCurrent = m_pStartAt;
    // SetToStart and SetToEnd are not called on this path, so the direction is set by hand.
    m_nDirection = m_pCriteria->IsForward();
  } else if (!(m_pCriteria->IsForward() ? SetToStart() : SetToEnd())) {
    m_pCurrent = nullptr;
  }
  if (m_pCurrent == m_pSearchTo) return nullptr;
  return m_pCriteria->Equals(m_pTarget, m_pCurrent) ? m_pCurrent : FindNext();
}

IQelLibEditableObject* UQelLibObjectDocumentSearch::FindNext() {
  if (!m_pCriteria) return nullptr;
  for (IQelLibEditableObject* object = NextObject(); object && object != m_pSearchTo; object = NextObject())
    if (m_pCriteria->Equals(m_pTarget, object)) return object;
  return nullptr;
}
