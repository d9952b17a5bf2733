// Makes the webcast component "installed" for as long as it lives: every
// webcast client made meanwhile holds the same scripted object, which keeps
// the options and properties set on it and the operations called on it, and
// answers as scripted: a working object starts, stops and uploads; options
// read back what m_optionValues holds.
#pragma once

#include <map>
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

  int Start() override { return Run("Start", 1); }
  int Stop() override { return Run("Stop", 0); }
  int Restart(int) override { return Run("Restart", 1); }
  int FinalUpload() override { return Called("FinalUpload", m_bWorks); }
  int VerifyEnabled() override { return Called("VerifyEnabled", m_bEnabled); }
  int GetEnabled() override { return m_bEnabled; }
  int IsRunning() override { return m_bRunning; }
  int GetLog() override { return m_bLog; }
  void PutLog(int log) override { m_bLog = log; }
  int GetOutputType(int32_t type, int) override { return (m_nOutputTypes & type) != 0; }
  int Load(const std::string& name) override { return Called("Load " + name, 1); }
  int Save(const std::string& name) override { return Called("Save " + name, 1); }
  int ShowPropertyPage(int x, int y) override {
    return Called("ShowPropertyPage " + std::to_string(x) + " " + std::to_string(y), 1);
  }
  int GetOption(const std::string& name, std::string& value) override {
    ++m_optionReads[name];
    auto found = m_optionValues.find(name);
    if (found == m_optionValues.end()) return 0;
    value = found->second;
    return 1;
  }
  // The scripted document text; none (0) while m_sXmlDoc is empty.
  int GetXmlDoc(std::string& xml) override {
    xml = m_sXmlDoc;
    return Called("GetXmlDoc", !m_sXmlDoc.empty());
  }

  std::vector<std::string> m_options;
  std::string m_sXmlDoc;
  // The operations called, in order ("Start", "Save ", ...).
  std::vector<std::string> m_calls;
  std::map<std::string, std::string> m_optionValues;
  std::map<std::string, int> m_optionReads;
  int m_bWorks = 1;  // Start, Stop, Restart and FinalUpload succeed
  int m_bEnabled = 0;
  int m_bRunning = 0;
  int m_bLog = 0;
  int32_t m_nOutputTypes = 0;
  // -1 until set.
  int m_bIsWhiteBrand = -1;
  std::string m_sWhiteBrandUrl;
  std::string m_sWhiteBrandDefaultUrl;
  std::string m_sWhiteBrandLocalUrl;
  int m_bVentoraEnabled = 0;

 private:
  int Called(const std::string& call, int result) {
    m_calls.push_back(call);
    return result;
  }
  // A start or stop that works leaves the object running or not.
  int Run(const std::string& call, int running) {
    if (m_bWorks) m_bRunning = running;
    return Called(call, m_bWorks);
  }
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
