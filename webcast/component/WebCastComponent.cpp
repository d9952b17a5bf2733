/*
 * Keeps a game's play-by-play document, settings and options, and publishes them as a local
 * webcast, from a thread at a set interval or on request. Callers and the thread share this state
 * under m_mutex. A pass copies what it needs under that lock and writes the files without it, so
 * callers are not held up by the disk. m_publishing lets one pass run at a time and is taken
 * before m_mutex; m_logging covers the log file alone. Start and StopThread frame the life of the
 * thread.
 */
#include "webcast/component/WebCastComponent.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sys/ThreadName.h"
#include "webcast/component/WebCastPublish.h"

using platform::COleVariant;
using platform::E_FAIL;
using platform::FAILED;
using platform::E_POINTER;
using platform::S_OK;

namespace {

// Flags among the options are kept as these texts, so a reader of "Dirty" or "Process" compares
// text.
constexpr const char kTrue[] = "TRUE";
constexpr const char kFalse[] = "FALSE";
// The outputs a pass does not make here, with the names the log gives them.
constexpr std::pair<uint32_t, const char*> kOtherOutputs[] = {
    {ITavrixWebCast::kCstvOutput, "CSTV"},
    {ITavrixWebCast::kVentoraOutput, "Ventora synchronisation"},
    {ITavrixWebCast::kLiveScoreOutput, "live score"},
    {ITavrixWebCast::kPlayScopeOutput, "PlayScope"},
};

}  // namespace

// Built on the first call and kept from then on, so the reference stays valid.
const std::vector<std::string>& CTavrixWebCastComponent::PageIds() {
  static const std::vector<std::string> pages(std::begin(kTavrixWebCastPages), std::end(kTavrixWebCastPages));
  return pages;
}

// The thread uses the members, and destroying a std::thread that is still joinable ends the
// program, so it is joined first.
CTavrixWebCastComponent::~CTavrixWebCastComponent() { StopThread(); }

// The result travels as void*, so each pointer must first be cast to exactly the interface asked
// for; the bases lie at different addresses within the object. IUnknown is answered with the
// ITavrixWebCast pointer each time, which gives the object one identity. For an unknown name the
// out-pointer is null.
platform::HRESULT CTavrixWebCastComponent::QueryInterface(std::string_view name, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (name == platform::IUnknown::kName || name == ITavrixWebCast::kName || name == IWebCastServer::kName)
    *out = static_cast<ITavrixWebCast*>(this);
  else if (name == ITavrixWebCastPbp::kName)
    *out = static_cast<ITavrixWebCastPbp*>(this);
  else if (name == IWebCastPbp::kName)
    *out = static_cast<IWebCastPbp*>(static_cast<ITavrixWebCastPbp*>(this));
  else if (name == platform::IPersistStorage::kName)
    *out = static_cast<platform::IPersistStorage*>(this);
  else if (name == platform::ISpecifyPropertyPages::kName)
    *out = static_cast<platform::ISpecifyPropertyPages*>(this);
  else if (name == IWebCastSettings::kName)
    *out = static_cast<IWebCastSettings*>(this);
  else
    return platform::E_NOINTERFACE;
  // Reached only when an interface was found; the caller owes a Release.
  AddRef();
  return S_OK;
}

// Backs the plain property getters. The null check comes before the lock, and the caller receives
// a copy made under m_mutex.
template <typename T>
platform::HRESULT CTavrixWebCastComponent::Get(T* out, const T& field) {
  if (!out) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *out = field;
  return S_OK;
}

// Backs the plain property setters. It does not wake the thread: a pass already under way keeps
// the values it copied, and a later one picks up the change.
template <typename T>
platform::HRESULT CTavrixWebCastComponent::Put(T& field, const T& value) {
  std::lock_guard lock(m_mutex);
  field = value;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::get_SeasonDBPath(std::string* path) {
  return Get(path, m_settings.m_sSeasonDBPath);
}
platform::HRESULT CTavrixWebCastComponent::put_SeasonDBPath(const std::string& path) {
  return Put(m_settings.m_sSeasonDBPath, path);
}
platform::HRESULT CTavrixWebCastComponent::get_UploadURL(std::string* url) { return Get(url, m_settings.m_sUploadURL); }
platform::HRESULT CTavrixWebCastComponent::put_UploadURL(const std::string& url) {
  return Put(m_settings.m_sUploadURL, url);
}
platform::HRESULT CTavrixWebCastComponent::get_UserName(std::string* name) { return Get(name, m_settings.m_sUserName); }
platform::HRESULT CTavrixWebCastComponent::put_UserName(const std::string& name) {
  return Put(m_settings.m_sUserName, name);
}
platform::HRESULT CTavrixWebCastComponent::get_Password(std::string* password) {
  return Get(password, m_settings.m_sPassword);
}
platform::HRESULT CTavrixWebCastComponent::put_Password(const std::string& password) {
  return Put(m_settings.m_sPassword, password);
}
platform::HRESULT CTavrixWebCastComponent::get_Port(int32_t* port) { return Get(port, m_settings.m_nPort); }
platform::HRESULT CTavrixWebCastComponent::put_Port(int32_t port) { return Put(m_settings.m_nPort, port); }
platform::HRESULT CTavrixWebCastComponent::get_RefreshTime(int32_t* milliseconds) {
  return Get(milliseconds, m_settings.m_nRefreshTime);
}
platform::HRESULT CTavrixWebCastComponent::put_RefreshTime(int32_t milliseconds) {
  // CastLoop waits for this time between passes; with zero or less it would publish again and
  // again without a pause.
  if (milliseconds <= 0) return platform::E_INVALIDARG;
  return Put(m_settings.m_nRefreshTime, milliseconds);
}
platform::HRESULT CTavrixWebCastComponent::get_Enable(int32_t* enable) { return Get(enable, m_settings.m_nEnable); }
platform::HRESULT CTavrixWebCastComponent::put_Enable(int32_t enable) { return Put(m_settings.m_nEnable, enable); }
platform::HRESULT CTavrixWebCastComponent::get_Log(int32_t* log) { return Get(log, m_settings.m_bLog); }
platform::HRESULT CTavrixWebCastComponent::put_Log(int32_t log) { return Put(m_settings.m_bLog, log); }
platform::HRESULT CTavrixWebCastComponent::get_VentoraEnabled(int32_t* enabled) {
  return Get(enabled, m_settings.m_bVentoraEnabled);
}
platform::HRESULT CTavrixWebCastComponent::put_VentoraEnabled(int32_t enabled) {
  return Put(m_settings.m_bVentoraEnabled, enabled);
}
platform::HRESULT CTavrixWebCastComponent::put_IsWhiteBrand(int32_t whiteBrand) {
  return Put(m_bIsWhiteBrand, whiteBrand);
}
platform::HRESULT CTavrixWebCastComponent::put_WhiteBrandUrl(const std::string& url) {
  return Put(m_sWhiteBrandUrl, url);
}
platform::HRESULT CTavrixWebCastComponent::put_WhiteBrandDefaultUrl(const std::string& url) {
  return Put(m_sWhiteBrandDefaultUrl, url);
}
platform::HRESULT CTavrixWebCastComponent::put_WhiteBrandLocalUrl(const std::string& url) {
  return Put(m_sWhiteBrandLocalUrl, url);
}
platform::HRESULT CTavrixWebCastComponent::put_IndexPage(const std::string& html) { return Put(m_sIndexPage, html); }
platform::HRESULT CTavrixWebCastComponent::get_CompID(int32_t* compId) { return Get(compId, m_nCompID); }

platform::HRESULT CTavrixWebCastComponent::put_CompID(int32_t compId) {
  std::lock_guard lock(m_mutex);
  // The clock belongs to one competition, so another id sets it back. Giving the same id again
  // leaves the clock alone, which is why the comparison comes before the assignment.
  if (compId != m_nCompID) SetOptionLocked("PlayClock", "00:00");
  m_nCompID = compId;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::get_Running(int32_t* running) {
  if (!running) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *running = m_bRunning;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::get_OutputXML(int32_t* xml) {
  if (!xml) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *xml = (m_settings.m_nOutputs & kXmlOutput) != 0;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::get_OutType(uint32_t* outputs) { return Get(outputs, m_settings.m_nOutputs); }

// The caller must hold m_mutex. Unlike SetOption it neither checks the name nor removes anything.
void CTavrixWebCastComponent::SetOptionLocked(const std::string& name, const std::string& value) {
  m_options[name] = COleVariant(value);
}

platform::HRESULT CTavrixWebCastComponent::SetOption(const std::string& name, const COleVariant& value) {
  if (name.empty()) return platform::E_INVALIDARG;
  std::lock_guard lock(m_mutex);
  if (value.vt == platform::VT_EMPTY)
    m_options.erase(name);
  else
    m_options[name] = value;
  return S_OK;
}

// An option that is not set gives E_FAIL and leaves the caller's value as it was.
platform::HRESULT CTavrixWebCastComponent::GetOption(const std::string& name, COleVariant* value) {
  if (!value) return E_POINTER;
  std::lock_guard lock(m_mutex);
  auto found = m_options.find(name);
  if (found == m_options.end()) return E_FAIL;
  *value = found->second;
  return S_OK;
}

// The caller must hold m_mutex. The mark stays through the thread's own passes; FinalUpload sets
// it back to FALSE.
void CTavrixWebCastComponent::MarkDirty() { SetOptionLocked("Dirty", kTrue); }

// Does nothing when already running, so a second call does not clear the play-by-play. Otherwise
// it empties the play-by-play, sets the flags under the lock and only then creates the thread,
// which reads those flags.
platform::HRESULT CTavrixWebCastComponent::Start() {
  std::unique_lock lock(m_mutex);
  if (m_bRunning) return S_OK;
  m_document.ClearPlayByPlay();
  m_bRunning = true;
  m_bStopping = false;
  // Makes the first pass run at once, not after a whole interval.
  m_bPassWanted = true;
  // The bits are gathered under the lock and logged after it is released, so that writing the log
  // file does not block other callers. Outputs 0x05 leave 0x04 here, which logs the CSTV line
  // alone.
  uint32_t others = 0;
  for (const auto& [bit, name] : kOtherOutputs) others |= m_settings.m_nOutputs & bit;
  lock.unlock();
  for (const auto& [bit, name] : kOtherOutputs)
    if (others & bit) LogLine(std::string("The ") + name + " output is not made here; only the local webcast is published.");
  try {
    m_thread = std::thread([this] { CastLoop(); });
  } catch (const std::exception&) {
    // std::thread throws when no thread can be created. Taking the running flag back lets a later
    // Start try again.
    std::lock_guard relock(m_mutex);
    m_bRunning = false;
    return E_FAIL;
  }
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::Stop() {
  StopThread();
  return S_OK;
}

// Goes through Start, so the play-by-play is emptied here too. On a component that is not running
// it amounts to a plain Start.
platform::HRESULT CTavrixWebCastComponent::Restart() {
  if (FAILED(Stop())) return E_FAIL;
  return Start();
}

// Asks the loop to end and waits for it. A pass under way is finished first, so this can take as
// long as one Publish. Without a thread it returns at once.
void CTavrixWebCastComponent::StopThread() {
  {
    std::lock_guard lock(m_mutex);
    if (!m_thread.joinable()) return;
    m_bStopping = true;
  }
  m_wake.notify_all();
  // m_mutex must be free here: the loop needs it to see m_bStopping, and joining while holding it
  // would deadlock.
  m_thread.join();
  std::lock_guard lock(m_mutex);
  // Cleared only after the join, so the component counts as running until the last pass is over.
  m_bRunning = false;
}

// The thread's body. It holds m_mutex except while waiting and while publishing. The interval
// counts from the end of a pass: with 30000 ms and a pass of 2 seconds, passes start about 32
// seconds apart.
void CTavrixWebCastComponent::CastLoop() {
  platform::SetDebuggerThreadName(-1, "Cast Loop");
  std::unique_lock lock(m_mutex);
  while (!m_bStopping) {
    // Read anew in each round, so a changed refresh time applies from the next wait on.
    const auto interval = std::chrono::milliseconds(m_settings.m_nRefreshTime);
    // The condition keeps a spurious wake-up from cutting the wait short. A timeout simply leads
    // on to the next pass.
    if (!m_bPassWanted) m_wake.wait_for(lock, interval, [this] { return m_bStopping || m_bPassWanted; });
    if (m_bStopping) break;
    // Cleared before the pass, so that a request made while it runs would not be lost.
    m_bPassWanted = false;
    // Publish takes m_mutex itself, and callers need it during the slow writing.
    lock.unlock();
    Publish();
    lock.lock();
  }
}

// One pass, run by the thread or by a caller of FinalUpload. Gives false only when the local
// webcast could not be written; with no document copy or neither the HTML nor the XML output
// chosen there is nothing to write, and the result is true.
bool CTavrixWebCastComponent::Publish() {
  // Held for the whole pass, so two passes cannot write the same files together, and "Process"
  // does not turn FALSE while another pass is still working.
  std::lock_guard pass(m_publishing);
  std::unique_ptr<platform::CXmlDocument> document;
  std::string uploadUrl, fileName;
  uint32_t outputs = 0;
  bool log = false;
  {
    std::lock_guard lock(m_mutex);
    SetOptionLocked("Process", kTrue);
    log = m_settings.m_bLog != 0;
    document = m_document.Copy();
    uploadUrl = m_settings.m_sUploadURL;
    outputs = m_settings.m_nOutputs;
    auto name = m_options.find("AutoGenFileName");
    // Only a text value is taken; otherwise the name stays empty.
    if (name != m_options.end() && name->second.vt == platform::VT_BSTR) fileName = name->second.GetText();
  }
  bool published = true;
  if (document && (outputs & (kHtmlOutput | kXmlOutput))) {
    std::filesystem::path folder = LocalUploadFolder(uploadUrl);
    // An upload address that yields no local folder falls back to the common data folder.
    if (folder.empty()) folder = CommonDataFolder();
    published = PublishLocalWebCast(*document, (outputs & kXmlOutput) != 0, folder, fileName);
    // A failure is logged whatever the log setting; a success only when logging was on as the pass
    // began.
    if (!published)
      LogLine("The local webcast could not be written into " + folder.string() + ".");
    else if (log)
      LogLine("The local webcast was written into " + folder.string() + ".");
  }
  std::lock_guard lock(m_mutex);
  SetOptionLocked("Process", kFalse);
  return published;
}

// Publishes on the caller's thread, after waiting for a pass already under way. The outcome of the
// writing is in done; the return value is S_OK even when that is 0.
platform::HRESULT CTavrixWebCastComponent::FinalUpload(int32_t* done) {
  if (!done) return E_POINTER;
  *done = Publish();
  std::lock_guard lock(m_mutex);
  SetOptionLocked("Dirty", kFalse);
  return S_OK;
}

// Has its own lock, so lines from the thread and from callers stay whole. The file is opened for
// each line and appended to. Errors do not reach the caller: a folder or file that cannot be made
// just loses the line.
void CTavrixWebCastComponent::LogLine(const std::string& line) {
  std::lock_guard logging(m_logging);
  std::error_code error;
  std::filesystem::create_directories(CommonDataFolder(), error);
  std::ofstream log(CommonDataFolder() / "WebCast.log", std::ios::app);
  log << line << "\n";
}

platform::HRESULT CTavrixWebCastComponent::get_XmlDoc(std::unique_ptr<platform::CXmlDocument>* document) {
  if (!document) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *document = m_document.Copy();
  // A copy that could not be made leaves a null document and gives E_FAIL.
  return *document ? S_OK : E_FAIL;
}

// Whether the play was added is told by success, not by the return value, which is S_OK for a
// refused play too. The document is marked dirty only when it took the play.
platform::HRESULT CTavrixWebCastComponent::Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId,
                                               const std::string& text, const std::string& shotText,
                                               int32_t* success) {
  if (!success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *success = m_document.Add(parentId, childIndex, id, teamId, text, shotText);
  if (*success) MarkDirty();
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::Delete(int32_t id, int32_t* success) {
  if (!success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *success = m_document.Delete(id);
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::GetXML(COleVariant* xml, int32_t* success) {
  // Both pointers are checked before either is written, so a failed call changes nothing.
  if (!xml || !success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *xml = COleVariant(m_document.PlayByPlayXml());
  *success = 1;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::SetXML(const std::string& xml, int32_t* success) {
  if (!success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *success = m_document.SetPlayByPlayXml(xml);
  return S_OK;
}

// Reports as Add does: the document's answer goes to success, and only an accepted node marks the
// document dirty.
platform::HRESULT CTavrixWebCastComponent::PbpAddXml(const std::string& rootName, int32_t parentId,
                                                     int32_t siblingId, platform::CXmlNode node, int32_t* success) {
  if (!success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *success = m_document.AddXml(rootName, parentId, siblingId, node);
  if (*success) MarkDirty();
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::DeleteCstvPbpNodes(int32_t id, const std::string& rootName,
                                                              int32_t* success) {
  if (!success) return E_POINTER;
  std::lock_guard lock(m_mutex);
  *success = m_document.DeleteXml(id, rootName);
  return S_OK;
}

// Without a "Settings" stream it gives E_FAIL and the settings stay as they were. The stream name
// must match the one Save uses.
platform::HRESULT CTavrixWebCastComponent::Load(platform::CStorage* storage) {
  platform::CStorageStream* stream = nullptr;
  if (!storage) return E_POINTER;
  if (FAILED(storage->OpenStream("Settings", &stream))) return E_FAIL;
  const std::string text(stream->Bytes().begin(), stream->Bytes().end());
  std::lock_guard lock(m_mutex);
  // The text is read into a copy that starts from the current settings, which then replaces them
  // in one step.
  SWebCastSettings read = m_settings;
  read.Read(text);
  m_settings = read;
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::Save(platform::CStorage* storage, int) {
  platform::CStorageStream* stream = nullptr;
  if (!storage) return E_POINTER;
  if (FAILED(storage->CreateStream("Settings", &stream))) return E_FAIL;
  // The lock keeps the text from mixing values from before and after a change made by another
  // thread.
  std::lock_guard lock(m_mutex);
  const std::string text = m_settings.Write();
  stream->Write(text.data(), text.size());
  return S_OK;
}

platform::HRESULT CTavrixWebCastComponent::GetPages(std::vector<std::string>* pages) {
  if (!pages) return E_POINTER;
  *pages = PageIds();
  return S_OK;
}

// Gives a copy taken under one lock, so the values belong together, which separate property calls
// could not promise.
SWebCastSettings CTavrixWebCastComponent::GetSettings() {
  std::lock_guard lock(m_mutex);
  return m_settings;
}

// Replaces all settings at once. A caller who wants to change a few should start from GetSettings;
// a property set in between is overwritten.
void CTavrixWebCastComponent::PutSettings(const SWebCastSettings& settings) {
  std::lock_guard lock(m_mutex);
  m_settings = settings;
}
