/*
 * Holds one named block and turns its write result into 1 or 0.
 */
#include "engine/liveoutputs/InterfaceMemory.h"

CTavrixInterfaceMemory::CTavrixInterfaceMemory() : m_801Block(k801BlockName, kBlockSize) {}

int CTavrixInterfaceMemory::Do801Message(const std::string& text) {
  return m_801Block.WriteText(text) ? 1 : 0;
}
