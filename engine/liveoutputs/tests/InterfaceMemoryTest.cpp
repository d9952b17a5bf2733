/*
 * Checks that a request written through CTavrixInterfaceMemory replaces the whole shared-memory
 * block, which is read back by its name.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "engine/liveoutputs/InterfaceMemory.h"

namespace {

std::string Read801Block() {
  std::string content(CTavrixInterfaceMemory::kBlockSize, '?');
  const int fd = shm_open("/TAVRIX_801", O_RDONLY, 0);
  if (fd < 0) return {};
  EXPECT_EQ(pread(fd, content.data(), content.size(), 0), static_cast<ssize_t>(content.size()));
  close(fd);
  return content;
}

TEST(InterfaceMemoryTest, The801RequestFillsTheClearedBlockUpToItsSize) {
  CTavrixInterfaceMemory memory;
  ASSERT_EQ(memory.Do801Message(std::string(10240, 'x')), 1);
  ASSERT_EQ(memory.Do801Message("<801>short</801>"), 1);
  // The text is 16 characters long, so 10224 zero bytes must have replaced the rest of the x's.
  const std::string expected = "<801>short</801>" + std::string(10240 - 16, '\0');
  EXPECT_TRUE(Read801Block() == expected);
  // One byte more than the block holds is refused, and the short request stays in place.
  EXPECT_EQ(memory.Do801Message(std::string(10241, 'y')), 0);
  EXPECT_TRUE(Read801Block() == expected);
}

}  // namespace
