// What the stream channels (TCP and HTTP) use of the port they serve, and
// what the port uses of its open stream channel.
#pragma once

#include <cstdint>
#include <string>

class IVxCommStreamPort {
 public:
  virtual ~IVxCommStreamPort() = default;
  virtual int GetPort() const = 0;
  virtual int GetEnableTx() const = 0;
  virtual int GetEnableRx() const = 0;
  virtual std::string GetOutputAddrList() const = 0;
  // The port's receive path; the source may be null.
  virtual int DeliverStreamData(const char* bytes, int length, const char* source) = 0;
  // The monitor of sent blocks.
  virtual int ShowTx(const char* bytes, int length, const char* source) = 0;
};

// What a stream channel dropped or refused.
struct SVxCommStreamDrops {
  uint64_t m_nRefusedConnections = 0;  // accepts the system refused (no descriptor left)
  uint64_t m_nDroppedBlocks = 0;       // blocks a peer or writer gave up on
  uint64_t m_nBoundedRequests = 0;     // requests ended by a bound on what a client sends
};

class IVxCommStreamIO {
 public:
  virtual ~IVxCommStreamIO() = default;
  // 1 when the channel is open for the port.
  virtual int Open(IVxCommStreamPort* port) = 0;
  virtual void Close() = 0;
  virtual int Write(const char* bytes, int length) = 0;
  virtual SVxCommStreamDrops GetDrops() const = 0;
};
