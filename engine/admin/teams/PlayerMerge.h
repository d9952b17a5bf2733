// Merging two records of one player: the checks that refuse a merge, the
// question, and the merge itself, in which one player survives with both
// players' statistics and the other is deleted, in one transaction.
#pragma once

#include <cstdint>

class CTavrixPlayerMerge {
 public:
  // What a merge came to.
  enum EResult { kRefused, kDeclined, kMerged, kFailed };

  // A and B are the first and second selected players in list order; both
  // are read through the record factory. Each refusal and a failure say why.
  static EResult Merge(uint32_t plridA, uint32_t plridB);
};
