/*
 * Drives the webcast component on behalf of the program: it passes on settings, starts and stops
 * it, and hands it the play-by-play. A start first sends the properties, then checks that a usable
 * output is chosen, and then sets the options. Plays travel as nodes made by
 * CreateXmlNodeForWebcast and delivered by PbpAddXml, with their IDs remembered until they are
 * deleted or the webcast starts afresh or stops. GetXmlDoc reuses this path by having the editor
 * resend its plays and then reading the finished document. Settings live in a storage file that
 * Load, Save and Migrate handle.
 */
#include <filesystem>
#include <system_error>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/rules/Rules.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/reports/names/RecordNames.h"
#include "engine/reports/names/WebCastLinks.h"
#include "platform/com/Persist.h"
#include "platform/ui/Prompt.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlUtility.h"

using platform::SUCCEEDED;

namespace {

// Every output enabled: the value the component's Enable holds while the
// shell offers the webcast commands.
constexpr int32_t kAllOutputs = 3;
// The outputs a start needs one of, and those that take the play-by-play as
// XML elements or as native lines.
constexpr uint32_t kStartableOutputs = 0x01 | 0x02 | 0x04 | 0x08 | 0x20;
// The two masks overlap in 0x08 and 0x20, so an output with either bit asks for both forms, while
// 0x02 or 0x04 asks for XML alone and 0x01 for native lines alone.
constexpr uint32_t kXmlNodeOutputs = 0x2E;
constexpr uint32_t kNativeOutputs = 0x29;
constexpr int32_t kCstvOutputType = 4;
// As the item number in PbpDeleteItem, this also empties the remembered IDs.
constexpr int32_t kDeleteAll = -2;

// An element of the client's document, handed to the component by PbpAddXml.
class CWebCastXmlNode : public ITavrixWebCastXmlNode {
 public:
  explicit CWebCastXmlNode(platform::CXmlNewElement element) : m_element(std::move(element)) {}
  void SetNamedAttributeValue(const std::string& name, const std::string& value) override {
    platform::CQLMSXMLUtility::SetNamedAttributeValue(m_element.Node(), name, value);
  }
  platform::CXmlNode Node() const { return m_element.Node(); }

 private:
  platform::CXmlNewElement m_element;
};

}  // namespace

CTavrixWebCast::CTavrixWebCast()
    : CTavrixWebCastClientBase(CreateServer(kProgId, ITavrixWebCast::kName), ITavrixWebCastPbp::kName, "Webcast", kAllOutputs) {
  // Enabling comes before Migrate, which may load older settings into the component and save them
  // in the common folder.
  if (IsInstalled()) SetEnabled(kAllOutputs);
  Migrate();
}

CTavrixWebCast::~CTavrixWebCast() = default;

int CTavrixWebCast::SetWebcastProperties() {
  SetEnabled(kAllOutputs);
  // The component resets "PlayClock" when its competition changes, so the
  // competition goes first.
  RetrieveCompID();
  RetrieveRefreshTime();
  RetrieveSeasonDBPath();
  SaveIndexPage(webcast_links::BuildPage(0));
  // The clock is sent only while a play entry dialog exists; otherwise the option is left to the
  // component.
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog())
    SetOption(kOptionPlayClock, bar->GetMainPEDTimeClock().GetFormattedTime(':'));
  SetOption("CurPeriod", std::string(" "));
  if (CTavrixRules* rules = LoadedRules()) rules->SetCstvXmlOptions();
  SetOption("version", std::string(kTavrixProgramVersion));
  return 1;
}

int CTavrixWebCast::SetOptions() {
  if (!m_pServer) return 0;
  int32_t xml = 0;
  // With no file name for an open game the component is not asked, and the extension falls to
  // ".html". A failed query, by contrast, gives up without setting options.
  if (!record_names::OpenGameAutoGenFileName().empty() && !SUCCEEDED(Server()->get_OutputXML(&xml))) return 0;
  return SetOptionsFor(xml ? ".xml" : ".html");
}

// Calls the component without testing for it, so a caller must know that it exists, as StartServer
// does. One matching bit is enough: outputs 0x12 pass because of 0x02, while 0x10 alone does not.
int CTavrixWebCast::CanStart(int) {
  uint32_t outputs = 0;
  if (!SUCCEEDED(Server()->get_OutType(&outputs))) return 0;
  return (outputs & kStartableOutputs) != 0;
}

int CTavrixWebCast::StartServer(bool restart) {
  if (!m_pServer) return 0;
  SetWebcastProperties();
  // A refused start also stops the component, so a webcast already running does not carry on after
  // its last usable output is switched off.
  if (!CanStart(1)) {
    Stop();
    return 0;
  }
  // Starting again forgets the IDs of nodes sent in the earlier run.
  m_cstvIds.clear();
  SetOptions();
  return SUCCEEDED(restart ? Server()->Restart() : Server()->Start());
}

int CTavrixWebCast::Start() { return StartServer(false); }
int CTavrixWebCast::Restart(int) { return StartServer(true); }

int CTavrixWebCast::Stop() {
  if (!m_pServer) return 0;
  m_cstvIds.clear();
  return SUCCEEDED(Server()->Stop());
}

int CTavrixWebCast::FinalUpload() {
  int32_t done = 0;
  // The call can succeed without the upload being done, so both the result and the flag must
  // agree.
  return m_pServer && SUCCEEDED(Server()->FinalUpload(&done)) && done != 0;
}

void CTavrixWebCast::ShouldDoFinalUpdateCompOver() {
  if (!Running()) return;
  std::string dirty;
  // The question appears only for a running webcast whose "Dirty" option reads exactly "TRUE".
  if (!GetOption("Dirty", dirty) || dirty != "TRUE") return;
  const auto answer = platform::ShowMessage(
      "Do you wish to upload one final webcast data file to ensure all stats are updated and stop the webcast?\n\n"
      "If there are edits to be made click NO; complete the edits and then click on the Webcast - Final Upload "
      "menu option.\n\nThe final upload may take a few seconds to complete.",
      {}, platform::MB_YESNO | platform::MB_ICONQUESTION);
  // Any answer but Yes leaves the webcast running, so edits can still reach it before a final
  // upload from the menu.
  if (answer != platform::IDYES) return;
  FinalUpload();
  Stop();
}

int CTavrixWebCast::GetOutputType(int32_t type, int mustRun) {
  if (!m_pServer || (mustRun && !Running())) return 0;
  // Accepts one output bit at a time; a combination such as 3 gives 0.
  if (type != 1 && type != 2 && type != 4 && type != 8) return 0;
  // While GetXmlDoc collects the document, this type counts as chosen even if the user's outputs
  // leave it out.
  if (type == kCstvOutputType && m_bForceCstvXml) return 1;
  uint32_t outputs = 0;
  return SUCCEEDED(Server()->get_OutType(&outputs)) && (outputs & static_cast<uint32_t>(type)) != 0;
}

int CTavrixWebCast::NeedCstvXmlOutput() {
  uint32_t outputs = 0;
  if (!m_pServer || !SUCCEEDED(Server()->get_OutType(&outputs))) return 0;
  // During the editor's rebuild for GetXmlDoc both forms are wanted whatever the outputs say,
  // though a component that fails to report its outputs still gives 0.
  return GTavrixEditorClient::m_bFromXml || (outputs & kXmlNodeOutputs) != 0;
}

int CTavrixWebCast::NeedNativeOutput() {
  uint32_t outputs = 0;
  if (!m_pServer || !SUCCEEDED(Server()->get_OutType(&outputs))) return 0;
  return GTavrixEditorClient::m_bFromXml || (outputs & kNativeOutputs) != 0;
}

int CTavrixWebCast::SaveIndexPage(const std::string& html) {
  return m_pServer && SUCCEEDED(Server()->put_IndexPage(html));
}

int CTavrixWebCast::GetVentoraEnabled() {
  int32_t enabled = 0;
  return m_pServer && SUCCEEDED(Server()->get_VentoraEnabled(&enabled)) && enabled != 0;
}

void CTavrixWebCast::PutVentoraEnabled(int enabled) {
  if (m_pServer) Server()->put_VentoraEnabled(enabled);
}

int CTavrixWebCast::SetWhiteBrandProperties(const std::string& syncUrl, const std::string& localUrl) {
  if (!m_pServer) return 0;
  Server()->put_IsWhiteBrand(1);
  Server()->put_WhiteBrandDefaultUrl(syncUrl);
  Server()->put_WhiteBrandUrl(syncUrl);
  Server()->put_WhiteBrandLocalUrl(localUrl);
  return 1;
}

int CTavrixWebCast::RetrieveSeasonDBPath() {
  SetSeasonDBPath(GTavrixNameGenerator::GetSeasonDBPath(GTavrixActiveCompClient::GetOpenSeason()).string());
  return 1;
}

std::unique_ptr<ITavrixWebCastXmlNode> CTavrixWebCast::CreateXmlNodeForWebcast(const std::string& name,
                                                                               const std::string& namespaceUri,
                                                                               uint32_t id) {
  // The document is made on first use and then kept, so later nodes are created from the same one.
  if (!m_pXmlDoc) {
    m_pXmlDoc = std::make_unique<platform::CXmlDocument>();
    m_pXmlDoc->New();
  }
  platform::CXmlNewElement element = m_pXmlDoc->CreateElement(name);
  if (element.IsNull()) return nullptr;
  if (!namespaceUri.empty()) element.Node().SetAttribute("xmlns", namespaceUri);
  // An id of 0 means no ID: the element gets no such attribute and nothing is remembered.
  if (id != 0) {
    platform::CQLMSXMLUtility::SetNamedAttributeValue(element.Node(), "ID", std::to_string(id));
    m_cstvIds.insert(id);
  }
  return std::make_unique<CWebCastXmlNode>(std::move(element));
}

void CTavrixWebCast::PbpAddXml(const std::string& rootName, uint32_t parentId, uint32_t nextId,
                               std::unique_ptr<ITavrixWebCastXmlNode> node) {
  // The node is owned here and destroyed on return, so one that arrives while the webcast is not
  // running is dropped.
  if (!node || !Running()) return;
  auto pbp = m_pServer.As<ITavrixWebCastPbp>();
  int32_t success = 0;
  if (pbp)
    pbp->PbpAddXml(rootName, static_cast<int32_t>(parentId), static_cast<int32_t>(nextId),
                   static_cast<CWebCastXmlNode&>(*node).Node(), &success);
}

void CTavrixWebCast::DeleteCstvPbpNodes(uint32_t id, const std::string& rootName) {
  if (!Running()) return;
  auto pbp = m_pServer.As<ITavrixWebCastPbp>();
  int32_t success = 0;
  // The ID is forgotten only when the call succeeds; after a failure it stays remembered.
  if (pbp && SUCCEEDED(pbp->DeleteCstvPbpNodes(static_cast<int32_t>(id), rootName, &success))) m_cstvIds.erase(id);
}

int CTavrixWebCast::PbpDeleteItem(int32_t item) {
  if (!Running()) return 0;
  auto pbp = Pbp();
  int32_t success = 0;
  if (!pbp || !SUCCEEDED(pbp->Delete(item, &success))) return 0;
  if (item == kDeleteAll) m_cstvIds.clear();
  return success;
}

int CTavrixWebCast::GetXmlDoc(platform::CXmlDocument& document) {
  if (!m_pServer) {
    platform::ShowMessage("Webcast is not installed.", {}, platform::MB_OK);
    return 0;
  }
  SetWebcastProperties();
  // Raised before the component starts and the editor resends, so that GetOutputType reports the
  // CSTV type throughout; it is lowered again once the plays are in.
  m_bForceCstvXml = 1;
  bool started = false;
  // Remembers whether the start happened here, so a webcast the user already had running is not
  // stopped at the end.
  if (!Running()) {
    SetOptions();
    started = SUCCEEDED(Server()->Start());
  }
  ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
  if (editor && GTavrixActiveCompClient::GetEntryMode() == EM_PLAY_BY_PLAY) {
    // The editor clears its objects (every line withdrawn) and rebuilds its
    // tree from the document, sending every play again in both forms.
    GTavrixEditorClient::m_bFromXml = 1;
    // The flag around this call makes NeedCstvXmlOutput and NeedNativeOutput ask for both forms,
    // and must be cleared afterwards or ordinary entry would keep sending both.
    editor->UpdateEditor();
    GTavrixEditorClient::m_bFromXml = 0;
    if (CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator())
      mediator->RestoreState();
  }
  m_bForceCstvXml = 0;
  if (started) Server()->Stop();
  std::unique_ptr<platform::CXmlDocument> copy;
  // The caller's document is filled by writing the component's copy out as text and parsing it
  // again, so it shares no nodes with that copy.
  if (!SUCCEEDED(Server()->get_XmlDoc(&copy)) || !copy || copy->IsEmpty() ||
      !document.LoadText(copy->Serialise("UTF-8"))) {
    platform::ShowMessage("Failed to get the XML doc", {}, platform::MB_OK);
    return 0;
  }
  return 1;
}

std::string CTavrixWebCast::DefaultSettingsFile() const {
  return (GTavrixNameGenerator::GetCommonTavrixAppPath() / "Webcast.stg").string();
}

int CTavrixWebCast::Load(const std::string& path) {
  const int loaded = LoadFrom(path);
  // Loaded settings may carry their own enabled value, so the full one is set again.
  if (loaded) SetEnabled(kAllOutputs);
  return loaded;
}

int CTavrixWebCast::Save(const std::string& path) {
  if (!m_pServer) return 0;
  CheckAndCreateProgramData();
  return SaveTo(path);
}

int CTavrixWebCast::CheckAndCreateProgramData() {
  std::error_code error;
  const std::filesystem::path folder = GTavrixNameGenerator::GetCommonTavrixAppPath();
  if (folder.empty()) return 0;
  std::filesystem::create_directories(folder, error);
  // Creating a folder that already exists reports that nothing was created, so the result rests on
  // whether the folder is there now.
  return std::filesystem::is_directory(folder, error);
}

// Moves settings from the program folder to the common one. If the common file opens there is
// nothing to do, and if neither file opens there is nothing to move; both count as success.
int CTavrixWebCast::Migrate() {
  if (!m_pServer) return 0;
  const uint32_t mode = platform::STGM_READWRITE | platform::STGM_SHARE_EXCLUSIVE;
  std::unique_ptr<platform::CStorageFile> file;
  if (SUCCEEDED(platform::CStorageFile::Open(DefaultSettingsFile(), mode, file))) return 1;
  if (!SUCCEEDED(platform::CStorageFile::Open(GetProgramDir() + "Webcast.stg", mode, file))) return 1;
  platform::CStorage* storage = nullptr;
  if (!SUCCEEDED(file->Root().OpenStorage("Webcast", &storage))) return 0;
  if (auto persist = m_pServer.As<platform::IPersistStorage>()) persist->Load(storage);
  // Closes the old file, which was opened for exclusive use, before saving; the storage taken from
  // it must not be used after this.
  file.reset();
  return Save({});
}

void CTavrixWebCast::ShowPropertyPage(platform::IMainWindow*, int x, int y) {
  if (m_pServer) SetOptions();
  // The frame is owned by the application's active window.
  ShowPages(nullptr, x, y);
}

// Declared with the accessors; the client's installation is known here.
CTavrixWebCast* GTavrixWebCast::GetWebCast() {
  // Callers get null for a client whose component is not installed, so one null test covers both
  // cases.
  return m_pWebCast && m_pWebCast->IsInstalled() ? m_pWebCast : nullptr;
}

int GTavrixWebCast::GetXmlDoc(platform::CXmlDocument& document) {
  // Uses the pointer directly instead of GetWebCast, so a client without its component still
  // reaches the message that the webcast is not installed.
  return m_pWebCast ? m_pWebCast->GetXmlDoc(document) : 0;
}
