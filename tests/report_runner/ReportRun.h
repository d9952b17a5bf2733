// One run of the report runner: the soccer engine started as the program
// starts it (its record factory, its open game and the game's play-by-play
// document, no display), the working
// set's season opened, each report made by the catalogue and written for the
// team and added to a report index, then the index pages or the combined
// page. Paths and desktop requests go to `out`, failures to `err`.
#pragma once

#include <ostream>

#include "tests/report_runner/RunnerOptions.h"

// 0 when every report and page was written; 1 when one gave 0 or raised.
int RunReports(const SReportRunnerOptions& options, std::ostream& out, std::ostream& err);
