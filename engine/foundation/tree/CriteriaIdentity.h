// Matches only the target object itself.
#pragma once

#include "engine/foundation/tree/SearchCriteria.h"

class UQelLibCriteriaIdentity : public IQelLibSearchCriteria {
 public:
  using IQelLibSearchCriteria::IQelLibSearchCriteria;
  // The copy is made with new and no owner is recorded, so whoever calls this must delete it.
  IQelLibSearchCriteria* Clone() const override;
  int Equals(const IQelLibEditableObject* target,
             const IQelLibEditableObject* candidate) const override;
};
