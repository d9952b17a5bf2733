// The stream channels: TCP (peers and a listening server) and HTTP (posts
// to each destination and a server). Each is an I/O object of its own that
// the port opens, writes through and closes.
#include "comm/http/HttpPortIO.h"
#include "comm/port/CommPort.h"
#include "comm/tcp/TcpPortIO.h"
#include "platform/sys/CriticalSectionLock.h"

int CVxCommPort::OpenTcp() { return OpenStream(std::make_unique<CVxCommTcpPortIO>()); }

int CVxCommPort::OpenHttp() { return OpenStream(std::make_unique<CVxCommHttpPortIO>()); }

int CVxCommPort::OpenStream(std::unique_ptr<IVxCommStreamIO> channel) {
  WinSockStartup();
  ParseIPAddressArray();  // the destination list, which the stream types show only
  if (!channel->Open(this)) {
    WinSockShutdown();
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_destinations.clear();
    return 0;
  }
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_pStreamIO = std::move(channel);
  return 1;
}

void CVxCommPort::CloseStream() {
  std::unique_ptr<IVxCommStreamIO> channel;
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    channel = std::move(m_pStreamIO);
  }
  if (!channel) return;
  // Closed without the settings lock: its threads read the settings.
  channel->Close();
  channel.reset();
  WinSockShutdown();
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_destinations.clear();
}
