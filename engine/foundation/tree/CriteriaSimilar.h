// Matches a candidate that finds itself similar to the target (IsSimilar).
#pragma once

#include "engine/foundation/tree/SearchCriteria.h"

class UQelLibCriteriaSimilar : public IQelLibSearchCriteria {
 public:
  using IQelLibSearchCriteria::IQelLibSearchCriteria;
  IQelLibSearchCriteria* Clone() const override;
  int Equals(const IQelLibEditableObject* target,
             const IQelLibEditableObject* candidate) const override;
};
