// The properties of the webcast component's object that the main frame sets
// or reads directly: the white-branding addresses and the central service's
// switch. The webcast client holds one reference to the object for its life.
#pragma once

#include <string>

class ITavrixWebCast {
 public:
  virtual ~ITavrixWebCast() = default;
  virtual void PutIsWhiteBrand(int whiteBrand) = 0;
  virtual void PutWhiteBrandUrl(const std::string& url) = 0;
  virtual void PutWhiteBrandDefaultUrl(const std::string& url) = 0;
  virtual void PutWhiteBrandLocalUrl(const std::string& url) = 0;
  virtual int GetVentoraEnabled() = 0;
};
