// The change codes of the record kinds: the wParam of the change broadcast,
// compared for equality by the receivers (they are values, not flags).
#pragma once

#include <cstdint>

enum ETavrixChangeCode : uint32_t {
  kChangePeriodTotals = 0x0,
  kChangeSingleStat = 0x1,
  kChangeSysInfo = 0x4,
  kChangeTeam = 0x10,
  kChangePlayer = 0x20,
  kChangeCompetition = 0x40,
  kChangeTournament = 0x80,
  kChangePeriod = 0x200,
  kChangeStatRecord = 0x800,
  kChangeCompType = 0x1002,
};
