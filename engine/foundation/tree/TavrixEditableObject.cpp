/*
 * Keeps a node in step with the editor through its item handle, with the document through saves
 * and change notes, and with the webcast through a number of its own. Editor and document are
 * looked up when needed and may be absent, in which case the work meant for them is skipped.
 * Changes of content and deletion both pass through the virtual SetStats, so a subclass's
 * statistics work takes part in them. The archive methods write and read the class references
 * first and the fields after them.
 */
#include "engine/foundation/tree/TavrixEditableObject.h"

#include <string_view>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/tree/EditableObjectDocument.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

VX_IMPLEMENT_SERIAL(ITavrixEditableObject, IQelLibEditableObject,
                    platform::VERSIONABLE_SCHEMA | 20);

using platform::CArchive;

namespace {

// The root of the webcast's play-by-play.
constexpr const char* kWebCastRoot = "plays";

// The play-by-play node classes derive from this one in a later layer, so
// they are recognised by their registered class names.
bool IsKindOfClass(const platform::CObject* object, std::string_view className) {
  // A name that finds no registered class answers false, so the callers treat the node as of
  // another kind.
  const platform::CRuntimeClass* runtimeClass = platform::CRuntimeClass::FromName(className);
  return runtimeClass && object->IsKindOf(runtimeClass);
}

// Applies the change to the node and, when recursive, to every engine node of
// its subtree.
template <class Change>
void ForEachEngineNode(ITavrixEditableObject& top, int recursive, Change change) {
  // The top node is changed first. The walk finds each next node from the current one after its
  // change, so the change must not unlink or delete nodes.
  change(top);
  if (!recursive) return;
  for (IQelLibEditableObject* object = top.NextInSubtree(&top); object;
       object = top.NextInSubtree(object))
    if (auto* node = dynamic_cast<ITavrixEditableObject*>(object)) change(*node);
}

// The webcast's name of a period node in the running sport.
std::string PeriodNodeName() {
  std::string sport = GTavrixNameGenerator::GetSportCode();
  if (sport == "VB") return "game";
  if (sport == "FB") return "qtr";
  return "period";
}

}  // namespace

ITavrixEditableObject::ITavrixEditableObject() : m_nWebCastId(NextWebCastId()) {}

// Only the tree node part is copied; the handle and both flags start at 0.
ITavrixEditableObject::ITavrixEditableObject(const IQelLibEditableObject& object)
    : IQelLibEditableObject(object), m_nWebCastId(NextWebCastId()) {}

// The copied handle makes the copy refer to the same editor item as its source, so UpdateObject on
// either sets that item's text.
ITavrixEditableObject::ITavrixEditableObject(const ITavrixEditableObject& other)
    : IQelLibEditableObject(other),
      m_nIndex(other.m_nIndex),
      m_bStatsSet(other.m_bStatsSet),
      m_bStatsDirty(other.m_bStatsDirty),
      m_nWebCastId(NextWebCastId()) {}

uint32_t ITavrixEditableObject::NextWebCastId() {
  uint32_t id;
  // The value of the atomic increment itself is used, so two threads do not draw the same number.
  // After 4294967295 the increment gives 0, and a second pass gives 1.
  do id = ++m_lastWebCastId;
  while (id == 0);
  return id;
}

uint32_t ITavrixEditableObject::WebCastIdOf(const IQelLibEditableObject* object) {
  const auto* node = dynamic_cast<const ITavrixEditableObject*>(object);
  return node ? node->m_nWebCastId : 0;
}

ITavrixEditableObject* ITavrixEditableObject::Clone() const {
  return new ITavrixEditableObject(*this);
}

int ITavrixEditableObject::AcceptChanges(const IQelLibEditableObject& other) {
  // The statistics must be taken back while the old content is still in place, and applied again
  // from the new content. The save's result is kept because SetStats returns the flag instead.
  DeleteStats();
  int saved = IQelLibEditableObject::AcceptChanges(other);
  SetStats(1);
  return saved;
}

int ITavrixEditableObject::PreDelete() { return DeleteStats(); }

void ITavrixEditableObject::UpdateChildren(int recursive) {
  ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
  // Going from head to tail deals with a previous sibling before the child that names it as its
  // place in AddObject.
  for (IQelLibEditableObject* object = GetHeadChild(); object; object = object->GetNext()) {
    auto* child = dynamic_cast<ITavrixEditableObject*>(object);
    if (child && editor) {
      if (child->GetIndex())
        editor->SetItemText(child->GetIndex(), child->GetString());
      else
        editor->AddObject(child, this, child->GetPrev());
    }
    // Runs after the child's own item is handled, so parents come before their children. It also
    // descends through nodes of other classes.
    if (recursive) object->UpdateChildren(recursive);
  }
}

IQelLibEditableObjectDocument* ITavrixEditableObject::GetDocument() {
  // The first document found is kept for all nodes, and later calls return it until SetDocument
  // changes it. While none is found, each call asks again; SetDocument with null brings the lookup
  // back.
  if (!m_pDoc) m_pDoc = ITavrixActiveCompDocument::GetActiveDocument();
  return m_pDoc;
}

int ITavrixEditableObject::Save() {
  IQelLibEditableObjectDocument* document = GetDocument();
  return document ? document->SaveDocument() : 0;
}

int ITavrixEditableObject::SaveFrom(IQelLibEditableObject* changed) {
  IQelLibEditableObjectDocument* document = GetDocument();
  return document ? document->SaveDocumentFrom(changed) : 0;
}

int ITavrixEditableObject::SaveFailed() const {
  const IQelLibEditableObjectDocument* document = GetDocument();
  return document && document->WriteFailed();
}

// The virtual call lets a subclass's SetStats take its figures back; the base then returns 0.
int ITavrixEditableObject::DeleteStats() { return SetStats(-1); }

int ITavrixEditableObject::GetPeriodNum() const { return 0; }

uint32_t ITavrixEditableObject::GetRawTeamID() const { return 0; }

std::string ITavrixEditableObject::GetEnhWebCastString() const { return {}; }

void ITavrixEditableObject::GetWebCastStringXml(ITavrixWebCastPbpClient* webCast) {
  if (!webCast) return;
  std::string name;
  int number = 0;
  uint32_t parentId = 0, nextId = 0;
  // A competition keeps number, parent and next at 0, as it is the top of the output. Classes
  // other than these two leave before a node is created.
  if (IsKindOfClass(this, "CTavrixCompetition")) {
    name = "plays";
  } else if (IsKindOfClass(this, "CTavrixPeriod")) {
    name = PeriodNodeName();
    number = NumberInList();
    parentId = WebCastIdOf(GetParent());
    nextId = WebCastIdOf(GetNext());
  } else {
    return;
  }
  std::unique_ptr<ITavrixWebCastXmlNode> node =
      webCast->CreateXmlNodeForWebcast(name, std::string(), m_nWebCastId);
  if (!node) return;
  // Periods count from 1, so the third carries number 3; a competition's 0 leaves the attribute
  // out.
  if (number > 0) node->SetNamedAttributeValue("number", platform::Format("%d", number));
  // Ownership of the node passes to the client here, so the attribute has to be set before.
  webCast->PbpAddXml(kWebCastRoot, parentId, nextId, std::move(node));
}

void ITavrixEditableObject::DeleteWebCastCstvPbpNodes(ITavrixWebCastPbpClient* webCast) {
  if (!webCast) return;
  for (const char* className :
       {"CTavrixCompetition", "CTavrixPeriod", "CTavrixEvent", "CTavrixSegment"}) {
    // Derived classes match too, and the return after the first match keeps it to one request per
    // call.
    if (IsKindOfClass(this, className)) {
      webCast->DeleteCstvPbpNodes(m_nWebCastId, kWebCastRoot);
      return;
    }
  }
}

void ITavrixEditableObject::RebuildObject() {
  if (ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor()) editor->RebuildObject(this);
}

int ITavrixEditableObject::SetStats(int n) {
  // The old value is kept so that only a real change is noted: a second SetStats(1) in a row, or
  // SetStats(0), leaves the document alone.
  const int was = m_bStatsSet;
  if (n > 0) m_bStatsSet = 1;
  if (n < 0) m_bStatsSet = 0;
  // The flag is stored: a save that follows stores this object's part again.
  if (m_bStatsSet != was)
    if (IQelLibEditableObjectDocument* document = GetDocument()) document->NoteChangeAt(this);
  return m_bStatsSet;
}

void ITavrixEditableObject::ResetIndex(int recursive) {
  // Only the members are cleared; the editor is not told, and its items are left as they are.
  ForEachEngineNode(*this, recursive, [](ITavrixEditableObject& node) { node.m_nIndex = 0; });
}

uint32_t ITavrixEditableObject::GetOrdinalIndex() const {
  return static_cast<uint32_t>(NumberInList() - 1);
}

void ITavrixEditableObject::ResetStatsSetFlag(int recursive) {
  // Writes the flag directly, past SetStats, so no subclass takes statistics back and the document
  // gets no note of a change.
  ForEachEngineNode(*this, recursive, [](ITavrixEditableObject& node) { node.m_bStatsSet = 0; });
}

void ITavrixEditableObject::UpdateObject() {
  ITavrixPbpEditor* editor = GTavrixEditorClient::GetEditor();
  if (m_nIndex && editor) editor->SetItemText(m_nIndex, GetString());
}

// --- archive ---

void ITavrixEditableObject::SerializeHeader(CArchive& archive) {
  // On loading, this must run right after the subclass's class reference was read, as the schema
  // tested is the one that reference left. At schema 0 no tree node reference is read.
  if (archive.IsStoring() || archive.GetObjectSchema() > 0)
    archive.SerializeClass(VX_RUNTIME_CLASS(IQelLibEditableObject));
  IQelLibEditableObject::SerializeHeader(archive);
}

void ITavrixEditableObject::SerializeFields(CArchive& archive) {
  IQelLibEditableObject::SerializeFields(archive);
  if (archive.IsStoring()) {
    // The flag takes one 32-bit word after the base's fields, an order that loading repeats. The
    // dirty flag is not stored, and loading leaves it unchanged.
    archive << uint32_t(m_bStatsSet ? 1 : 0);
    m_bStatsDirty = 0;
  } else {
    uint32_t statsSet;
    archive >> statsSet;
    m_bStatsSet = statsSet != 0;
  }
}

void ITavrixEditableObject::SerializeEngineHeader(CArchive& archive, bool olderForm) {
  // Comes first because it leaves the schema that SerializeHeader tests. Storing uses the current
  // form even with `olderForm` set, and the qualified call keeps a subclass's override from being
  // entered again.
  archive.SerializeClass(VX_RUNTIME_CLASS(ITavrixEditableObject));
  if (olderForm && archive.IsLoading())
    DeSerializeNAIAFormat(archive);
  else
    ITavrixEditableObject::SerializeHeader(archive);
}

void ITavrixEditableObject::DeSerializeNAIAFormat(CArchive& archive) {
  // Raised before anything is written to the archive.
  if (archive.IsStoring())
    throw platform::CArchiveException(platform::CArchiveException::writeOnly, archive.GetFileName(),
                                      "The older node form can only be read.");
  archive.ReadClass(VX_RUNTIME_CLASS(IQelLibEditableObject));
}
