// What a worker thread says about an exception that ended it.
#pragma once

#include <exception>
#include <string>

namespace platform {

// One line naming the kind of the exception and its message, e.g.
// "std::runtime_error: disk full" or "CFileException: ...".
std::string DescribeThreadException(const std::exception_ptr& error);
// The message box that tells the user which thread ended and why.
void ShowThreadException(const std::string& threadName, const std::string& description);

}  // namespace platform
