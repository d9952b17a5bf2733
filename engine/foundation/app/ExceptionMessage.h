// The engine's explanation of a caught exception: a heading by kind, the
// exception's own message and a detail line, shown in a message box after
// every caught database and file error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/error/Exception.h"

// Composes the explanation into `text`; stores the exception's help context
// in *helpContext when it is not null.
void BuildExceptionMessage(const platform::CException& exception, std::string& text,
                           uint32_t* helpContext);

// Shows the explanation in a message box with an OK button.
void ShowExceptionMessage(const platform::CException& exception);
