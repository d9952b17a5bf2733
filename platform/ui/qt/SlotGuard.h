// Engine errors stop at the user-interface boundary: every slot and event
// handler that calls the engine runs its work through RunGuarded, so an
// exception is shown to the user and the event loop goes on.
#pragma once

#include <exception>
#include <functional>

#include "platform/error/Exception.h"

namespace platform {

// How a CException is shown. The program installs the engine's explanation
// (ShowExceptionMessage); the default shows the exception's own message.
using ExceptionReporter = std::function<void(const CException&)>;

// Installs the reporter (an empty one: the default); returns the previous one.
ExceptionReporter SetExceptionReporter(ExceptionReporter reporter);

// Runs a slot's work. A CException is shown through the reporter, any other
// std::exception with its text; nothing goes further. False when it raised.
bool RunGuarded(const std::function<void()>& work);

// Shows a caught exception as RunGuarded does; anything that is no
// std::exception is shown as an unknown error.
void ReportException(const std::exception_ptr& error);

}  // namespace platform
