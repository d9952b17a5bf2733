/*
 * Checks how an exception that ended a thread becomes text, how that text is shown in a message
 * box, and how system error codes are worded. Exceptions are wrapped as std::exception_ptr without
 * being thrown through a real thread, and the box is caught by a prompt recorder and compared in
 * full.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>

#include "platform/error/Exception.h"
#include "platform/sys/SystemError.h"
#include "platform/sys/ThreadException.h"
#include "platform/ui/PromptRecorder.h"

namespace platform {
namespace {

// The pointer holds an object of the static type E, so the exact class must be passed in, not a
// reference to a base.
template <class E>
std::exception_ptr Thrown(E error) {
  return std::make_exception_ptr(std::move(error));
}

TEST(ThreadExceptionTest, DescribesEachKindOfException) {
  struct Case {
    std::exception_ptr error;
    std::string text;
  };
  // Derived classes have to be recognised before their bases: std::overflow_error is also a
  // std::runtime_error, and std::out_of_range also a std::logic_error. Types without an entry of
  // their own fall back to a base, as CDaoException does to "CException". An int32_t is read as an
  // errno value, while a double has no description.
  const Case cases[] = {
      {Thrown(CFileException(CFileException::fileNotFound, 2, "a.pbp", "a.pbp was not found.")),
       "CFileException: a.pbp was not found."},
      {Thrown(CArchiveException(CArchiveException::badSchema, "", "Bad schema.")),
       "CArchiveException: Bad schema."},
      {Thrown(CDBException("Locked.")), "CDBException: Locked."},
      {Thrown(CMemoryException()), "CMemoryException: Out of memory."},
      {Thrown(COleDispatchException("No server.")), "COleDispatchException: No server."},
      {Thrown(CUserException("Cancelled.")), "CUserException: Cancelled."},
      {Thrown(CDaoException(3021, "No current record.")), "CException: No current record."},
      {Thrown(std::overflow_error("big")), "std::overflow_error: big"},
      {Thrown(std::out_of_range("index")), "std::out_of_range: index"},
      {Thrown(std::invalid_argument("arg")), "std::invalid_argument: arg"},
      {Thrown(std::logic_error("logic")), "std::logic_error: logic"},
      {Thrown(std::runtime_error("boom")), "std::runtime_error: boom"},
      {Thrown(std::bad_alloc()), "std::bad_alloc: std::bad_alloc"},
      {Thrown(std::bad_function_call()), "std::exception: bad_function_call"},
      {Thrown(true), "true"},
      {Thrown(false), "false"},
      {Thrown(int32_t{ENOENT}), "No such file or directory"},
      {Thrown(2.5), "Unknown exception"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeThreadException(c.error), c.text);
}

TEST(ThreadExceptionTest, CutsAnExceptionMessageAt1000Characters) {
  const std::string text = DescribeThreadException(Thrown(CUserException(std::string(1500, 'x'))));
  // The limit counts the message without its prefix: 16 + 1000 characters remain of 16 + 1500.
  EXPECT_EQ(text, "CUserException: " + std::string(1000, 'x'));
}

TEST(ThreadExceptionTest, ShowsTheThreadAndTheReason) {
  ScopedPromptRecorder prompt;
  ShowThreadException("Cast Loop", "std::runtime_error: boom");
  // Stops the test here if no box was recorded, since the next lines index the first one.
  ASSERT_EQ(prompt->m_boxes.size(), 1u);
  EXPECT_EQ(prompt->m_boxes[0].text,
            "Cast Loop : Exception occured\n\n     std::runtime_error: boom\n\n"
            "     Thread terminating.\n\n");
  EXPECT_EQ(prompt->m_boxes[0].caption, "CQLThread Exception");
  EXPECT_EQ(prompt->m_boxes[0].buttons, MB_OK | MB_ICONERROR);
}

TEST(ThreadExceptionTest, SystemErrorTextIsEmptyForAnUnknownCode) {
  EXPECT_EQ(GetSystemErrorText(EACCES), "Permission denied");
  // The C library words unknown codes as "Unknown error"; the function has to give an empty string
  // instead.
  EXPECT_EQ(GetSystemErrorText(99999), "");
  EXPECT_EQ(GetSystemErrorText(-1), "");
}

}  // namespace
}  // namespace platform
