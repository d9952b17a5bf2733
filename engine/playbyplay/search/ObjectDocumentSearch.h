// Searches a document in document order for the objects that match a target
// under a criterion, from a start object (or an end of the document) up to a
// search-to object (or the other end).
#pragma once

#include <memory>

#include "engine/foundation/tree/DocumentIterator.h"
#include "engine/foundation/tree/SearchCriteria.h"

class UQelLibObjectDocumentSearch : public UQelLibObjectDocumentIterator {
 public:
  explicit UQelLibObjectDocumentSearch(IQelLibEditableObjectDocument* document);
  UQelLibObjectDocumentSearch(const UQelLibObjectDocumentSearch&) = delete;
  UQelLibObjectDocumentSearch& operator=(const UQelLibObjectDocumentSearch&) = delete;

  // Where Find starts; null: the start or the end of the document by direction.
  void StartAt(IQelLibEditableObject* object) { m_pStartAt = object; }
  // Where the search stops; null: the end of the document.
  void SearchTo(IQelLibEditableObject* object) { m_pSearchTo = object; }

  // The first object matching the target under a clone of the criterion (a
  // forwards identity criterion when null); null when none.
  IQelLibEditableObject* Find(IQelLibEditableObject* target, const IQelLibSearchCriteria* criteria);
  // The next match after the current object; null at the end or on
  // reaching the search-to object.
  IQelLibEditableObject* FindNext();

  int GetFoundFirst() const { return m_bFoundFirst; }
  void SetFoundFirst(int foundFirst) { m_bFoundFirst = foundFirst; }

 private:
  std::unique_ptr<IQelLibSearchCriteria> m_pCriteria;
  IQelLibEditableObject* m_pSearchTo = nullptr;  // not owned
  IQelLibEditableObject* m_pTarget = nullptr;    // not owned
  int m_bFoundFirst = 0;
  IQelLibEditableObject* m_pStartAt = nullptr;  // not owned
};
