/*
 * Turns an exception caught on a thread into one line of text and shows such a line in an error
 * box. DescribeThreadException throws the stored exception again and lets a ladder of catch
 * clauses find its type. ShowThreadException takes the finished text, so describing and showing
 * can happen at different times.
 */
#include "platform/sys/ThreadException.h"

#include <cstdint>
#include <new>
#include <stdexcept>

#include "platform/error/Exception.h"
#include "platform/sys/SystemError.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace platform {
namespace {

// Applied to CException messages; the what() texts of the standard exceptions are passed on whole.
constexpr size_t kMaxMessageCharacters = 1000;

// A kind without its own case is reported under the base name, so a new kind needs a line here to
// be told apart.
const char* ClassName(CException::Kind kind) {
  switch (kind) {
    case CException::Kind::Archive: return "CArchiveException";
    case CException::Kind::Database: return "CDBException";
    case CException::Kind::File: return "CFileException";
    case CException::Kind::Internet: return "CInternetException";
    case CException::Kind::Memory: return "CMemoryException";
    case CException::Kind::NotSupported: return "CNotSupportedException";
    case CException::Kind::Ole: return "COleException";
    case CException::Kind::OleDispatch: return "COleDispatchException";
    case CException::Kind::Resource: return "CResourceException";
    case CException::Kind::User: return "CUserException";
    default: return "CException";
  }
}

std::string Described(const char* kind, const char* message) {
  return std::string(kind) + ": " + message;
}

}  // namespace

// The pointer must hold an exception, since rethrowing a null one is undefined. The first matching
// clause wins, so derived types must stay above their bases: with std::runtime_error moved above
// std::overflow_error, an overflow would be reported as a plain runtime error.
std::string DescribeThreadException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const CException& e) {
    return Described(ClassName(e.GetKind()),
                     FirstCharacters(e.GetErrorMessage(), kMaxMessageCharacters).c_str());
  } catch (const std::overflow_error& e) {
    return Described("std::overflow_error", e.what());
  } catch (const std::underflow_error& e) {
    return Described("std::underflow_error", e.what());
  } catch (const std::range_error& e) {
    return Described("std::range_error", e.what());
  } catch (const std::out_of_range& e) {
    return Described("std::out_of_range", e.what());
  } catch (const std::length_error& e) {
    return Described("std::length_error", e.what());
  } catch (const std::invalid_argument& e) {
    return Described("std::invalid_argument", e.what());
  } catch (const std::domain_error& e) {
    return Described("std::domain_error", e.what());
  } catch (const std::logic_error& e) {
    return Described("std::logic_error", e.what());
  } catch (const std::runtime_error& e) {
    return Described("std::runtime_error", e.what());
  } catch (const std::bad_alloc& e) {
    return Described("std::bad_alloc", e.what());
  } catch (const std::exception& e) {
    return Described("std::exception", e.what());
  } catch (bool value) {
    // Thrown numbers match by exact type, without conversion: a bool does not reach the int32_t
    // clause below, and a thrown int64_t ends in the last clause.
    return value ? "true" : "false";
  } catch (int32_t code) {
    return GetSystemErrorText(code);
  } catch (...) {
    return "Unknown exception";
  }
}

void ShowThreadException(const std::string& threadName, const std::string& description) {
  ShowMessage(threadName + " : Exception occured\n\n     " + description +
                  "\n\n     Thread terminating.\n\n",
              "CQLThread Exception", MB_OK | MB_ICONERROR);
}

}  // namespace platform
