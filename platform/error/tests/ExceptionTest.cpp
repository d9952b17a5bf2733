/*
 * Checks that errno values map to the right file causes, and that ThrowErrno raises an exception
 * carrying both the cause and the file name.
 */
#include "platform/error/Exception.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(FileException, CauseFollowsErrno) {
  struct Case { int error; int cause; };
  // EINVAL has no cause of its own, so it stands for the values that fall back to
  // genericException.
  for (Case c : {Case{ENOENT, CFileException::fileNotFound}, Case{EACCES, CFileException::accessDenied},
                 Case{ENOSPC, CFileException::diskFull}, Case{EINVAL, CFileException::genericException}})
    EXPECT_EQ(CFileException::CauseFromErrno(c.error), c.cause) << c.error;
}

TEST(FileException, ThrownWithFileNameAndCause) {
  try {
    CFileException::ThrowErrno(ENOENT, "/no/such/file");
    FAIL() << "no exception";
  } catch (const CException& caught) {
    ASSERT_EQ(caught.GetKind(), CException::Kind::File);
    // The kind was asserted just above, which makes this downcast valid.
    const auto& file = static_cast<const CFileException&>(caught);
    EXPECT_EQ(file.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(file.m_strFileName, "/no/such/file");
  }
}

}  // namespace
}  // namespace platform
