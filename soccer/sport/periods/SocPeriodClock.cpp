/*
 * Computes the numbers and texts for moving a game from one period to the next and for ending it,
 * without touching the game itself. Lengths come in as minutes and results go out as seconds, on
 * the scoreboard's clock for start clocks and as elapsed time for end times. A typed end time is
 * first checked for its form, then for its range, and only then converted and stored.
 */
#include "soccer/sport/periods/SocPeriodClock.h"

#include <algorithm>
#include <cctype>

#include "engine/foundation/types/Time.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/play/SocClock.h"

namespace {

constexpr const char* kFormatError = "Please use the correct format ##:##";

// The cast matters because std::isdigit is undefined for negative values, which a plain char can
// hold.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// `digits` minute digits, a separator and two second digits at the start.
bool HasClockForm(const std::string& text, size_t digits) {
  // Guards the indexing below, which reaches text[digits + 2]: with two minute digits at least
  // five characters are needed, as in "03:15".
  if (text.size() < digits + 3) return false;
  for (size_t i = 0; i < digits; ++i)
    if (!IsDigit(text[i])) return false;
  return std::string_view(":;,./").find(text[digits]) != std::string_view::npos && IsDigit(text[digits + 1]) &&
         IsDigit(text[digits + 2]);
}

}  // namespace

UVXSocPeriodClock::SRules UVXSocPeriodClock::SRules::OfSeason() {
  return {UVXSocClock::PeriodLength(), UVXSocClock::OvertimeLength(), UVXSocClock::CountsUp()};
}

std::string UVXSocPeriodClock::NextPeriodQuestion(int period) {
  switch (period) {
    case 1:
      return platform::Format("End period %d and begin next period?", 1);
    case 2:
      return "End regulation and begin overtime?";
    case 3:
      return platform::Format("End overtime %d and begin next overtime?", 1);
    default:
      return "Start next period?";
  }
}

// The lower bound makes period 0 lead to 2, just as period 1 does.
int UVXSocPeriodClock::NextPeriodNumber(int period) { return std::max(period + 1, 2); }

int32_t UVXSocPeriodClock::StartClock(int newPeriod, const SRules& rules) {
  if (newPeriod <= 2) return rules.m_nPeriodLength * 60;
  if (!rules.m_bCountsUp) return rules.m_nOvertimeLength * 60;
  // Two regulation periods in seconds: 45 * 120 = 5400, shown as 90:00.
  if (newPeriod == 3) return rules.m_nPeriodLength * 120;
  return (2 * rules.m_nPeriodLength + rules.m_nOvertimeLength) * 60;
}

int32_t UVXSocPeriodClock::DefaultEndTime(int period, const SRules& rules) {
  return UVXSocPeriodTimes::EndOf(std::max(period, 1), rules.m_nPeriodLength, rules.m_nOvertimeLength);
}

bool UVXSocPeriodClock::AsksForEndTime(int period, int32_t clockSeconds) {
  return period >= 3 && clockSeconds >= 1 && clockSeconds <= 49999;
}

UVXSocPeriodClock::SEndTime UVXSocPeriodClock::CheckEndTime(const std::string& text, int period,
                                                            const SRules& rules) {
  SEndTime result;
  // Three minute digits are accepted only when counting up, where elapsed time passes 99:59 in
  // overtime.
  if (!HasClockForm(text, 2) && !(rules.m_bCountsUp && HasClockForm(text, 3))) {
    result.m_sError = kFormatError;
    return result;
  }
  TTime time(text, 0);
  if (rules.m_bCountsUp) {
    // An elapsed reading lies within the overtime it ends.
    const int overtime = std::min(period, 4);
    // The first second is excluded because it still belongs to the period before: with 45 and 10
    // minutes, period 3 accepts 90:01 to 100:00.
    const TTime first(UVXSocPeriodTimes::StartOf(overtime, rules.m_nPeriodLength, rules.m_nOvertimeLength) + 1);
    const TTime last(UVXSocPeriodTimes::EndOf(overtime, rules.m_nPeriodLength, rules.m_nOvertimeLength));
    if (time < first || time > last) {
      result.m_sError = platform::Format("That time was out of range must be between %s and %s.",
                                         first.GetFormattedTime(':').c_str(), last.GetFormattedTime(':').c_str());
      return result;
    }
  } else {
    if (time.GetMinutes() >= rules.m_nOvertimeLength) {
      result.m_sError =
          platform::Format("That time was out of range must be less than %d minutes.", rules.m_nOvertimeLength);
      return result;
    }
    // Rewrites time in place from remaining to elapsed: 03:15 in period 3 becomes 6000 - 195 =
    // 5805 seconds.
    UVXSocClock::ConvertClockTime(time, UVXSocClock::kShownToStored, period, rules.m_nPeriodLength * 60,
                                  rules.m_nOvertimeLength * 60);
  }
  result.m_bAccepted = true;
  result.m_nStored = time.GetTotalSeconds();
  return result;
}
