// The webcast component's settings: what its properties set and its pages
// edit, kept in its storage as "name=value" lines. The upload password is
// stored sealed (platform::ProtectSecret), never in clear.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Unknown.h"

struct SWebCastSettings {
  std::string m_sSeasonDBPath;
  std::string m_sUploadURL;
  std::string m_sUserName;
  std::string m_sPassword;
  int32_t m_nPort = 21;
  int32_t m_nRefreshTime = 10000;  // milliseconds
  int32_t m_nEnable = 0;
  int32_t m_bLog = 0;
  // Output bits (ITavrixWebCast::kHtmlOutput ...): a new component publishes
  // its page.
  uint32_t m_nOutputs = 0x01;
  int32_t m_bVentoraEnabled = 0;

  std::string Write() const;
  // Fields absent from the text keep their values; false for a password
  // that cannot be unsealed (it is then left empty).
  bool Read(const std::string& text);
};

// The component's settings as a whole, for its property pages.
class IWebCastSettings : public platform::IUnknown {
 public:
  static constexpr std::string_view kName = "IWebCastSettings";
  virtual SWebCastSettings GetSettings() = 0;
  virtual void PutSettings(const SWebCastSettings& settings) = 0;
};
