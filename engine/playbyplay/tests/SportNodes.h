// A sport's own play class for the tests: one field of its own after the
// engine play's, and substitutions as ordinary substitutions.
#pragma once

#include <cstdint>

#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/testing/SportTestNode.h"

class CTestSportSegment : public TSportTestNode<CTavrixSegment> {
  VX_DECLARE_SERIAL(CTestSportSegment)
 public:
  static constexpr int32_t kSubstitution = 6;

  CTestSportSegment() = default;
  CTestSportSegment(int32_t playType, int32_t note) : m_nNote(note) { SetPlayType(playType); }
  CTestSportSegment* Clone() const override { return new CTestSportSegment(*this); }
  int IsNormalSub() const override { return GetPlayType() == kSubstitution; }
  bool operator==(const CTavrixSegment& other) const override;
  using CTavrixSegment::operator==;

  int32_t m_nNote = 0;

 protected:
  void SerializeOwnFields(platform::CArchive& archive) override { SerializeValues(archive, m_nNote); }
};
