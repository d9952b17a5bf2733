/*
 * Compares addresses alone, so an equal copy is no match, while two null pointers do match.
 */
#include "engine/foundation/tree/CriteriaIdentity.h"

IQelLibSearchCriteria* UQelLibCriteriaIdentity::Clone() const {
  return new UQelLibCriteriaIdentity(*this);
}

int UQelLibCriteriaIdentity::Equals(const IQelLibEditableObject* target,
                                    const IQelLibEditableObject* candidate) const {
  return target == candidate;
}
