#include "engine/liveoutputs/WebCastClientBase.h"

#include <map>

#include "engine/database/activecomp/WebCastClient.h"
#include "platform/ui/Prompt.h"
#include "platform/xml/XmlDocument.h"

namespace {

std::map<std::string, CTavrixWebCastClientBase::ObjectSource>& ObjectSources() {
  static std::map<std::string, CTavrixWebCastClientBase::ObjectSource> sources;
  return sources;
}

}  // namespace

void CTavrixWebCastClientBase::SetObjectSource(const std::string& progId, ObjectSource source) {
  if (source)
    ObjectSources()[progId] = std::move(source);
  else
    ObjectSources().erase(progId);
}

CTavrixWebCastClientBase::CTavrixWebCastClientBase(const std::string& progId) {
  auto found = ObjectSources().find(progId);
  if (found != ObjectSources().end()) m_pObject = found->second();
}

CTavrixWebCastClientBase::~CTavrixWebCastClientBase() = default;

int CTavrixWebCastClientBase::Start() { return m_pObject ? m_pObject->Start() : 0; }
int CTavrixWebCastClientBase::Stop() { return m_pObject ? m_pObject->Stop() : 0; }
int CTavrixWebCastClientBase::Restart(int askFirst) { return m_pObject ? m_pObject->Restart(askFirst) : 0; }
int CTavrixWebCastClientBase::FinalUpload() { return m_pObject ? m_pObject->FinalUpload() : 0; }
int CTavrixWebCastClientBase::VerifyEnabled() { return m_pObject ? m_pObject->VerifyEnabled() : 0; }
int CTavrixWebCastClientBase::GetLog() { return m_pObject ? m_pObject->GetLog() : 0; }
void CTavrixWebCastClientBase::PutLog(int log) {
  if (m_pObject) m_pObject->PutLog(log);
}
int CTavrixWebCastClientBase::GetOutputType(int32_t type, int mustRun) {
  return m_pObject ? m_pObject->GetOutputType(type, mustRun) : 0;
}
int CTavrixWebCastClientBase::Load(const std::string& name) { return m_pObject ? m_pObject->Load(name) : 0; }
int CTavrixWebCastClientBase::Save(const std::string& name) { return m_pObject ? m_pObject->Save(name) : 0; }
int CTavrixWebCastClientBase::ShowPropertyPage(platform::IMainWindow*, int x, int y) {
  return m_pObject ? m_pObject->ShowPropertyPage(x, y) : 0;
}
int CTavrixWebCastClientBase::GetOption(const std::string& name, std::string& value) {
  return m_pObject ? m_pObject->GetOption(name, value) : 0;
}
int CTavrixWebCastClientBase::SetOption(const std::string& name, int32_t value) {
  return m_pObject ? m_pObject->SetOption(name, value) : 0;
}
int CTavrixWebCastClientBase::SetOption(const std::string& name, const std::string& value) {
  return m_pObject ? m_pObject->SetOption(name, value) : 0;
}

std::unique_ptr<ITavrixWebCastXmlNode> CTavrixWebCastClientBase::CreateXmlNodeForWebcast(
    const std::string&, const std::string&, uint32_t) {
  return nullptr;
}
void CTavrixWebCastClientBase::PbpAddXml(const std::string&, uint32_t, uint32_t,
                                         std::unique_ptr<ITavrixWebCastXmlNode>) {}
void CTavrixWebCastClientBase::DeleteCstvPbpNodes(uint32_t, const std::string&) {}
void CTavrixWebCastClientBase::PbpAdd(int32_t, int32_t, uint32_t, uint32_t, const std::string&,
                                      const std::string&) {}
void CTavrixWebCastClientBase::PbpDelete(int32_t) {}
int CTavrixWebCastClientBase::NeedNativeOutput() { return 0; }
int CTavrixWebCastClientBase::NeedCstvXmlOutput() { return 0; }
int CTavrixWebCastClientBase::GetEnabled() { return m_pObject ? m_pObject->GetEnabled() : 0; }
int CTavrixWebCastClientBase::IsRunning() { return m_pObject ? m_pObject->IsRunning() : 0; }

int CTavrixWebCast::SetWhiteBrandProperties(const std::string& syncUrl, const std::string& localUrl) {
  ITavrixWebCast* object = GetObject();
  if (!object) return 0;
  object->PutIsWhiteBrand(1);
  object->PutWhiteBrandDefaultUrl(syncUrl);
  object->PutWhiteBrandUrl(syncUrl);
  object->PutWhiteBrandLocalUrl(localUrl);
  return 1;
}

int CTavrixWebCast::GetXmlDoc(platform::CXmlDocument& document) {
  ITavrixWebCast* object = GetObject();
  if (!object) {
    platform::ShowMessage("Webcast is not installed.");
    return 0;
  }
  const bool started = !object->IsRunning() && object->Start();
  std::string xml;
  const bool fetched = object->GetXmlDoc(xml) && document.LoadText(xml);
  if (started) object->Stop();
  if (!fetched) {
    platform::ShowMessage("Failed to get the XML doc");
    return 0;
  }
  return 1;
}

int CQelWebCastPda::RetrieveCompID() { return 0; }
int CQelWebCastPda::RetrieveRefreshTime() { return 0; }
int CQelWebCastPda::RetrieveSeasonDBPath() { return 0; }

// Declared with the accessors; the client's installation is known here.
CTavrixWebCast* GTavrixWebCast::GetWebCast() {
  return m_pWebCast && m_pWebCast->IsInstalled() ? m_pWebCast : nullptr;
}

int GTavrixWebCast::GetXmlDoc(platform::CXmlDocument& document) {
  return m_pWebCast ? m_pWebCast->GetXmlDoc(document) : 0;
}
