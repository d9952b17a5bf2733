// The clock arithmetic of moving a soccer game through its periods: the
// question that ends a period, the number and start clock of the next one,
// the end time of the game and the check of the final scoreboard time an
// overtime asks for. Periods 1 and 2 are regulation, 3 and 4 overtimes.
#pragma once

#include <cstdint>
#include <string>

class UVXSocPeriodClock {
 public:
  // The season's lengths in minutes and the clock's direction.
  struct SRules {
    int32_t m_nPeriodLength = 45;
    int32_t m_nOvertimeLength = 10;
    bool m_bCountsUp = false;
    // The open season's rules ("PeriodLength", "OvertimeLength",
    // "CountUpOrDown"), defaults where missing.
    static SRules OfSeason();
  };

  // The result of checking a typed final scoreboard time.
  struct SEndTime {
    bool m_bAccepted = false;
    std::string m_sError;   // the refusal's message when not accepted
    int32_t m_nStored = 0;  // the end time in elapsed seconds when accepted
  };

  // The Yes/No question that ends the open period.
  static std::string NextPeriodQuestion(int period);
  // The period that follows the open one: one more, at least 2.
  static int NextPeriodNumber(int period);
  // The clock, in seconds, at which the new period starts.
  static int32_t StartClock(int newPeriod, const SRules& rules);
  // The game's end time in elapsed seconds when it ends in the period.
  static int32_t DefaultEndTime(int period, const SRules& rules);
  // An overtime asks for the final scoreboard time when the game clock shows
  // between 1 and 49999 seconds.
  static bool AsksForEndTime(int period, int32_t clockSeconds);
  // Checks a typed final scoreboard time of the period. Counting down, the
  // text is "##:##" below the overtime's length and is converted to elapsed
  // time; counting up, it is "##:##" or "###:##" within the period's
  // elapsed bounds and is kept as it stands.
  static SEndTime CheckEndTime(const std::string& text, int period, const SRules& rules);
};
