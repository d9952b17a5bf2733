// The command line of the report runner:
//   report_runner ID[,ID...] [--team T] [--game C] [--player P] [--conference N] [--periods LIST]
//                 [--season-played] [--index] [--combined]
// --player gives every report the player P before it is written (reports of
// no player ignore it); --conference makes N the working set's conference,
// which the conference reports (1000-1007) cover; --periods gives the shot
// charts their periods ("0", the default: all; else period numbers joined by
// commas); --season-played rebuilds the games-played table over the selected
// games before the first report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SReportRunnerOptions {
  std::vector<int> reportIds;
  uint32_t team = 0;
  uint32_t game = 0;
  uint32_t player = 0;
  uint32_t conference = 0;
  std::string periods = "0";
  bool seasonPlayed = false;
  bool index = false;
  bool combined = false;
};

extern const char* const kReportRunnerUsage;

// False, with the reason, for a missing or malformed report list, an option
// without its number, a number that is not a positive 32-bit value, a period
// list that is not numbers and commas, or an unknown argument.
bool ParseReportRunnerOptions(const std::vector<std::string>& arguments, SReportRunnerOptions& options,
                              std::string& error);
