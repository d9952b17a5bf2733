// Opening and closing a port: the channel of its type and its two threads.
#include "comm/port/CommPort.h"
#include "comm/socket/BlockingSocket.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/SerialLine.h"
#include "platform/text/Text.h"

int CVxCommPort::Open() {
  if (IsOpen() || !IsPortEnabled() || (!GetEnableRx() && !GetEnableTx())) return 0;
  if (!OpenChannel()) return 0;
  const bool started = (!GetEnableRx() || StartThread(m_read, &CVxCommPort::ReadThreadEntry, false)) &&
                       (!GetEnableTx() || StartThread(m_write, &CVxCommPort::WriteThreadEntry, true));
  if (!started) {
    // Everything the attempt set up goes; the status keeps the channel's
    // success text, which an ending thread would otherwise replace.
    const std::string status = GetPortStatus();
    CloseReadThread();
    CloseWriteThread();
    CloseChannel();
    SetPortStatus(status);
    return 0;
  }
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_bOpen = 1;
  }
  if (GetType() == kSerial) SetCommStatus();
  return 1;
}

int CVxCommPort::OpenChannel() {
  const int type = GetType();
  const int port = GetPort();
  // "<kind> Port <n>" or its failure text; the open result.
  const auto report = [&](int opened, const char* kind) {
    SetPortStatus(opened ? platform::Format("%s Port %d", kind, port)
                         : platform::Format("Error: %s Port %d failed to open", kind, port));
    return opened ? 1 : 0;
  };
  switch (type) {
    case kUdp: return report(OpenUdp(), "UDP");
    case kTcp: return report(OpenTcp(), "TCP");
    case kHttp: return report(OpenHttp(), "HTTP");
    case kSerial: {
      const int opened = OpenCom();
      SetPortStatus(opened ? platform::Format("COM%d,%d,%d,%s", port, GetBaud(), GetDatabits(), GetParity().c_str())
                           : platform::Format("Error: COM%d Failed to open", port));
      return opened;
    }
    // This system has no IPX: the open fails with its failure text.
    case kIpx: SetPortStatus(platform::Format("Error: IPX Socket %d failed to open", port)); return 0;
    case kFile: {
      const int opened = OpenFile();
      SetPortStatus(opened ? platform::Format("In %s, Out %s", m_fileIn.GetPath().c_str(), m_fileOut.GetPath().c_str())
                           : "Error: Failed to open file mode");
      return opened;
    }
    case kDde: {
      const int opened = OpenDde();
      const char* text = opened ? "Server:%s Topic:%s" : "Error: Failed to connect to Server:%s Topic:%s";
      platform::CQLCriticalSectionLock hold(m_settingsLock);
      SetPortStatus(platform::Format(text, m_dde.GetServer().c_str(), m_dde.GetTopic().c_str()));
      return opened;
    }
    default: return 0;  // no channel, no status
  }
}

int CVxCommPort::Close() {
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    if (!m_bOpen) return 1;
    m_bOpen = 0;
    m_sStatus = "Error: Port closed";
  }
  // Transfers under way end now, not at the threads' ten-second limit.
  m_fileIn.Abort();
  m_fileOut.Abort();
  CloseReadThread();
  CloseWriteThread();
  DestroyMonitor();
  const int type = GetType();
  CloseChannel();
  return type >= kSerial && type <= kHttp ? 1 : 0;
}

void CVxCommPort::CloseChannel() {
  CloseStream();
  m_pSerial.reset();
  m_fileIn.Close();
  m_fileOut.Close();
  m_dde.Disconnect();
  if (!m_pSocket) return;
  try {
    m_pSocket->Close();
  } catch (const CVxCommBlockSockException&) {
    // the descriptor is released all the same
  }
  m_pSocket.reset();
  WinSockShutdown();
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_destinations.clear();
}
