/*
 * Exercises CSharedMemoryBlock against real POSIX shared memory, looking at the blocks through
 * shm_open so that the class is not its own witness. MakeBlock plays a program that got there
 * first and ReadBlock one that looks in later; the process id in the names keeps parallel runs
 * apart. A block made by the object must vanish with it, while a found one stays, so the tests
 * that call MakeBlock unlink the name themselves.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/sys/SharedMemoryBlock.h"

namespace platform {
namespace {

std::string BlockName(const char* what) { return std::string("/vx-test-") + what + "-" + std::to_string(getpid()); }

// What another program sees of the block: its content and mode; mode 0 when
// there is no block.
struct SSeen {
  std::string content;
  mode_t mode = 0;
};

SSeen ReadBlock(const std::string& name, size_t size) {
  SSeen seen;
  // Without O_CREAT a missing block stays missing, and the caller gets the default mode 0.
  const int fd = shm_open(name.c_str(), O_RDONLY, 0);
  if (fd < 0) return seen;
  struct stat info {};
  fstat(fd, &info);
  seen.mode = info.st_mode & 0777;
  seen.content.resize(size);
  EXPECT_EQ(pread(fd, seen.content.data(), size, 0), static_cast<ssize_t>(size));
  close(fd);
  return seen;
}

// A block another program made, with its text and mode.
void MakeBlock(const std::string& name, size_t size, const std::string& text, mode_t mode = 0600) {
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
  ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  // Sets the exact mode on the open block; the mode given to shm_open is cut by the umask and
  // would ignore the parameter.
  ASSERT_EQ(fchmod(fd, mode), 0);
  close(fd);
}

TEST(SharedMemoryBlockTest, AMadeBlockIsPrivateZeroedAndGoesWithItsMaker) {
  const std::string name = BlockName("made");
  {
    CSharedMemoryBlock block(name, 16);
    ASSERT_TRUE(block.Create());
    EXPECT_EQ(ReadBlock(name, 16).content, std::string(16, '\0'));
    std::memcpy(block.View(), "request", 7);
    const SSeen seen = ReadBlock(name, 16);
    // 7 bytes of text and 9 untouched zeros make up the 16.
    EXPECT_EQ(seen.content, "request" + std::string(9, '\0'));
    EXPECT_EQ(seen.mode, 0600u);

    CSharedMemoryBlock reader(name, 16);
    ASSERT_TRUE(reader.OpenExisting(true));
    EXPECT_TRUE(reader.IsReadOnly());
    EXPECT_EQ(std::string(reader.View(), 7), "request");
  }
  EXPECT_EQ(ReadBlock(name, 16).mode, 0u) << "removed with the object that made it";
}

TEST(SharedMemoryBlockTest, AFoundBlockKeepsItsContentAndOutlivesTheObject) {
  const std::string name = BlockName("found");
  MakeBlock(name, 16, "the other's text");
  {
    CSharedMemoryBlock block(name, 16);
    ASSERT_TRUE(block.Create());
    EXPECT_EQ(std::string(block.View(), 16), "the other's text");
  }
  EXPECT_EQ(ReadBlock(name, 16).content, "the other's text");
  shm_unlink(name.c_str());
  CSharedMemoryBlock missing(name, 16);
  EXPECT_FALSE(missing.OpenExisting(true));
}

TEST(SharedMemoryBlockTest, ABlockOthersMayReadOrTooSmallIsRefused) {
  const std::string name = BlockName("refused");
  MakeBlock(name, 16, "secret", 0644);
  CSharedMemoryBlock open(name, 16);
  // The size fits here, so the mode 0644 alone must cause the refusal.
  EXPECT_FALSE(open.Create());
  EXPECT_FALSE(open.OpenExisting(true));
  shm_unlink(name.c_str());

  MakeBlock(name, 8, "short");
  CSharedMemoryBlock small(name, 16);
  // The mode is the accepted 0600 this time; 8 bytes cannot back a view of 16.
  EXPECT_FALSE(small.Create());
  EXPECT_FALSE(small.IsMapped());
  shm_unlink(name.c_str());
}

}  // namespace
}  // namespace platform
