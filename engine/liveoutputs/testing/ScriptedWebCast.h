// Makes the webcast component "installed" for as long as it lives: every
// webcast client made meanwhile holds the same scripted object, which keeps
// the options and properties set on it and answers VentoraEnabled as
// scripted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/liveoutputs/WebCastClientBase.h"

class CScriptedWebCastObject : public ITavrixWebCast {
 public:
  // Kept as "name=text" or "name#number".
  int SetOption(const std::string& name, const std::string& text) override {
    m_options.push_back(name + "=" + text);
    return 1;
  }
  int SetOption(const std::string& name, int32_t number) override {
    m_options.push_back(name + "#" + std::to_string(number));
    return 1;
  }
  void PutIsWhiteBrand(int whiteBrand) override { m_bIsWhiteBrand = whiteBrand; }
  void PutWhiteBrandUrl(const std::string& url) override { m_sWhiteBrandUrl = url; }
  void PutWhiteBrandDefaultUrl(const std::string& url) override { m_sWhiteBrandDefaultUrl = url; }
  void PutWhiteBrandLocalUrl(const std::string& url) override { m_sWhiteBrandLocalUrl = url; }
  int GetVentoraEnabled() override { return m_bVentoraEnabled; }

  std::vector<std::string> m_options;
  // -1 until set.
  int m_bIsWhiteBrand = -1;
  std::string m_sWhiteBrandUrl;
  std::string m_sWhiteBrandDefaultUrl;
  std::string m_sWhiteBrandLocalUrl;
  int m_bVentoraEnabled = 0;
};

class CScopedWebCastComponent {
 public:
  explicit CScopedWebCastComponent(const std::string& progId = CTavrixWebCast::kProgId)
      : m_sProgId(progId), m_pObject(std::make_shared<CScriptedWebCastObject>()) {
    CTavrixWebCastClientBase::SetObjectSource(m_sProgId, [object = m_pObject] { return object; });
  }
  ~CScopedWebCastComponent() { CTavrixWebCastClientBase::SetObjectSource(m_sProgId, nullptr); }
  CScopedWebCastComponent(const CScopedWebCastComponent&) = delete;
  CScopedWebCastComponent& operator=(const CScopedWebCastComponent&) = delete;

  CScriptedWebCastObject& Object() { return *m_pObject; }

 private:
  std::string m_sProgId;
  std::shared_ptr<CScriptedWebCastObject> m_pObject;
};
