// The file channel of a port: its input and output sides.
#include "comm/port/CommPort.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/Wait.h"

int CVxCommPort::OpenFile() {
  const std::string name = GetName();
  m_fileIn.SetTempSubFolder(name);
  m_fileOut.SetTempSubFolder(name);
  const int in = m_fileIn.Open();
  const int out = m_fileOut.Open(false);
  return in || out ? 1 : 0;
}

// On the write thread: the block as the output file's content, then the
// write delay (cut short by the stop).
void CVxCommPort::WriteFileBlock(const char* bytes, int length) {
  const platform::Handle stop = m_write.m_hStop;
  if (m_fileOut.Write(bytes, length, stop)) {
    ShowTx(bytes, length, m_fileOut.GetPath().c_str());
  } else {
    SetPortStatus("Error writing file.");
  }
  platform::WaitForSingleObject(stop, GetWriteFileDelayTime());
}
