// The UDP channel: the socket bound to the port number on every local
// address, the destination list, the read loop and the write to each
// destination.
#include <thread>

#include "comm/port/CommPort.h"
#include "comm/socket/AddressList.h"
#include "comm/socket/BlockingSocket.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/DescriptorWait.h"
#include "platform/sys/Wait.h"

namespace {

constexpr int kDatagramsPerWake = 64;
// Room for bursts: the system's default receive buffer holds only a few
// hundred small datagrams.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;
const char* const kAnyBroadcast = "255.255.255.255";

}  // namespace

int CVxCommPort::WinSockStartup() {
  ++nWinSockReferences;
  return 1;
}

int CVxCommPort::WinSockShutdown() {
  --nWinSockReferences;
  return 1;
}

int CVxCommPort::ParseIPAddressArray() {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  m_destinations.clear();
  if (m_bBroadcast) return 0;
  const uint16_t port = static_cast<uint16_t>(m_nPort);
  for (const std::string& token : comm::SplitAddressList(m_sOutputAddrList)) {
    if (std::isalpha(static_cast<unsigned char>(token[0]))) {
      try {
        m_destinations.push_back(CVxCommBlockingSocket::GetHostByName(token.c_str(), port));
      } catch (const CVxCommBlockSockException&) {
        // a name that does not resolve is left out
      }
    } else {
      m_destinations.emplace_back(token, port);
    }
  }
  return m_destinations.empty() ? 0 : 1;
}

int CVxCommPort::OpenUdp() { return OpenIpSocket(SOCK_DGRAM, 1); }

int CVxCommPort::OpenIpSocket(int socketType, int broadcast) {
  const int port = GetPort();
  if (port < kLowestPort || port > kHighestPort) return 0;
  WinSockStartup();
  m_bindAddress = CSockAddr(INADDR_ANY, static_cast<uint16_t>(port));
  if (!ParseIPAddressArray()) SetBroadcast(1);
  if (IsBroadcast()) {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    m_destinations.emplace_back(kAnyBroadcast, static_cast<uint16_t>(port));
  }
  int opened = 1;
  m_pSocket = std::make_unique<CVxCommBlockingSocket>();
  try {
    m_pSocket->Create(socketType, broadcast, 1);
    setsockopt(*m_pSocket, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes);
    m_pSocket->Bind(&m_bindAddress);
  } catch (const CVxCommBlockSockException&) {
    opened = 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kOpenPauseMs));
  if (!opened) CloseChannel();  // the socket and the Winsock reference go back
  return opened;
}

uint32_t CVxCommPort::ReadThreadProcUdp(CVxCommThreadGate& gate) {
  const platform::Handle stop = m_read.m_hStop;
  const platform::Handle readable =
      platform::CreateDescriptorWait(*m_pSocket, platform::DescriptorWait::Readiness::Readable);
  std::vector<char> buffer(m_pSocket->GetMaxRecvBufferSize() + 1);
  for (;;) {
    const uint32_t woke = WaitWithoutGate(gate, {stop, readable}, kUdpReceiveWaitMs);
    if (gate.IsAbandoned() || woke == platform::WAIT_OBJECT_0) return 0;
    if (woke != platform::WAIT_OBJECT_0 + 1) continue;
    // Everything already waiting is taken before the next wait, a bounded
    // number at a time so that the stop event is seen soon.
    for (int taken = 0; taken < kDatagramsPerWake; ++taken) {
      CSockAddr sender;
      int count = 0;
      try {
        count = m_pSocket->ReceiveDatagram(buffer.data(), static_cast<int>(buffer.size()) - 1, 0,
                                           &sender, 1);
      } catch (const CVxCommBlockSockException&) {
        break;  // none left, or an error the next wait reports again
      }
      HandleReadData(buffer.data(), count, sender.AddressText().c_str());
      if (gate.IsAbandoned()) return 0;
    }
  }
}

int CVxCommPort::WriteUdp(const char* bytes, int length) {
  const std::vector<CSockAddr> destinations = GetDestinationList();
  for (const CSockAddr& destination : destinations) {
    // Each destination gets its own try: one that fails costs the others nothing.
    try {
      if (m_pSocket->SendDatagram(bytes, length, kUdpSendTimeoutMs, &destination, m_write.m_hStop) < length) {
        return 1;  // stopped while pausing between datagrams
      }
    } catch (const CVxCommBlockSockException&) {
      ++m_nFailedSends;
      continue;
    }
    ShowTx(bytes, length, destination.AddressText().c_str());
  }
  return 1;
}
