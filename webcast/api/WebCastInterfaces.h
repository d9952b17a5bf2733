// The interfaces of the webcast component ("Tavrix.WebCast") and of the
// separately installed PDA webcast server ("QelWebCastPda.WebCast"), as the
// program's webcast clients call them. Both servers share their first
// properties and operations (IWebCastServer) and the native play-by-play
// (IWebCastPbp); the component adds its own to each. Texts are UTF-8; every method gives an HRESULT and its
// values through out-pointers (E_POINTER for a null one).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/Unknown.h"
#include "platform/variant/Variant.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

// The classes of the webcast component's library: the component, then its
// four property pages in tab order.
inline constexpr const char kTavrixWebCastProgId[] = "Tavrix.WebCast";
inline constexpr const char* kTavrixWebCastPages[] = {"Tavrix.WebCast.UploadPage", "Tavrix.WebCast.PublishingPage",
                                                      "Tavrix.WebCast.OutputsPage", "Tavrix.WebCast.LogPage"};

class IWebCastServer : public platform::IUnknown {
 public:
  using HRESULT = platform::HRESULT;
  static constexpr std::string_view kName = "IWebCastServer";
  virtual HRESULT get_SeasonDBPath(std::string* path) = 0;
  virtual HRESULT put_SeasonDBPath(const std::string& path) = 0;
  virtual HRESULT get_UploadURL(std::string* url) = 0;
  virtual HRESULT put_UploadURL(const std::string& url) = 0;
  virtual HRESULT get_UserName(std::string* name) = 0;
  virtual HRESULT put_UserName(const std::string& name) = 0;
  virtual HRESULT get_Password(std::string* password) = 0;
  virtual HRESULT put_Password(const std::string& password) = 0;
  virtual HRESULT get_Port(int32_t* port) = 0;
  virtual HRESULT put_Port(int32_t port) = 0;
  // The publishing interval in milliseconds.
  virtual HRESULT get_RefreshTime(int32_t* milliseconds) = 0;
  virtual HRESULT put_RefreshTime(int32_t milliseconds) = 0;
  virtual HRESULT get_Enable(int32_t* enable) = 0;
  virtual HRESULT put_Enable(int32_t enable) = 0;
  virtual HRESULT Start() = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT Restart() = 0;
  virtual HRESULT get_CompID(int32_t* compId) = 0;
  virtual HRESULT put_CompID(int32_t compId) = 0;
  virtual HRESULT get_Running(int32_t* running) = 0;
  // An empty value removes the option; E_INVALIDARG without a name.
  virtual HRESULT SetOption(const std::string& name, const platform::COleVariant& value) = 0;
  virtual HRESULT GetOption(const std::string& name, platform::COleVariant* value) = 0;
  virtual HRESULT get_Log(int32_t* log) = 0;
  virtual HRESULT put_Log(int32_t log) = 0;
};

class ITavrixWebCast : public IWebCastServer {
 public:
  static constexpr std::string_view kName = "ITavrixWebCast";
  // Output bits of get_OutType.
  enum : uint32_t {
    kHtmlOutput = 0x01,
    kXmlOutput = 0x02,
    kCstvOutput = 0x04,
    kVentoraOutput = 0x08,
    kLiveScoreOutput = 0x10,
    kPlayScopeOutput = 0x20,
  };
  virtual HRESULT get_OutputXML(int32_t* xml) = 0;
  virtual HRESULT put_IndexPage(const std::string& html) = 0;
  virtual HRESULT get_OutType(uint32_t* outputs) = 0;
  // A copy of the game's document, the caller's own.
  virtual HRESULT get_XmlDoc(std::unique_ptr<platform::CXmlDocument>* document) = 0;
  virtual HRESULT FinalUpload(int32_t* done) = 0;
  virtual HRESULT get_VentoraEnabled(int32_t* enabled) = 0;
  virtual HRESULT put_VentoraEnabled(int32_t enabled) = 0;
  virtual HRESULT put_IsWhiteBrand(int32_t whiteBrand) = 0;
  virtual HRESULT put_WhiteBrandUrl(const std::string& url) = 0;
  virtual HRESULT put_WhiteBrandDefaultUrl(const std::string& url) = 0;
  virtual HRESULT put_WhiteBrandLocalUrl(const std::string& url) = 0;
};

class IWebCastPbp : public platform::IUnknown {
 public:
  using HRESULT = platform::HRESULT;
  static constexpr std::string_view kName = "IWebCastPbp";
  virtual HRESULT Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId, const std::string& text,
                      const std::string& shotText, int32_t* success) = 0;
  // Id -2 removes the whole play-by-play.
  virtual HRESULT Delete(int32_t id, int32_t* success) = 0;
  // A text variant with the document's play-by-play element as XML.
  virtual HRESULT GetXML(platform::COleVariant* xml, int32_t* success) = 0;
  virtual HRESULT SetXML(const std::string& xml, int32_t* success) = 0;
};

class ITavrixWebCastPbp : public IWebCastPbp {
 public:
  static constexpr std::string_view kName = "ITavrixWebCastPbp";
  // Inserts a copy of the caller's node below the list named rootName, in
  // the period parentId, before the play siblingId (0: at the end).
  virtual HRESULT PbpAddXml(const std::string& rootName, int32_t parentId, int32_t siblingId,
                            platform::CXmlNode node, int32_t* success) = 0;
  virtual HRESULT DeleteCstvPbpNodes(int32_t id, const std::string& rootName, int32_t* success) = 0;
};

// The PDA webcast server's interfaces are the shared ones under its own
// names: asked for by these, it gives its IWebCastServer and IWebCastPbp.
inline constexpr std::string_view kQelWebCastPdaInterface = "IQelWebCastPda";
inline constexpr std::string_view kQelWebCastPdaPbpInterface = "IQelWebCastPdaPbp";
