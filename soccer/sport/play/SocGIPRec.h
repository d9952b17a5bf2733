// The soccer game-in-progress record: goals, corner kicks, fouls (cards
// included) and offsides of the home and of the visiting team. In a play
// each value is a flag (1 when the play counts for it); in an event the
// running counts at its start.
#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/types/GIPRec.h"

class GIPRec : public ITavrixGIPRec {
  VX_DECLARE_SERIAL(GIPRec)
 public:
  enum eCounter { kGoals = 0, kCornerKicks = 1, kFouls = 2, kOffsides = 3 };

  GIPRec() = default;
  // In the archive order: home and visitor goals, corner kicks, fouls, offsides.
  GIPRec(int32_t homeGoals, int32_t visitorGoals, int32_t homeCornerKicks,
         int32_t visitorCornerKicks, int32_t homeFouls, int32_t visitorFouls, int32_t homeOffsides,
         int32_t visitorOffsides);
  GIPRec(const GIPRec&) = default;
  GIPRec& operator=(const GIPRec&) = default;

  // The eight values as 32-bit integers, in the constructor's order.
  void Serialize(platform::CArchive& archive) override;

  int32_t GetHome(eCounter counter) const { return m_aValues[Slot(counter, true)]; }
  int32_t GetVisitor(eCounter counter) const { return m_aValues[Slot(counter, false)]; }
  void SetHome(eCounter counter, int32_t value) { m_aValues[Slot(counter, true)] = value; }
  void SetVisitor(eCounter counter, int32_t value) { m_aValues[Slot(counter, false)] = value; }

  // Over all eight values.
  using ITavrixGIPRec::operator==;
  using ITavrixGIPRec::operator!=;
  bool operator==(const GIPRec& other) const { return m_aValues == other.m_aValues; }
  bool operator!=(const GIPRec& other) const { return m_aValues != other.m_aValues; }
  // Adds the other record value by value; a sum stops at the 32-bit limits.
  GIPRec& operator+=(const GIPRec& other);

 private:
  static size_t Slot(eCounter counter, bool home) { return 2 * size_t(counter) + (home ? 0 : 1); }

  std::array<int32_t, 8> m_aValues{};
};
