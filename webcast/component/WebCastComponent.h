// The webcast component "Tavrix.WebCast": it keeps the program's webcast
// settings and options, the game's document (native and XML play-by-play),
// and while it runs publishes the local webcast on its thread "Cast Loop":
// a first pass at the start, then one every refresh time, and one on
// FinalUpload. A pass writes the document as XML (output 0x02) or as one
// HTML page (0x01) into the upload folder, replacing the file atomically.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/com/Persist.h"
#include "webcast/api/WebCastInterfaces.h"
#include "webcast/component/WebCastDocument.h"
#include "webcast/component/WebCastSettings.h"

class CTavrixWebCastComponent : public ITavrixWebCast,
                                public ITavrixWebCastPbp,
                                public platform::IPersistStorage,
                                public platform::ISpecifyPropertyPages,
                                public IWebCastSettings,
                                private platform::CRefCounted {
 public:
  using HRESULT = platform::HRESULT;
  static constexpr const char* kProgId = kTavrixWebCastProgId;
  // The four property pages, in tab order.
  static const std::vector<std::string>& PageIds();

  CTavrixWebCastComponent() = default;
  ~CTavrixWebCastComponent() override;

  HRESULT QueryInterface(std::string_view name, void** out) override;
  uint32_t AddRef() override { return AddReference(); }
  uint32_t Release() override { return ReleaseReference(); }

  HRESULT get_SeasonDBPath(std::string* path) override;
  HRESULT put_SeasonDBPath(const std::string& path) override;
  HRESULT get_UploadURL(std::string* url) override;
  HRESULT put_UploadURL(const std::string& url) override;
  HRESULT get_UserName(std::string* name) override;
  HRESULT put_UserName(const std::string& name) override;
  HRESULT get_Password(std::string* password) override;
  HRESULT put_Password(const std::string& password) override;
  HRESULT get_Port(int32_t* port) override;
  HRESULT put_Port(int32_t port) override;
  HRESULT get_RefreshTime(int32_t* milliseconds) override;
  HRESULT put_RefreshTime(int32_t milliseconds) override;
  HRESULT get_Enable(int32_t* enable) override;
  HRESULT put_Enable(int32_t enable) override;
  HRESULT Start() override;
  HRESULT Stop() override;
  HRESULT Restart() override;
  HRESULT get_CompID(int32_t* compId) override;
  HRESULT put_CompID(int32_t compId) override;
  HRESULT get_Running(int32_t* running) override;
  HRESULT SetOption(const std::string& name, const platform::COleVariant& value) override;
  HRESULT GetOption(const std::string& name, platform::COleVariant* value) override;
  HRESULT get_Log(int32_t* log) override;
  HRESULT put_Log(int32_t log) override;
  HRESULT get_OutputXML(int32_t* xml) override;
  HRESULT put_IndexPage(const std::string& html) override;
  HRESULT get_OutType(uint32_t* outputs) override;
  HRESULT get_XmlDoc(std::unique_ptr<platform::CXmlDocument>* document) override;
  HRESULT FinalUpload(int32_t* done) override;
  HRESULT get_VentoraEnabled(int32_t* enabled) override;
  HRESULT put_VentoraEnabled(int32_t enabled) override;
  HRESULT put_IsWhiteBrand(int32_t whiteBrand) override;
  HRESULT put_WhiteBrandUrl(const std::string& url) override;
  HRESULT put_WhiteBrandDefaultUrl(const std::string& url) override;
  HRESULT put_WhiteBrandLocalUrl(const std::string& url) override;

  HRESULT Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId, const std::string& text,
              const std::string& shotText, int32_t* success) override;
  HRESULT Delete(int32_t id, int32_t* success) override;
  HRESULT GetXML(platform::COleVariant* xml, int32_t* success) override;
  HRESULT SetXML(const std::string& xml, int32_t* success) override;
  HRESULT PbpAddXml(const std::string& rootName, int32_t parentId, int32_t siblingId, platform::CXmlNode node,
                    int32_t* success) override;
  HRESULT DeleteCstvPbpNodes(int32_t id, const std::string& rootName, int32_t* success) override;

  HRESULT Load(platform::CStorage* storage) override;
  HRESULT Save(platform::CStorage* storage, int sameAsLoad) override;
  HRESULT GetPages(std::vector<std::string>* pages) override;

  SWebCastSettings GetSettings() override;
  void PutSettings(const SWebCastSettings& settings) override;

 private:
  template <typename T>
  HRESULT Get(T* out, const T& field);
  template <typename T>
  HRESULT Put(T& field, const T& value);
  void SetOptionLocked(const std::string& name, const std::string& value);
  void MarkDirty();
  void CastLoop();
  // One pass: the local webcast written; false when it could not be.
  bool Publish();
  void StopThread();
  void LogLine(const std::string& line);

  std::mutex m_mutex;
  SWebCastSettings m_settings;
  int32_t m_nCompID = 0;
  std::string m_sIndexPage;
  std::string m_sWhiteBrandUrl, m_sWhiteBrandDefaultUrl, m_sWhiteBrandLocalUrl;
  int32_t m_bIsWhiteBrand = 0;
  std::map<std::string, platform::COleVariant> m_options;
  CWebCastDocument m_document;

  // The publishing thread and its wake-ups.
  std::thread m_thread;
  std::condition_variable m_wake;
  bool m_bRunning = false;
  bool m_bStopping = false;
  bool m_bPassWanted = false;
  // Serialises passes of the thread and of FinalUpload, and lines of the log.
  std::mutex m_publishing;
  std::mutex m_logging;
};
