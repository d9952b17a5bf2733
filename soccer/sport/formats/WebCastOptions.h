// The named options of the running webcast object, which the live outputs own.
#pragma once

#include <cstdint>
#include <string>

class ITavrixWebCastOptions {
 public:
  virtual ~ITavrixWebCastOptions() = default;
  virtual int SetOption(const std::string& name, const std::string& text) = 0;
  virtual int SetOption(const std::string& name, int32_t number) = 0;
};
