#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/sys/SharedMemoryBlock.h"

namespace platform {
namespace {

// What another program reads from the block: its whole content and mode.
struct SSeen {
  std::string content;
  mode_t mode = 0;
};

SSeen ReadBlock(const std::string& name, size_t size) {
  SSeen seen;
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

TEST(SharedMemoryBlockTest, EachTextClearsTheBlockAndALongerOneIsRefused) {
  const std::string name = "/vx-test-block-" + std::to_string(getpid());
  {
    CSharedMemoryBlock block(name, 16);
    ASSERT_TRUE(block.WriteText("a longer request"));
    ASSERT_TRUE(block.WriteText("short"));
    SSeen seen = ReadBlock(name, 16);
    EXPECT_EQ(seen.content, std::string("short") + std::string(11, '\0'));
    EXPECT_EQ(seen.mode, 0600u);
    EXPECT_FALSE(block.WriteText(std::string(17, 'x')));
    EXPECT_EQ(ReadBlock(name, 16).content, seen.content);
    EXPECT_TRUE(block.WriteText(std::string(16, 'y')));  // fills it, no terminator
    EXPECT_EQ(ReadBlock(name, 16).content, std::string(16, 'y'));
  }
  EXPECT_EQ(shm_open(name.c_str(), O_RDONLY, 0), -1);  // removed with the object
}

TEST(SharedMemoryBlockTest, ABlockOthersMayReadIsRefused) {
  const std::string name = "/vx-test-open-" + std::to_string(getpid());
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fchmod(fd, 0644), 0);
  close(fd);
  CSharedMemoryBlock block(name, 16);
  EXPECT_FALSE(block.WriteText("secret"));
  shm_unlink(name.c_str());
}

}  // namespace
}  // namespace platform
