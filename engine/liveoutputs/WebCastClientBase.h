// What the two webcast clients (the webcast component's and the PDA
// webcast's) offer the frame and the play-by-play tree. A client creates its
// component's object by name at construction and keeps it for its life; a
// component that is not installed leaves it without one. The client's
// operations and options go to an installed object and fail (0) without one;
// the play-by-play side is not reached yet: it sends nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/liveoutputs/WebCastObject.h"

namespace platform {
class CXmlDocument;
class IMainWindow;
}

class CTavrixWebCastClientBase : public ITavrixWebCastPbpClient {
 public:
  // Makes the object of an installed component; null when it is not installed.
  using ObjectSource = std::function<std::shared_ptr<ITavrixWebCast>()>;

  // Installs (or, with an empty source, removes) the component registered
  // under the name; clients made later create their object through it.
  static void SetObjectSource(const std::string& progId, ObjectSource source);

  ~CTavrixWebCastClientBase() override;

  int IsInstalled() const { return m_pObject != nullptr; }
  // The component's object for direct property calls; null when not installed.
  ITavrixWebCast* GetObject() const { return m_pObject.get(); }

  int Start();
  int Stop();
  int Restart(int askFirst);
  int FinalUpload();
  int VerifyEnabled();
  int GetLog();
  void PutLog(int log);
  // 1 when the component produces that output (bit 8: the central service).
  int GetOutputType(int32_t type, int mustRun);
  // The stored settings; an empty name is the default file.
  int Load(const std::string& name);
  int Save(const std::string& name);
  int ShowPropertyPage(platform::IMainWindow* parent, int x, int y);
  int GetOption(const std::string& name, std::string& value);
  // Sets a named option of the installed object; 0 when not installed.
  int SetOption(const std::string& name, int32_t value);

  // The play-by-play side.
  std::unique_ptr<ITavrixWebCastXmlNode> CreateXmlNodeForWebcast(const std::string& name,
                                                                 const std::string& text,
                                                                 uint32_t id) override;
  void PbpAddXml(const std::string& rootName, uint32_t parentId, uint32_t nextId,
                 std::unique_ptr<ITavrixWebCastXmlNode> node) override;
  void DeleteCstvPbpNodes(uint32_t id, const std::string& rootName) override;
  void PbpAdd(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId,
              const std::string& text, const std::string& extraText) override;
  void PbpDelete(int32_t item) override;
  int NeedNativeOutput() override;
  int NeedCstvXmlOutput() override;
  int SetOption(const std::string& name, const std::string& value) override;
  int GetEnabled() override;
  int IsRunning() override;

 protected:
  explicit CTavrixWebCastClientBase(const std::string& progId);

 private:
  std::shared_ptr<ITavrixWebCast> m_pObject;
};

// The client of the webcast component "Tavrix.WebCast".
class CTavrixWebCast : public CTavrixWebCastClientBase {
 public:
  static constexpr const char kProgId[] = "Tavrix.WebCast";
  CTavrixWebCast() : CTavrixWebCastClientBase(kProgId) {}

  // Tells the installed component that the program runs white-branded: its
  // synchronisation address serves as both the default and the current one.
  // 0 when the component is not installed.
  int SetWhiteBrandProperties(const std::string& syncUrl, const std::string& localUrl);
  // The component's live game document, the component started for the
  // purpose when it is not running (and stopped again): 0 with "Webcast is
  // not installed." without a component, or "Failed to get the XML doc".
  int GetXmlDoc(platform::CXmlDocument& document);
};

// The client of the separately installed PDA webcast "QelWebCastPda.WebCast".
class CQelWebCastPda : public CTavrixWebCastClientBase {
 public:
  static constexpr const char kProgId[] = "QelWebCastPda.WebCast";
  CQelWebCastPda() : CTavrixWebCastClientBase(kProgId) {}

  // Hand the open game's competition, the refresh time and the season
  // database to the PDA webcast.
  int RetrieveCompID();
  int RetrieveRefreshTime();
  int RetrieveSeasonDBPath();
};
