// The engine's command-line parser: the switch "wb" turns white branding on.
#pragma once

#include "platform/app/CommandLineInfo.h"

class CTavrixCommandLineInfo : public platform::CCommandLineInfo {
 public:
  // "wb" exactly (case counts) switches white branding on; every argument,
  // "wb" included, then goes through the base parser as well.
  void ParseParam(const char* param, int isFlag, int isLast) override;
};
