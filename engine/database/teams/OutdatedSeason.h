// What a record does when the open season lacks a column it reads: the
// season is older than the program.
#pragma once

#include <cstdint>

#include "platform/db/DaoError.h"
#include "platform/error/Exception.h"

namespace outdated_season {

// Updates the open season's schema, its own messages shown with
// `showUpdateMessages`; 1 when updated. An error of the update is shown.
int Update(int showUpdateMessages);

// With `runUpdate` the open season's schema is updated first (Update); then
// the user is asked to restart.
void Report(int runUpdate, int showUpdateMessages);

// Shows a caught error: the database error of that number by Report, any
// other through the engine's exception message.
void ShowError(const platform::CException& error, int32_t code, int runUpdate, int showUpdateMessages);

}  // namespace outdated_season
