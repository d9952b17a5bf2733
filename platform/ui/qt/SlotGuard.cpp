/*
 * Runs user-interface work and turns an exception from it into a message for the user. RunGuarded
 * hands the exception to ReportException, which rethrows it to sort it by type; a CException goes
 * to the replaceable reporter.
 */
#include "platform/ui/qt/SlotGuard.h"

#include <mutex>

#include "platform/ui/Prompt.h"

namespace platform {
namespace {

void ShowOwnMessage(const CException& error) {
  ShowMessage(error.GetErrorMessage(), {}, MB_OK | MB_ICONERROR);
}

std::mutex g_mutex;
ExceptionReporter& Reporter() {
  static ExceptionReporter reporter = ShowOwnMessage;
  return reporter;
}

// Returns a copy, so the reporter runs without the lock and may itself call SetExceptionReporter.
ExceptionReporter CurrentReporter() {
  std::lock_guard lock(g_mutex);
  return Reporter();
}

}  // namespace

ExceptionReporter SetExceptionReporter(ExceptionReporter reporter) {
  if (!reporter) reporter = ShowOwnMessage;
  std::lock_guard lock(g_mutex);
  std::swap(Reporter(), reporter);
  // After the swap the parameter holds the previous reporter.
  return reporter;
}

bool RunGuarded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    ReportException(std::current_exception());
    return false;
  }
}

void ReportException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const CException& exception) {
    CurrentReporter()(exception);
  } catch (const std::exception& exception) {
    ShowMessage(exception.what(), {}, MB_OK | MB_ICONERROR);
  } catch (...) {
    ShowMessage("Unknown error.", {}, MB_OK | MB_ICONERROR);
  }
}

}  // namespace platform
