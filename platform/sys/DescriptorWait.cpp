/*
 * Polls a borrowed descriptor without waiting, in the direction chosen when the watch was made.
 */
#include "platform/sys/DescriptorWait.h"

#include <poll.h>

#include <memory>

namespace platform {

short DescriptorWait::WakeEvents() const {
  return m_readiness == Readiness::Readable ? POLLIN : POLLOUT;
}

bool DescriptorWait::TryAcquire() {
  pollfd descriptor{m_fd, WakeEvents(), 0};
  // poll reports POLLERR, POLLHUP and POLLNVAL unasked, so a failed descriptor also counts as
  // signalled.
  return poll(&descriptor, 1, 0) > 0 && descriptor.revents != 0;
}

Handle CreateDescriptorWait(int fd, DescriptorWait::Readiness readiness) {
  if (fd < 0) return nullptr;
  return std::make_shared<DescriptorWait>(fd, readiness);
}

}  // namespace platform
