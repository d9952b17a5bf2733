// A wait object over a descriptor owned by someone else (a socket): it is
// signalled while the descriptor is readable, or writable for a writing
// watch, and also when the descriptor reports an error or a hang-up, so that
// the waiter goes on to the call that reports it.
#pragma once

#include "platform/sys/Handle.h"

namespace platform {

class DescriptorWait : public WaitObject {
 public:
  enum class Readiness { Readable, Writable };

  DescriptorWait(int fd, Readiness readiness) : m_fd(fd), m_readiness(readiness) {}

  int WakeFd() const override { return m_fd; }
  short WakeEvents() const override;
  bool TryAcquire() override;

 private:
  int m_fd;
  Readiness m_readiness;
};

// The watch of fd; the descriptor must stay open while anyone waits on it.
Handle CreateDescriptorWait(int fd, DescriptorWait::Readiness readiness);

}  // namespace platform
