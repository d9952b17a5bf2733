// The shared memory through which the interface program on this machine
// takes a quick-display request too long for a message: the block
// "/TAVRIX_801" of 10240 bytes. The main port owns one for the program's life.
#pragma once

#include <cstddef>
#include <string>

#include "platform/sys/SharedMemoryBlock.h"

class CTavrixInterfaceMemory {
 public:
  static constexpr const char* k801BlockName = "/TAVRIX_801";
  static constexpr size_t kBlockSize = 10240;

  CTavrixInterfaceMemory();

  // Clears the block and writes the request text: 1, or 0 when the text is
  // longer than the block or the block cannot be made.
  int Do801Message(const std::string& text);

 private:
  platform::CSharedMemoryBlock m_801Block;
};
