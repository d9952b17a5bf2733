// What a record does when the open season lacks a column it reads: the
// season is older than the program.
#pragma once

#include <cstdint>

#include "platform/db/DaoError.h"
#include "platform/error/Exception.h"

namespace outdated_season {

// With `runUpdate` the open season's schema is updated first (its own messages
// shown with `showUpdateMessages`); then the user is asked to restart.
void Report(int runUpdate, int showUpdateMessages);

// Shows a caught error: the database error of that number by Report, any
// other through the engine's exception message.
void ShowError(const platform::CException& error, int32_t code, int runUpdate, int showUpdateMessages);

}  // namespace outdated_season
