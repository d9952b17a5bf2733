/*
 * Builds the message once from the step's name and the code, and copies it into a caller's buffer
 * on request.
 */
#include "comm/socket/BlockSockException.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Text.h"

namespace {

std::string MessageOf(const std::string& text, int errorCode) {
  return errorCode != 0 ? platform::Format("%s error #%d", text.c_str(), errorCode)
                        : platform::Format("%s error", text.c_str());
}

}  // namespace

// The base class is initialised first, so the message is made before text is moved from.
CVxCommBlockSockException::CVxCommBlockSockException(std::string text, int errorCode)
    : platform::CException(Kind::Other, MessageOf(text, errorCode)),
      m_strText(std::move(text)), m_nError(errorCode) {}

int CVxCommBlockSockException::GetErrorMessage(char* buffer, size_t size, unsigned*) const {
  if (buffer == nullptr || size == 0) return 1;
  const std::string& message = GetErrorMessage();
  // With a size of 4, three characters and the terminator fit.
  const size_t count = std::min(message.size(), size - 1);
  std::memcpy(buffer, message.data(), count);
  buffer[count] = '\0';
  return 1;
}
