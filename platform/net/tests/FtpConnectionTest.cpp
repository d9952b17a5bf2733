/*
 * Runs CFtpConnection against a local CFtpTestServer, a new one with its own temporary root for
 * each test, to check the size bound of a download and the effect of the abort flag.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/net/FtpConnection.h"
#include "platform/net/testing/FtpTestServer.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

TEST(FtpConnectionTest, AFileAboveTheBoundIsNotTaken) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder / "root");
  // At 100 bytes the file is one above the first bound and equal to the second, which fixes the
  // bound as inclusive.
  testing_support::WriteFile(folder / "root" / "data.txt", std::string(100, 'd'));
  ftp_testing::CFtpTestServer server(folder / "root", "coach", "secret");
  CFtpConnection connection("coach", "secret");
  ASSERT_TRUE(connection.Open(server.Address()));
  EXPECT_FALSE(connection.GetFile("data.txt", folder / "copy.txt", 99));
  EXPECT_NE(connection.GetLastCode(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "copy.txt"));
  EXPECT_TRUE(connection.GetFile("data.txt", folder / "copy.txt", 100));
  EXPECT_EQ(connection.GetLastCode(), 0);
  EXPECT_EQ(testing_support::ReadFile(folder / "copy.txt"), std::string(100, 'd'));
}

TEST(FtpConnectionTest, AnAbortEndsTheTransfersAtOnce) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder / "root");
  ftp_testing::CFtpTestServer server(folder / "root", "coach", "secret");
  // Declared before the connection, which gets its address, and therefore destroyed after it.
  std::atomic<bool> abort{true};
  CFtpConnection connection("coach", "secret");
  connection.SetAbortFlag(&abort);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(connection.Open(server.Address()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  abort = false;
  // The same connection must open once the flag is cleared, so an abort may not leave it unusable.
  EXPECT_TRUE(connection.Open(server.Address()));
}

}  // namespace
}  // namespace platform
