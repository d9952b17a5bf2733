/*
 * Connects a stream port to HTTP in both directions: written blocks go to sender threads, and
 * bodies the server receives go to the port. Open builds the senders, sets the receiver and starts
 * the server last; Close undoes this and also cleans up after a failed Open.
 */
#include "comm/http/HttpPortIO.h"

#include "comm/http/HttpWriteThread.h"
#include "comm/socket/AddressList.h"

CVxCommHttpPortIO::CVxCommHttpPortIO() : m_server(this) {}

CVxCommHttpPortIO::~CVxCommHttpPortIO() { Close(); }

int CVxCommHttpPortIO::Open(IVxCommStreamPort* port) {
  Close();
  if (port == nullptr) return 0;
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pPort = port;
    if (port->GetEnableTx()) {
      const uint16_t number = static_cast<uint16_t>(port->GetPort());
      for (const std::string& entry : comm::SplitAddressList(port->GetOutputAddrList())) {
        m_writers.push_back(std::make_unique<CWriteHttpThread>(entry, number, port, m_nDropped));
      }
    }
    {
      std::lock_guard<std::mutex> delivery(m_deliveryLock);
      // Set before the server starts, so that the first body already finds its receiver.
      m_pReceiver = port;
    }
    if (!port->GetEnableRx() || m_server.Start(port->GetPort())) {
      m_bOpen = 1;
      return 1;
    }
  }
  Close();
  return 0;
}

void CVxCommHttpPortIO::Close() {
  std::vector<std::unique_ptr<CWriteHttpThread>> writers;
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_bOpen = 0;
    m_pPort = nullptr;
    // Moved out under the lock but destroyed after it is released, so a concurrent Write need not
    // wait for the threads to end.
    writers.swap(m_writers);
    std::lock_guard<std::mutex> delivery(m_deliveryLock);
    m_pReceiver = nullptr;
  }
  writers.clear();  // each abandons its transfer and ends its thread
  m_server.Stop();
}

int CVxCommHttpPortIO::Write(const char* bytes, int length) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  if (length <= 0) return 1;
  for (const auto& writer : m_writers) {
    // Counted per destination: a block refused by two senders adds 2. The result stays 1
    // regardless.
    if (!writer->Post(bytes, length)) ++m_nDropped;
  }
  return 1;
}

SVxCommStreamDrops CVxCommHttpPortIO::GetDrops() const {
  SVxCommStreamDrops drops = m_server.GetDrops();
  drops.m_nDroppedBlocks = m_nDropped;
  return drops;
}

void CVxCommHttpPortIO::Deliver(const char* bytes, int length) {
  if (length <= 0) return;  // a POST without a body delivers nothing
  std::lock_guard<std::mutex> delivery(m_deliveryLock);
  if (m_pReceiver) m_pReceiver->DeliverStreamData(bytes, length, "");
}
