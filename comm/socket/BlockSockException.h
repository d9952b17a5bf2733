// The one exception of the blocking socket: the failed step's name and the
// socket error code (0 for a time-out). Thrown by value.
#pragma once

#include <cstddef>
#include <string>

#include "platform/error/Exception.h"

class CVxCommBlockSockException : public platform::CException {
 public:
  CVxCommBlockSockException(std::string text, int errorCode);

  // "%s error #%d" with the code, "%s error" without, cut to the buffer's
  // size less one and terminated; 1.
  int GetErrorMessage(char* buffer, size_t size, unsigned* helpContext = nullptr) const;
  using platform::CException::GetErrorMessage;

  const std::string& GetText() const { return m_strText; }
  int GetErrorCode() const { return m_nError; }

 private:
  std::string m_strText;
  int m_nError;
};
