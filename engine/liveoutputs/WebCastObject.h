// The webcast component's object as the program reaches it: the named
// options the webcast client sets, and the properties that the main frame
// sets or reads directly (the white-branding addresses and the central
// service's switch). The webcast client holds one reference to the object for
// its life.
#pragma once

#include <cstdint>
#include <string>

class ITavrixWebCast {
 public:
  virtual ~ITavrixWebCast() = default;
  // 1 when the object took the option.
  virtual int SetOption(const std::string& name, const std::string& text) = 0;
  virtual int SetOption(const std::string& name, int32_t number) = 0;
  virtual void PutIsWhiteBrand(int whiteBrand) = 0;
  virtual void PutWhiteBrandUrl(const std::string& url) = 0;
  virtual void PutWhiteBrandDefaultUrl(const std::string& url) = 0;
  virtual void PutWhiteBrandLocalUrl(const std::string& url) = 0;
  virtual int GetVentoraEnabled() = 0;
};
