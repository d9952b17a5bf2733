/*
 * Leaves the verdict to the candidate's own IsSimilar, passing the target on even when null; a
 * null candidate never matches.
 */
#include "engine/foundation/tree/CriteriaSimilar.h"

#include "engine/foundation/tree/EditableObject.h"

IQelLibSearchCriteria* UQelLibCriteriaSimilar::Clone() const {
  return new UQelLibCriteriaSimilar(*this);
}

int UQelLibCriteriaSimilar::Equals(const IQelLibEditableObject* target,
                                   const IQelLibEditableObject* candidate) const {
  return candidate && candidate->IsSimilar(target);
}
