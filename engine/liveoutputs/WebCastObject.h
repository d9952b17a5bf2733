// The webcast component's object as the program reaches it: the operations
// and named options the webcast client forwards to it, and the properties
// that the main frame sets or reads directly (the white-branding addresses
// and the central service's switch). The webcast client holds one reference
// to the object for its life.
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

  // The client's operations; each 1 on success, 0 on failure.
  virtual int Start() = 0;
  virtual int Stop() = 0;
  virtual int Restart(int askFirst) = 0;
  virtual int FinalUpload() = 0;
  virtual int VerifyEnabled() = 0;
  virtual int GetEnabled() = 0;
  virtual int IsRunning() = 0;
  virtual int GetLog() = 0;
  virtual void PutLog(int log) = 0;
  // 1 when the object produces that output type.
  virtual int GetOutputType(int32_t type, int mustRun) = 0;
  virtual int Load(const std::string& name) = 0;
  virtual int Save(const std::string& name) = 0;
  virtual int ShowPropertyPage(int x, int y) = 0;
  virtual int GetOption(const std::string& name, std::string& value) = 0;
  // The live game document as UTF-8 XML text, filled from the open game.
  virtual int GetXmlDoc(std::string& xml) = 0;
};
