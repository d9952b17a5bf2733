/*
 * Turns the runner's argument list into an SReportRunnerOptions in one pass from left to right,
 * stopping at the first argument it cannot accept and leaving the reason in `error`. ParsePositive
 * and IsPeriodList judge the values, and an accepted value moves the index past itself. Options
 * may stand before or after the id list; its absence is found after the pass, so a bad argument is
 * reported ahead of it.
 */
#include "tests/report_runner/RunnerOptions.h"

#include <charconv>
#include <limits>

#include "platform/text/Text.h"

const char* const kReportRunnerUsage =
    "usage: report_runner ID[,ID...] [--team T] [--game C] [--player P] [--conference N] [--periods LIST] "
    "[--season-played] [--index] [--combined]";

namespace {

// A whole decimal number from 1 to `max`, nothing around it.
bool ParsePositive(const std::string& text, uint64_t max, uint64_t& value) {
  // For an unsigned type from_chars takes no sign or leading blank and fails on empty or
  // overflowing text. Comparing `stop` with `end` refuses a tail: "7x" reads 7 but stops one
  // character early.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= 1 && value <= max;
}

// Period numbers joined by single commas, nothing else.
bool IsPeriodList(const std::string& text) {
  for (const std::string& period : platform::Split(text, ',')) {
    if (period.empty() || period.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  // Refuses an empty text even if the loop had no piece to look at.
  return !text.empty();
}

}  // namespace

bool ParseReportRunnerOptions(const std::vector<std::string>& arguments, SReportRunnerOptions& options,
                              std::string& error) {
  // Drops values of an earlier parse; after a failure the options accepted so far remain.
  options = {};
  bool haveIds = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--index") {
      options.index = true;
    } else if (argument == "--combined") {
      options.combined = true;
    } else if (argument == "--season-played") {
      options.seasonPlayed = true;
    } else if (argument == "--team" || argument == "--game" || argument == "--player" || argument == "--conference") {
      uint64_t value = 0;
      // The bounds test comes first because a trailing "--player" has no next element to read.
      if (i + 1 == arguments.size() || !ParsePositive(arguments[i + 1], std::numeric_limits<uint32_t>::max(), value)) {
        error = argument + " needs a positive number";
        return false;
      }
      (argument == "--team"         ? options.team
       : argument == "--game"       ? options.game
       : argument == "--conference" ? options.conference
                                    : options.player) = static_cast<uint32_t>(value);
      ++i;
    } else if (argument == "--periods") {
      if (i + 1 == arguments.size() || !IsPeriodList(arguments[i + 1])) {
        error = "--periods needs period numbers joined by commas";
        return false;
      }
      options.periods = arguments[++i];
    } else if (!haveIds && !platform::StartsWith(argument, "-")) {
      // The first argument without a dash is the id list; a second one is refused as unknown.
      for (const std::string& id : platform::Split(argument, ',')) {
        uint64_t value = 0;
        // The int limit keeps the cast below exact.
        if (!ParsePositive(id, std::numeric_limits<int>::max(), value)) {
          error = "not a report id: \"" + id + "\"";
          return false;
        }
        options.reportIds.push_back(static_cast<int>(value));
      }
      haveIds = true;
    } else {
      error = "unknown argument \"" + argument + "\"";
      return false;
    }
  }
  if (!haveIds) {
    error = "no report ids";
    return false;
  }
  return true;
}
