/*
 * Stores, archives and adds the eight counts as one array, whose order is also the archive order
 * and must match Slot: visitor fouls, for example, sit at 2 * 2 + 1 = 5.
 */
#include "soccer/sport/play/SocGIPRec.h"

#include "engine/foundation/types/Saturated.h"

VX_IMPLEMENT_SERIAL(GIPRec, ITavrixGIPRec, platform::VERSIONABLE_SCHEMA | 2);

GIPRec::GIPRec(int32_t homeGoals, int32_t visitorGoals, int32_t homeCornerKicks,
               int32_t visitorCornerKicks, int32_t homeFouls, int32_t visitorFouls,
               int32_t homeOffsides, int32_t visitorOffsides)
    : m_aValues{homeGoals, visitorGoals, homeCornerKicks, visitorCornerKicks,
                homeFouls, visitorFouls, homeOffsides,    visitorOffsides} {}

void GIPRec::Serialize(platform::CArchive& archive) {
  for (int32_t& value : m_aValues) {
    if (archive.IsStoring())
      archive << value;
    else
      archive >> value;
  }
}

GIPRec& GIPRec::operator+=(const GIPRec& other) {
  for (size_t i = 0; i < m_aValues.size(); ++i) {
    // Widened before adding, so the sum cannot overflow before it is limited.
    m_aValues[i] = SaturatedInt32(int64_t{m_aValues[i]} + other.m_aValues[i]);
  }
  return *this;
}
