// The two webcast clients: the webcast component's (CTavrixWebCast) and the
// separately installed PDA webcast's (CQelWebCastPda). A client creates its
// server's object by ProgID at construction (platform/com) and holds one
// reference to it for its life; a server that is not installed leaves it
// without one, and every operation then gives its failure value (0, empty
// text) without calling anything. The base holds what both servers share.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/foundation/tree/WebCastPbpClient.h"
#include "platform/com/Unknown.h"
#include "webcast/api/WebCastInterfaces.h"

namespace platform {
class CXmlDocument;
class IMainWindow;
}  // namespace platform
class CTavrixRules;
class TCompID;

class CTavrixWebCastClientBase : public ITavrixWebCastPbpClient {
 public:
  static constexpr const char kOptionMaxPeriod[] = "MaxPeriod";
  static constexpr const char kOptionPlayClock[] = "PlayClock";
  static constexpr const char kOptionAutoGenFileName[] = "AutoGenFileName";
  // The refresh time pushed before every start, in milliseconds.
  static constexpr int32_t kRefreshTime = 10000;

  ~CTavrixWebCastClientBase() override;

  int IsInstalled() const { return m_pServer ? 1 : 0; }
  // Lets the server go; the client is then not installed. 0.
  int Release();
  IWebCastServer* GetObject() const { return m_pServer.Get(); }
  // "Not Implemented!" when installed, else empty.
  std::string GetStatus() const;

  virtual int Start() = 0;
  virtual int Stop();
  virtual int Restart(int askFirst) = 0;
  // Makes sure the shell offers the webcast: an Enable of 0 becomes the
  // client's enable value. 1 when Enable reads nonzero.
  int VerifyEnabled();
  int GetEnabled() override;
  int IsRunning() override;
  int GetLog();
  int PutLog(int log);

  int SetCompID(const TCompID& compId);
  int SetEnabled(int32_t enable);
  int SetPort(int32_t port);
  int SetRefreshTime(int32_t milliseconds);
  int SetSeasonDBPath(const std::string& path);
  int SetUploadURL(const std::string& url);
  int SetUserName(const std::string& name);
  int SetPassword(const std::string& password);
  TCompID GetCompID();
  int32_t GetPort();
  int32_t GetRefreshTime();
  std::string GetSeasonDBPath();
  std::string GetUploadURL();
  std::string GetUserName();
  std::string GetPassword();
  // Push the open game's competition, the refresh time and the season database.
  int RetrieveCompID();
  int RetrieveRefreshTime();
  virtual int RetrieveSeasonDBPath() = 0;

  // An empty text removes the option on the server.
  int SetOption(const std::string& name, const std::string& value) override;
  int SetOption(const std::string& name, int32_t value);
  int GetOption(const std::string& name, std::string& value);
  int GetOption(const std::string& name, int32_t& value);

  // The stored settings; an empty path is the default file.
  virtual int Load(const std::string& path);
  virtual int Save(const std::string& path);
  // The server's property pages in the modal frame "Tavrix Webcast"; the
  // settings are saved afterwards, OK or Cancel.
  virtual void ShowPropertyPage(platform::IMainWindow* parent, int x, int y) = 0;

  // The native play-by-play; nothing while the server is not running.
  void PbpAdd(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId, const std::string& text,
              const std::string& extraText) override;
  void PbpDelete(int32_t item) override;
  // 1 when the call succeeded and the server reported success.
  int PbpAddLine(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId, const std::string& text,
                 const std::string& extraText);
  virtual int PbpDeleteItem(int32_t item);
  std::string PbpGetXML();
  int PbpSetXML(const std::string& xml);

  // The folder ending in "/" when the path's last folder is "Debug" or
  // "Release" (case-insensitive) and the path up to that folder then; else empty.
  static std::string StripDevDir(const std::string& path);
  // The program folder, ending in "/".
  static std::string GetProgramDir();

 protected:
  CTavrixWebCastClientBase(platform::CComPtr<IWebCastServer> server, std::string_view pbpInterface,
                           std::string storageName, int32_t enableValue);
  // The server registered under the ProgID, asked for the named interface,
  // which is or derives from IWebCastServer; null when it is not installed.
  static platform::CComPtr<IWebCastServer> CreateServer(const char* progId, std::string_view interfaceName);
  // The season's rules when they are loaded; null otherwise (nothing is
  // loaded for the webcast, which would ask for a rules file).
  static CTavrixRules* LoadedRules();
  // Number of periods and the automatic file name with the extension.
  int SetOptionsFor(const std::string& extension);
  int LoadFrom(const std::string& path);
  int SaveTo(const std::string& path);
  void ShowPages(platform::IMainWindow* owner, int x, int y);
  virtual std::string DefaultSettingsFile() const = 0;
  platform::CComPtr<IWebCastPbp> Pbp() const;
  bool Running() const;

  platform::CComPtr<IWebCastServer> m_pServer;

 private:
  std::string_view m_sPbpInterface;
  std::string m_sStorageName;
  int32_t m_nEnableValue;
};

// The client of the webcast component "Tavrix.WebCast".
class CTavrixWebCast : public CTavrixWebCastClientBase {
 public:
  static constexpr const char* kProgId = kTavrixWebCastProgId;
  CTavrixWebCast();
  ~CTavrixWebCast() override;

  ITavrixWebCast* Server() const { return static_cast<ITavrixWebCast*>(m_pServer.Get()); }

  int Start() override;
  int Stop() override;
  int Restart(int askFirst) override;
  // Any of the HTML, XML, CSTV, Ventora or PlayScope outputs on.
  int CanStart(int unused);
  int FinalUpload();
  // With a running server whose "Dirty" reads "TRUE", asks whether to make
  // one last upload and stop.
  void ShouldDoFinalUpdateCompOver();
  // Asked for 1, 2, 4 or 8 only; must-run: 0 while the server is stopped.
  int GetOutputType(int32_t type, int mustRun);
  int NeedNativeOutput() override;
  int NeedCstvXmlOutput() override;
  int SaveIndexPage(const std::string& html);
  int GetVentoraEnabled();
  void PutVentoraEnabled(int enabled);
  // Tells the component that the program runs white-branded: its
  // synchronisation address serves as both the default and the current one.
  int SetWhiteBrandProperties(const std::string& syncUrl, const std::string& localUrl);
  int RetrieveSeasonDBPath() override;

  std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string& name,
                                                                 const std::string& namespaceUri,
                                                                 uint32_t id) override;
  void PbpAddXml(const std::string& rootName, uint32_t parentId, uint32_t nextId,
                 std::unique_ptr<ITavrixWebCastXmlNode> node) override;
  void DeleteCstvPbpNodes(uint32_t id, const std::string& rootName) override;
  int PbpDeleteItem(int32_t item) override;
  int GetCstvIdNodeExists(uint32_t id) const { return m_cstvIds.count(id) != 0; }

  // The component's live game document, rebuilt from the play-by-play in
  // play-by-play entry; the component is started for it when stopped (and
  // stopped again). 0 with "Webcast is not installed." without a component,
  // or "Failed to get the XML doc".
  int GetXmlDoc(platform::CXmlDocument& document);

  int Load(const std::string& path) override;
  int Save(const std::string& path) override;
  void ShowPropertyPage(platform::IMainWindow* parent, int x, int y) override;
  // The settings file of an earlier installation (program folder) moved to
  // the common data folder once, through the component.
  int Migrate();
  // 1 when the common data folder exists or was made.
  static int CheckAndCreateProgramData();

 protected:
  std::string DefaultSettingsFile() const override;

 private:
  int SetWebcastProperties();
  int SetOptions();
  int StartServer(bool restart);

  int m_bForceCstvXml = 0;
  std::unique_ptr<platform::CXmlDocument> m_pXmlDoc;
  std::set<uint32_t> m_cstvIds;
};

// The client of the separately installed PDA webcast "QelWebCastPda.WebCast".
class CQelWebCastPda : public CTavrixWebCastClientBase {
 public:
  static constexpr const char kProgId[] = "QelWebCastPda.WebCast";
  CQelWebCastPda();

  int Start() override;
  int Restart(int askFirst) override;
  int Load(const std::string& path) override;
  void ShowPropertyPage(platform::IMainWindow* parent, int x, int y) override;
  int RetrieveSeasonDBPath() override;

  // The PDA webcast has no XML play-by-play.
  std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string&, const std::string&,
                                                                 uint32_t) override {
    return nullptr;
  }
  void PbpAddXml(const std::string&, uint32_t, uint32_t, std::unique_ptr<ITavrixWebCastXmlNode>) override {}
  void DeleteCstvPbpNodes(uint32_t, const std::string&) override {}
  int NeedNativeOutput() override { return 0; }
  int NeedCstvXmlOutput() override { return 0; }

 protected:
  std::string DefaultSettingsFile() const override;
};
