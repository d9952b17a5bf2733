/*
 * Checks sealing and opening a secret end to end: the sealed text hides the secret, differs on
 * each call, and opens only unaltered and under the key that sealed it. A failed opening must
 * leave the output string as it was.
 */
#include "platform/net/ProtectedSecret.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

TEST(ProtectedSecretTest, SealsUnderAnOwnerOnlyKeyAndOpensOnlyUnaltered) {
  // Must exist before the first ProtectSecret call, since the key file is looked for under this
  // root below.
  const testing_support::ScopedDataRoot root;
  const std::string sealed = ProtectSecret("pa55wrd");
  ASSERT_TRUE(IsProtectedSecret(sealed));
  EXPECT_EQ(sealed.find("pa55wrd"), std::string::npos);
  EXPECT_NE(ProtectSecret("pa55wrd"), sealed) << "a fresh nonce each time";
  std::string clear;
  ASSERT_TRUE(UnprotectSecret(sealed, clear));
  EXPECT_EQ(clear, "pa55wrd");

  struct stat key {};
  ASSERT_EQ(stat((root.Path() / ".secret.key").c_str(), &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600u);

  std::string altered = sealed;
  // Picks a character that surely differs from the present one: '0' becomes '1', and anything else
  // becomes '0'.
  altered.back() = altered.back() == '0' ? '1' : '0';
  clear = "unchanged";
  EXPECT_FALSE(UnprotectSecret(altered, clear));
  EXPECT_FALSE(UnprotectSecret("pa55wrd", clear)) << "not sealed";
  EXPECT_FALSE(UnprotectSecret("sealed:zz", clear));
  EXPECT_EQ(clear, "unchanged");

  // Another installation's key does not open it.
  const testing_support::ScopedDataRoot other;
  EXPECT_FALSE(UnprotectSecret(sealed, clear));
}

}  // namespace
}  // namespace platform
