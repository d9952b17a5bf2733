// How far a competition is (COMPETITIONS.STATUS, one byte).
#pragma once

#include <cstdint>

enum eCompetitionStatus : uint8_t {
  CS_COMPLETE = 0,
  CS_INCOMPLETE = 1,  // started
  CS_NOT_STARTED = 2,
};
