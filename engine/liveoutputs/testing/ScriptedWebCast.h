// A recording webcast server for the tests: it keeps the properties and
// options set on it and every call made, in order, and answers as scripted.
// CScopedWebCastComponent registers it under a ProgID for as long as it
// lives, so every webcast client made meanwhile holds the same object; asked
// for the PDA server's interfaces it serves as the PDA webcast.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/liveoutputs/WebCastClientBase.h"
#include "platform/com/Persist.h"

class CScriptedWebCastObject : public ITavrixWebCast,
                               public ITavrixWebCastPbp,
                               public platform::IPersistStorage,
                               public platform::ISpecifyPropertyPages,
                               private platform::CRefCounted {
 public:
  using HRESULT = platform::HRESULT;

  HRESULT QueryInterface(std::string_view name, void** out) override;
  uint32_t AddRef() override { return AddReference(); }
  uint32_t Release() override { return ReleaseReference(); }

  HRESULT get_SeasonDBPath(std::string* path) override { return Get(path, m_sSeasonDBPath); }
  HRESULT put_SeasonDBPath(const std::string& path) override { return Put("SeasonDBPath", m_sSeasonDBPath, path); }
  HRESULT get_UploadURL(std::string* url) override { return Get(url, m_sUploadURL); }
  HRESULT put_UploadURL(const std::string& url) override { return Put("UploadURL", m_sUploadURL, url); }
  HRESULT get_UserName(std::string* name) override { return Get(name, m_sUserName); }
  HRESULT put_UserName(const std::string& name) override { return Put("UserName", m_sUserName, name); }
  HRESULT get_Password(std::string* password) override { return Get(password, m_sPassword); }
  HRESULT put_Password(const std::string& password) override { return Put("Password", m_sPassword, password); }
  HRESULT get_Port(int32_t* port) override { return Get(port, m_nPort); }
  HRESULT put_Port(int32_t port) override { return Put("Port", m_nPort, port); }
  HRESULT get_RefreshTime(int32_t* milliseconds) override { return Get(milliseconds, m_nRefreshTime); }
  HRESULT put_RefreshTime(int32_t milliseconds) override { return Put("RefreshTime", m_nRefreshTime, milliseconds); }
  HRESULT get_Enable(int32_t* enable) override { return Get(enable, m_bEnabled); }
  HRESULT put_Enable(int32_t enable) override { return Put("Enable", m_bEnabled, enable); }
  HRESULT Start() override { return Run("Start", 1); }
  HRESULT Stop() override { return Run("Stop", 0); }
  HRESULT Restart() override { return Run("Restart", 1); }
  HRESULT get_CompID(int32_t* compId) override { return Get(compId, m_nCompID); }
  HRESULT put_CompID(int32_t compId) override { return Put("CompID", m_nCompID, compId); }
  HRESULT get_Running(int32_t* running) override { return Get(running, m_bRunning); }
  HRESULT SetOption(const std::string& name, const platform::COleVariant& value) override;
  HRESULT GetOption(const std::string& name, platform::COleVariant* value) override;
  HRESULT get_Log(int32_t* log) override { return Get(log, m_bLog); }
  HRESULT put_Log(int32_t log) override { return Put("Log", m_bLog, log); }

  HRESULT get_OutputXML(int32_t* xml) override { return Get(xml, m_bOutputXml); }
  HRESULT put_IndexPage(const std::string& html) override { return Put("IndexPage", m_sIndexPage, html); }
  HRESULT get_OutType(uint32_t* outputs) override;
  // The scripted document text; E_FAIL while m_sXmlDoc is empty.
  HRESULT get_XmlDoc(std::unique_ptr<platform::CXmlDocument>* document) override;
  HRESULT FinalUpload(int32_t* done) override;
  HRESULT get_VentoraEnabled(int32_t* enabled) override { return Get(enabled, m_bVentoraEnabled); }
  HRESULT put_VentoraEnabled(int32_t enabled) override { return Put("VentoraEnabled", m_bVentoraEnabled, enabled); }
  HRESULT put_IsWhiteBrand(int32_t whiteBrand) override { return Put("IsWhiteBrand", m_bIsWhiteBrand, whiteBrand); }
  HRESULT put_WhiteBrandUrl(const std::string& url) override { return Put("WhiteBrandUrl", m_sWhiteBrandUrl, url); }
  HRESULT put_WhiteBrandDefaultUrl(const std::string& url) override {
    return Put("WhiteBrandDefaultUrl", m_sWhiteBrandDefaultUrl, url);
  }
  HRESULT put_WhiteBrandLocalUrl(const std::string& url) override {
    return Put("WhiteBrandLocalUrl", m_sWhiteBrandLocalUrl, url);
  }

  // The play-by-play calls are logged in m_pbp: "Add p i id team text|shot",
  // "Delete id", "PbpAddXml root parent sibling <xml>", "DeleteCstv id root".
  HRESULT Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId, const std::string& text,
              const std::string& shotText, int32_t* success) override;
  HRESULT Delete(int32_t id, int32_t* success) override;
  HRESULT GetXML(platform::COleVariant* xml, int32_t* success) override;
  HRESULT SetXML(const std::string& xml, int32_t* success) override;
  HRESULT PbpAddXml(const std::string& rootName, int32_t parentId, int32_t siblingId, platform::CXmlNode node,
                    int32_t* success) override;
  HRESULT DeleteCstvPbpNodes(int32_t id, const std::string& rootName, int32_t* success) override;

  // Keeps m_sSettings in the stream "Settings".
  HRESULT Load(platform::CStorage* storage) override;
  HRESULT Save(platform::CStorage* storage, int sameAsLoad) override;
  HRESULT GetPages(std::vector<std::string>* pages) override;

  // Options as set: "name=text" or "name#number" ("name=" removed it).
  std::vector<std::string> m_options;
  // The operations called, in order: "Start", "Stop", "Restart",
  // "FinalUpload", "Load", "Save", "GetXmlDoc", "GetPages".
  std::vector<std::string> m_calls;
  // Everything, in order: "put_Name value", "get_OutType", the options and
  // the operations.
  std::vector<std::string> m_log;
  std::vector<std::string> m_pbp;
  // What GetOption answers; SetOption keeps its text here too.
  std::map<std::string, std::string> m_optionValues;
  std::map<std::string, int> m_optionReads;
  int m_bWorks = 1;  // Start, Stop, Restart, FinalUpload and Save succeed
  int32_t m_bEnabled = 0;
  int32_t m_bRunning = 0;
  int32_t m_bLog = 0;
  int32_t m_nOutputTypes = 0x01;
  int m_bOutTypeReadable = 1;
  int32_t m_bOutputXml = 0;
  std::string m_sXmlDoc;
  std::string m_sSettings;
  std::vector<std::string> m_pages;
  std::string m_sSeasonDBPath, m_sUploadURL, m_sUserName, m_sPassword, m_sIndexPage;
  int32_t m_nPort = 0, m_nRefreshTime = 0, m_nCompID = 0;
  // -1 until set.
  int32_t m_bIsWhiteBrand = -1;
  std::string m_sWhiteBrandUrl;
  std::string m_sWhiteBrandDefaultUrl;
  std::string m_sWhiteBrandLocalUrl;
  int32_t m_bVentoraEnabled = 0;

 private:
  template <typename T>
  HRESULT Get(T* out, const T& value) {
    if (!out) return platform::E_POINTER;
    *out = value;
    return platform::S_OK;
  }
  template <typename T>
  HRESULT Put(const char* name, T& field, const T& value) {
    field = value;
    if constexpr (std::is_same_v<T, std::string>)
      m_log.push_back(std::string("put_") + name + " " + value);
    else
      m_log.push_back(std::string("put_") + name + " " + std::to_string(value));
    return platform::S_OK;
  }
  HRESULT Called(const std::string& call, int works);
  // A start or stop that works leaves the object running or not.
  HRESULT Run(const std::string& call, int running);
};

class CScopedWebCastComponent {
 public:
  explicit CScopedWebCastComponent(const std::string& progId = CTavrixWebCast::kProgId);
  ~CScopedWebCastComponent();
  CScopedWebCastComponent(const CScopedWebCastComponent&) = delete;
  CScopedWebCastComponent& operator=(const CScopedWebCastComponent&) = delete;

  CScriptedWebCastObject& Object() { return *m_pObject.Get(); }

 private:
  std::string m_sProgId;
  platform::CComPtr<CScriptedWebCastObject> m_pObject;
};
