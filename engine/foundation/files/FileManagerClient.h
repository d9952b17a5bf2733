// Reaches the process's file manager: the newest one living.
#pragma once

#include "engine/foundation/types/Installed.h"

class CTavrixFileManager;

class GTavrixFileManagerClient {
 public:
  virtual ~GTavrixFileManagerClient() = default;

  static CTavrixFileManager* GetFileManager() { return TInstalled<CTavrixFileManager>::Get(); }
};
