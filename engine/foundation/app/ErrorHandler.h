// The engine's placeholder error handler: it handles nothing.
#pragma once

#include "platform/error/Exception.h"

class UTavrixErrorHandler {
 public:
  virtual ~UTavrixErrorHandler() = default;

  // Each returns 0: the error is not handled.
  int HandleError(platform::CArchiveException* exception);
  int HandleError(platform::CDaoException* exception);
  int HandleError(platform::CFileException* exception);
  int HandleError(platform::CMemoryException* exception);
};
