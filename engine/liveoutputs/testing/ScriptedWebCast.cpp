/*
 * A scripted webcast server for tests: one object answers for all the server, play-by-play,
 * storage and property page interfaces and records what it is asked as lines of text. Flags and
 * texts held in its members decide whether calls succeed and what they return.
 * CScopedWebCastComponent registers such an object under a ProgID, so a client constructed during
 * its lifetime is given this object, and the test can read the records from it afterwards.
 */
#include "engine/liveoutputs/testing/ScriptedWebCast.h"

#include "platform/com/ComCreate.h"

using platform::E_FAIL;
using platform::E_POINTER;
using platform::S_OK;

// The object has several interface bases at different addresses, so each name must yield a pointer
// cast to its own interface before it is stored as void*; callers cast it back to the same type.
platform::HRESULT CScriptedWebCastObject::QueryInterface(std::string_view name, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // IUnknown is reached through ITavrixWebCast each time, because COM identifies an object by its
  // IUnknown pointer, which must therefore stay the same.
  if (name == platform::IUnknown::kName || name == ITavrixWebCast::kName)
    *out = static_cast<ITavrixWebCast*>(this);
  else if (name == IWebCastServer::kName || name == kQelWebCastPdaInterface)
    *out = static_cast<IWebCastServer*>(this);
  else if (name == ITavrixWebCastPbp::kName)
    *out = static_cast<ITavrixWebCastPbp*>(this);
  else if (name == IWebCastPbp::kName || name == kQelWebCastPdaPbpInterface)
    *out = static_cast<IWebCastPbp*>(this);
  else if (name == platform::IPersistStorage::kName)
    *out = static_cast<platform::IPersistStorage*>(this);
  else if (name == platform::ISpecifyPropertyPages::kName)
    *out = static_cast<platform::ISpecifyPropertyPages*>(this);
  else
    return platform::E_NOINTERFACE;
  // This reference belongs to the caller, who attaches it without adding one.
  AddRef();
  return S_OK;
}

// The call is recorded before its outcome is decided, so failed calls show up too. m_log also
// receives option writes, which lets a test check that options were set before a start; m_calls
// holds only the calls.
platform::HRESULT CScriptedWebCastObject::Called(const std::string& call, int works) {
  m_calls.push_back(call);
  m_log.push_back(call);
  return works ? S_OK : E_FAIL;
}

platform::HRESULT CScriptedWebCastObject::Run(const std::string& call, int running) {
  // A failing call leaves the running state as it was, though it is still recorded.
  if (m_bWorks) m_bRunning = running;
  return Called(call, m_bWorks);
}

platform::HRESULT CScriptedWebCastObject::SetOption(const std::string& name, const platform::COleVariant& value) {
  if (name.empty()) return platform::E_INVALIDARG;
  std::string entry;
  // The separator shows how the value arrived: the number 4 for MaxPeriod is logged as
  // "MaxPeriod#4", the text "4" as "MaxPeriod=4". Both are stored as the text "4".
  if (value.vt == platform::VT_I4) {
    entry = name + "#" + std::to_string(value.GetI4());
    m_optionValues[name] = std::to_string(value.GetI4());
  } else if (value.vt == platform::VT_EMPTY) {
    entry = name + "=";
    m_optionValues.erase(name);
  } else {
    // ChangeType converts in place and the argument is const, so a copy is converted.
    platform::COleVariant text = value;
    text.ChangeType(platform::VT_BSTR);
    entry = name + "=" + text.GetText();
    m_optionValues[name] = text.GetText();
  }
  m_options.push_back(entry);
  m_log.push_back("SetOption " + entry);
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::GetOption(const std::string& name, platform::COleVariant* value) {
  if (!value) return E_POINTER;
  // Counted before the lookup, so reads of options that are not set are included.
  ++m_optionReads[name];
  auto found = m_optionValues.find(name);
  if (found == m_optionValues.end()) return E_FAIL;
  *value = platform::COleVariant(found->second);
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::get_OutType(uint32_t* outputs) {
  // Logged first, so an attempt is visible even when the property is scripted as unreadable.
  m_log.push_back("get_OutType");
  if (!m_bOutTypeReadable) return E_FAIL;
  return Get(outputs, static_cast<uint32_t>(m_nOutputTypes));
}

platform::HRESULT CScriptedWebCastObject::get_XmlDoc(std::unique_ptr<platform::CXmlDocument>* document) {
  if (!document) return E_POINTER;
  auto copy = std::make_unique<platform::CXmlDocument>();
  // The document is parsed anew from m_sXmlDoc on each call, so the caller owns its copy and
  // cannot alter the script. Empty or unparsable text fails and leaves the caller's pointer
  // unchanged.
  if (Called("GetXmlDoc", !m_sXmlDoc.empty()) != S_OK || !copy->LoadText(m_sXmlDoc)) return E_FAIL;
  *document = std::move(copy);
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::FinalUpload(int32_t* done) {
  if (!done) return E_POINTER;
  *done = m_bWorks;
  return Called("FinalUpload", m_bWorks);
}

platform::HRESULT CScriptedWebCastObject::Add(int32_t parentId, int32_t childIndex, int32_t id, int32_t teamId,
                                              const std::string& text, const std::string& shotText,
                                              int32_t* success) {
  // Parent 0, index 2, ID 15, team 7 and the texts "Goal" and "left" are recorded as "Add 0 2 15 7
  // Goal|left".
  m_pbp.push_back("Add " + std::to_string(parentId) + " " + std::to_string(childIndex) + " " + std::to_string(id) +
                  " " + std::to_string(teamId) + " " + text + "|" + shotText);
  return Get(success, int32_t{1});
}

platform::HRESULT CScriptedWebCastObject::Delete(int32_t id, int32_t* success) {
  m_pbp.push_back("Delete " + std::to_string(id));
  return Get(success, int32_t{1});
}

platform::HRESULT CScriptedWebCastObject::GetXML(platform::COleVariant* xml, int32_t* success) {
  if (!xml || !success) return E_POINTER;
  *xml = platform::COleVariant(std::string("<PlayByPlay/>"));
  *success = 1;
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::SetXML(const std::string& xml, int32_t* success) {
  m_pbp.push_back("SetXML " + xml);
  return Get(success, int32_t{1});
}

platform::HRESULT CScriptedWebCastObject::PbpAddXml(const std::string& rootName, int32_t parentId, int32_t siblingId,
                                                    platform::CXmlNode node, int32_t* success) {
  // The ID is added only when the node has one: a node Play with ID 12 ends the entry with "<Play
  // ID=12>", one without it with "<Play>".
  const std::string attributes = node.GetAttribute("ID") ? " ID=" + *node.GetAttribute("ID") : "";
  m_pbp.push_back("PbpAddXml " + rootName + " " + std::to_string(parentId) + " " + std::to_string(siblingId) +
                  " <" + node.Name() + attributes + ">");
  return Get(success, int32_t{1});
}

platform::HRESULT CScriptedWebCastObject::DeleteCstvPbpNodes(int32_t id, const std::string& rootName,
                                                             int32_t* success) {
  m_pbp.push_back("DeleteCstv " + std::to_string(id) + " " + rootName);
  return Get(success, int32_t{1});
}

platform::HRESULT CScriptedWebCastObject::Load(platform::CStorage* storage) {
  platform::CStorageStream* stream = nullptr;
  // Reads the same "Settings" stream that Save writes. m_sSettings is replaced only after the
  // stream has opened, so a failed load keeps the old settings.
  if (Called("Load", 1) != S_OK || !storage || storage->OpenStream("Settings", &stream) != S_OK) return E_FAIL;
  m_sSettings.assign(stream->Bytes().begin(), stream->Bytes().end());
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::Save(platform::CStorage* storage, int) {
  platform::CStorageStream* stream = nullptr;
  // When m_bWorks is 0 this stops before a stream is made, and the failure keeps the client's
  // SaveTo from committing its file.
  if (Called("Save", m_bWorks) != S_OK || !storage || storage->CreateStream("Settings", &stream) != S_OK)
    return E_FAIL;
  stream->Write(m_sSettings.data(), m_sSettings.size());
  return S_OK;
}

platform::HRESULT CScriptedWebCastObject::GetPages(std::vector<std::string>* pages) {
  if (!pages) return E_POINTER;
  *pages = m_pages;
  return Called("GetPages", 1);
}

CScopedWebCastComponent::CScopedWebCastComponent(const std::string& progId)
    : m_sProgId(progId), m_pObject(platform::CComPtr<CScriptedWebCastObject>::Attach(new CScriptedWebCastObject)) {
  // The factory holds its own reference and hands out the same object on each creation, so clients
  // made under this ProgID share its state and records. The AddRef supplies the reference that the
  // creator takes over.
  platform::CoRegisterClass(m_sProgId, [object = m_pObject]() -> platform::IUnknown* {
    object->AddRef();
    return static_cast<ITavrixWebCast*>(object.Get());
  });
}

// Withdraws the factory; a client created earlier holds its own reference and can go on using the
// object.
CScopedWebCastComponent::~CScopedWebCastComponent() { platform::CoRegisterClass(m_sProgId, nullptr); }
