/*
 * Forwards each client operation to the server object in m_pServer and folds its HRESULT into a
 * plain value: setters give 1 or 0, property getters the value or the type's empty one. Settings
 * travel through a storage file that the server reads and writes itself through IPersistStorage.
 * Play-by-play calls pass two gates, Running() and then Pbp(), which asks the server anew for its
 * play-by-play interface each time. The derived clients supply the interface names, the storage
 * name and the enable value once, at construction, and build their own Start, Load and page
 * display on the protected helpers.
 */
#include "engine/liveoutputs/WebCastClientBase.h"

#include <cctype>
#include <utility>

#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/reports/names/RecordNames.h"
#include "platform/com/ComCreate.h"
#include "platform/com/Persist.h"
#include "platform/com/PropertyFrame.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Prompt.h"

using platform::COleVariant;
using platform::SUCCEEDED;

// pbpInterface is kept as a string_view, so the text behind it must outlive the client; a constant
// does. storageName is moved into an owned string. The server may be null.
CTavrixWebCastClientBase::CTavrixWebCastClientBase(platform::CComPtr<IWebCastServer> server,
                                                   std::string_view pbpInterface, std::string storageName,
                                                   int32_t enableValue)
    : m_pServer(std::move(server)),
      m_sPbpInterface(pbpInterface),
      m_sStorageName(std::move(storageName)),
      m_nEnableValue(enableValue) {}

CTavrixWebCastClientBase::~CTavrixWebCastClientBase() = default;

platform::CComPtr<IWebCastServer> CTavrixWebCastClientBase::CreateServer(const char* progId,
                                                                         std::string_view interfaceName) {
  void* out = nullptr;
  // The object comes back as a bare void*, so it must be cast to exactly the interface that was
  // asked for before it is converted to the shared base. Attach then takes over the reference that
  // the creation handed out, without adding another.
  if (!SUCCEEDED(platform::CoCreateInstance(progId, interfaceName, &out))) return {};
  // The component's own interface derives from the shared one as its first base.
  if (interfaceName == ITavrixWebCast::kName)
    return platform::CComPtr<IWebCastServer>::Attach(static_cast<ITavrixWebCast*>(out));
  // Any other interface name is taken to yield an IWebCastServer pointer directly.
  return platform::CComPtr<IWebCastServer>::Attach(static_cast<IWebCastServer*>(out));
}

int CTavrixWebCastClientBase::Release() {
  m_pServer.Reset();
  return 0;
}

// The text depends only on whether a server is held; the server itself is not asked.
std::string CTavrixWebCastClientBase::GetStatus() const { return IsInstalled() ? "Not Implemented!" : ""; }

// A failed read counts as not running, which also closes the play-by-play methods that test this
// first.
bool CTavrixWebCastClientBase::Running() const {
  int32_t running = 0;
  return m_pServer && SUCCEEDED(m_pServer->get_Running(&running)) && running != 0;
}

int CTavrixWebCastClientBase::IsRunning() { return Running(); }

int CTavrixWebCastClientBase::Stop() { return m_pServer && SUCCEEDED(m_pServer->Stop()); }

int CTavrixWebCastClientBase::VerifyEnabled() {
  int32_t enable = 0;
  if (!m_pServer || !SUCCEEDED(m_pServer->get_Enable(&enable))) return 0;
  // Only an Enable of 0 is replaced; another nonzero value stays as it is. The result of the put
  // is dropped because the property is read again below: with an enable value of 1, a put that
  // works reads back 1 and gives 1, and one that fails reads back 0 and gives 0.
  if (enable == 0) SetEnabled(m_nEnableValue);
  return GetEnabled() != 0;
}

// Gives the raw Enable value, not just 0 or 1; 0 also stands for a missing server or a failed
// read.
int CTavrixWebCastClientBase::GetEnabled() {
  int32_t enable = 0;
  return m_pServer && SUCCEEDED(m_pServer->get_Enable(&enable)) ? enable : 0;
}

int CTavrixWebCastClientBase::GetLog() {
  int32_t log = 0;
  return m_pServer && SUCCEEDED(m_pServer->get_Log(&log)) && log != 0;
}

int CTavrixWebCastClientBase::PutLog(int log) { return m_pServer && SUCCEEDED(m_pServer->put_Log(log)); }

int CTavrixWebCastClientBase::SetCompID(const TCompID& compId) {
  // The interface carries the ID as a signed 32-bit number. GetCompID casts it back to unsigned,
  // so an ID with the top bit set survives the round trip: 0x80000001 travels as -2147483647 and
  // returns as 0x80000001.
  return m_pServer && SUCCEEDED(m_pServer->put_CompID(static_cast<int32_t>(compId.GetValue())));
}
int CTavrixWebCastClientBase::SetEnabled(int32_t enable) {
  return m_pServer && SUCCEEDED(m_pServer->put_Enable(enable));
}
int CTavrixWebCastClientBase::SetPort(int32_t port) { return m_pServer && SUCCEEDED(m_pServer->put_Port(port)); }
int CTavrixWebCastClientBase::SetRefreshTime(int32_t milliseconds) {
  return m_pServer && SUCCEEDED(m_pServer->put_RefreshTime(milliseconds));
}
int CTavrixWebCastClientBase::SetSeasonDBPath(const std::string& path) {
  return m_pServer && SUCCEEDED(m_pServer->put_SeasonDBPath(path));
}
int CTavrixWebCastClientBase::SetUploadURL(const std::string& url) {
  return m_pServer && SUCCEEDED(m_pServer->put_UploadURL(url));
}
int CTavrixWebCastClientBase::SetUserName(const std::string& name) {
  return m_pServer && SUCCEEDED(m_pServer->put_UserName(name));
}
int CTavrixWebCastClientBase::SetPassword(const std::string& password) {
  return m_pServer && SUCCEEDED(m_pServer->put_Password(password));
}

namespace {

// A property read through the server's getter; the type's empty value when
// there is no server or the read fails.
template <typename T, typename Server, typename Getter>
T Read(Server* server, Getter getter) {
  T value{};
  // A fresh T{} is returned instead of value, since a getter that fails may already have written
  // something into it.
  if (!server || !SUCCEEDED((server->*getter)(&value))) return T{};
  return value;
}

}  // namespace

TCompID CTavrixWebCastClientBase::GetCompID() {
  return TCompID(static_cast<uint32_t>(Read<int32_t>(m_pServer.Get(), &IWebCastServer::get_CompID)));
}
int32_t CTavrixWebCastClientBase::GetPort() { return Read<int32_t>(m_pServer.Get(), &IWebCastServer::get_Port); }
int32_t CTavrixWebCastClientBase::GetRefreshTime() {
  return Read<int32_t>(m_pServer.Get(), &IWebCastServer::get_RefreshTime);
}
std::string CTavrixWebCastClientBase::GetSeasonDBPath() {
  return Read<std::string>(m_pServer.Get(), &IWebCastServer::get_SeasonDBPath);
}
std::string CTavrixWebCastClientBase::GetUploadURL() {
  return Read<std::string>(m_pServer.Get(), &IWebCastServer::get_UploadURL);
}
std::string CTavrixWebCastClientBase::GetUserName() {
  return Read<std::string>(m_pServer.Get(), &IWebCastServer::get_UserName);
}
std::string CTavrixWebCastClientBase::GetPassword() {
  return Read<std::string>(m_pServer.Get(), &IWebCastServer::get_Password);
}

// The result is 1 even when there is no server or the put fails, so it cannot be used to tell
// whether the ID arrived.
int CTavrixWebCastClientBase::RetrieveCompID() {
  SetCompID(open_game::OpenCompID());
  return 1;
}

int CTavrixWebCastClientBase::RetrieveRefreshTime() {
  SetRefreshTime(kRefreshTime);
  return 1;
}

int CTavrixWebCastClientBase::SetOption(const std::string& name, const std::string& value) {
  // Empty text is sent as an empty variant, not as an empty string, which is how the server can
  // tell a removal from a value.
  return m_pServer && SUCCEEDED(m_pServer->SetOption(name, value.empty() ? COleVariant() : COleVariant(value)));
}

int CTavrixWebCastClientBase::SetOption(const std::string& name, int32_t value) {
  return m_pServer && SUCCEEDED(m_pServer->SetOption(name, COleVariant(value)));
}

int CTavrixWebCastClientBase::GetOption(const std::string& name, std::string& value) {
  COleVariant read;
  // The variant is converted, so an option held as a number can still be read as text. On failure
  // the caller's value is left untouched, which lets it hold a default beforehand.
  if (!m_pServer || !SUCCEEDED(m_pServer->GetOption(name, &read)) || !read.TryChangeType(platform::VT_BSTR)) return 0;
  value = read.GetText();
  return 1;
}

int CTavrixWebCastClientBase::GetOption(const std::string& name, int32_t& value) {
  COleVariant read;
  // The reverse conversion: an option held as the text "4" reads as 4, while text that does not
  // convert gives 0 and leaves value alone.
  if (!m_pServer || !SUCCEEDED(m_pServer->GetOption(name, &read)) || !read.TryChangeType(platform::VT_I4)) return 0;
  value = read.GetI4();
  return 1;
}

CTavrixRules* CTavrixWebCastClientBase::LoadedRules() {
  // The pointer is looked at directly, and GetRules is called only once the rules exist and are
  // initialized, so this check cannot set off a load.
  CTavrixRules* rules = GTavrixRulesClient::m_pRules;
  return rules && rules->IsInitialized() ? GTavrixRulesClient::GetRules() : nullptr;
}

int CTavrixWebCastClientBase::SetOptionsFor(const std::string& extension) {
  if (!m_pServer) return 0;
  // Missing rules only skip this option, but a refused one ends the method before the file name is
  // set. A rule that is absent is sent as 0.
  if (const CTavrixRules* rules = LoadedRules();
      rules && !SetOption(kOptionMaxPeriod, static_cast<int32_t>(rules->GetIntRule("NumberOfPeriods", 0))))
    return 0;
  const std::string name = record_names::OpenGameAutoGenFileName();
  // Having no file name counts as success and leaves the server's previous AutoGenFileName in
  // place. Otherwise a name "game1" with ".html" is sent as "game1.html".
  if (name.empty()) return 1;
  return SetOption(kOptionAutoGenFileName, name + extension);
}

int CTavrixWebCastClientBase::Load(const std::string& path) { return LoadFrom(path); }
int CTavrixWebCastClientBase::Save(const std::string& path) { return SaveTo(path); }

// Opens the file, then the client's own sub-storage by name, and hands that to the server. The
// file object stays alive until the server's Load returns, because the sub-storage was opened from
// it. Any step that fails gives 0.
int CTavrixWebCastClientBase::LoadFrom(const std::string& path) {
  if (!m_pServer) return 0;
  std::unique_ptr<platform::CStorageFile> file;
  const uint32_t mode = platform::STGM_READWRITE | platform::STGM_SHARE_EXCLUSIVE;
  if (!SUCCEEDED(platform::CStorageFile::Open(path.empty() ? DefaultSettingsFile() : path, mode, file))) return 0;
  platform::CStorage* storage = nullptr;
  if (!SUCCEEDED(file->Root().OpenStorage(m_sStorageName, &storage))) return 0;
  auto persist = m_pServer.As<platform::IPersistStorage>();
  return persist && SUCCEEDED(persist->Load(storage));
}

// The new file replaces the old one only once the server's Save succeeded,
// so a failed save keeps the settings there were.
int CTavrixWebCastClientBase::SaveTo(const std::string& path) {
  if (!m_pServer) return 0;
  std::unique_ptr<platform::CStorageFile> file;
  const uint32_t mode = platform::STGM_CREATE | platform::STGM_READWRITE | platform::STGM_SHARE_EXCLUSIVE;
  if (!SUCCEEDED(platform::CStorageFile::Create(path.empty() ? DefaultSettingsFile() : path, mode, file))) return 0;
  platform::CStorage* storage = nullptr;
  if (!SUCCEEDED(file->Root().CreateStorage(m_sStorageName, &storage))) return 0;
  auto persist = m_pServer.As<platform::IPersistStorage>();
  // The 0 tells the server that this is not the storage it was loaded from, so it has to write its
  // full state. The && chain keeps Commit from being reached unless Save succeeded.
  return persist && SUCCEEDED(persist->Save(storage, 0)) && SUCCEEDED(file->Commit());
}

void CTavrixWebCastClientBase::ShowPages(platform::IMainWindow* owner, int x, int y) {
  if (!m_pServer) {
    platform::ShowMessage("Properties Failed To Be Displayed Because The Webcast Is Not Installed!",
                          "Tavrix Webcast Error", platform::MB_OK);
    return;
  }
  std::vector<std::string> pages;
  auto specify = m_pServer.As<platform::ISpecifyPropertyPages>();
  if (specify && SUCCEEDED(specify->GetPages(&pages)))
    platform::OleCreatePropertyFrame(owner, x, y, "Tavrix Webcast", m_pServer.Get(), pages);
  // Runs even when the server offered no pages and no frame was shown. The call is virtual, so a
  // derived client's Save is used; the empty path selects the default file.
  Save({});
}

platform::CComPtr<IWebCastPbp> CTavrixWebCastClientBase::Pbp() const {
  void* out = nullptr;
  // As in CreateServer, the void* must be cast back to the interface named in the query before it
  // becomes the shared base pointer. The returned pointer owns the reference from QueryInterface
  // and drops it when the caller is done.
  if (!m_pServer || !SUCCEEDED(m_pServer->QueryInterface(m_sPbpInterface, &out))) return {};
  if (m_sPbpInterface == ITavrixWebCastPbp::kName)
    return platform::CComPtr<IWebCastPbp>::Attach(static_cast<ITavrixWebCastPbp*>(out));
  return platform::CComPtr<IWebCastPbp>::Attach(static_cast<IWebCastPbp*>(out));
}

int CTavrixWebCastClientBase::PbpAddLine(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId,
                                         const std::string& text, const std::string& extraText) {
  if (!Running()) return 0;
  auto pbp = Pbp();
  // The server reports twice: the HRESULT for the call and this flag for the operation. Both must
  // be good.
  int32_t success = 0;
  return pbp &&
         SUCCEEDED(pbp->Add(parentItem, index, static_cast<int32_t>(item), static_cast<int32_t>(teamId), text,
                            extraText, &success)) &&
         success != 0;
}

void CTavrixWebCastClientBase::PbpAdd(int32_t parentItem, int32_t index, uint32_t item, uint32_t teamId,
                                      const std::string& text, const std::string& extraText) {
  PbpAddLine(parentItem, index, item, teamId, text, extraText);
}

int CTavrixWebCastClientBase::PbpDeleteItem(int32_t item) {
  if (!Running()) return 0;
  auto pbp = Pbp();
  int32_t success = 0;
  if (!pbp || !SUCCEEDED(pbp->Delete(item, &success))) return 0;
  return success;
}

// Goes through the virtual PbpDeleteItem, so a derived client's override also serves callers that
// hold only the play-by-play interface.
void CTavrixWebCastClientBase::PbpDelete(int32_t item) { PbpDeleteItem(item); }

std::string CTavrixWebCastClientBase::PbpGetXML() {
  if (!Running()) return {};
  auto pbp = Pbp();
  COleVariant xml;
  int32_t success = 0;
  // Only a text variant is accepted; unlike GetOption, nothing is converted.
  if (!pbp || !SUCCEEDED(pbp->GetXML(&xml, &success)) || !success || xml.vt != platform::VT_BSTR) return {};
  return xml.GetText();
}

int CTavrixWebCastClientBase::PbpSetXML(const std::string& xml) {
  if (!Running()) return 0;
  auto pbp = Pbp();
  int32_t success = 0;
  return pbp && SUCCEEDED(pbp->SetXML(xml, &success)) && success != 0;
}

// For "C:/app/Debug/" the body is "C:/app/Debug", its last slash is at 6, and the first 7
// characters, "C:/app/", are returned. Without the trailing slash the result is "C:/app", so the
// ending follows the input. "C:/app/bin/" gives empty text, as does a bare "Debug" with no slash
// before it.
std::string CTavrixWebCastClientBase::StripDevDir(const std::string& path) {
  const bool trailing = !path.empty() && path.back() == '/';
  const std::string body = trailing ? path.substr(0, path.size() - 1) : path;
  const size_t slash = body.rfind('/');
  if (slash == std::string::npos) return {};
  std::string last = body.substr(slash + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which non-ASCII letters can have.
  for (char& c : last) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (last != "debug" && last != "release") return {};
  return body.substr(0, trailing ? slash + 1 : slash);
}

std::string CTavrixWebCastClientBase::GetProgramDir() {
  const std::string folder = platform::GetProgramFolder().string();
  // An unknown folder stays empty; adding the slash anyway would turn a file name appended to it
  // into a path at the root.
  return folder.empty() ? std::string() : folder + "/";
}
