/*
 * Turns node pointers into item handles and passes them to the handle-based operations that an
 * implementation supplies. Handle 0 stands both for a missing neighbour and for one not shown. The
 * insert helpers skip the handles and give their pointers straight to InsertObject.
 */
#include "engine/foundation/tree/PbpEditor.h"

#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/tree/EditableObjectDocument.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/TavrixEditableObject.h"

namespace {

// The item handle of an object of the engine; 0 for null or another object.
uint32_t HandleOf(const IQelLibEditableObject* object) {
  // The cast of a null pointer gives null, so null needs no test of its own.
  const auto* node = dynamic_cast<const ITavrixEditableObject*>(object);
  return node ? node->GetIndex() : 0;
}

// The handle of the parent, or without one of after's parent.
uint32_t ParentHandle(const IQelLibEditableObject* parent, const IQelLibEditableObject* after) {
  // A given parent wins even when its handle is 0: with such a parent and an `after` under item 7
  // the result is 0, not 7.
  if (parent) return HandleOf(parent);
  return after ? HandleOf(after->GetParent()) : 0;
}

}  // namespace

// Registration happens before the implementing class is constructed, so the pure virtual
// operations must not be called through the registered pointer until construction ends.
ITavrixPbpEditor::ITavrixPbpEditor() : m_registration(TInstalled<ITavrixPbpEditor>::Install(this)) {}

ITavrixPbpEditor::~ITavrixPbpEditor() = default;

int ITavrixPbpEditor::AddObject(ITavrixEditableObject* object, IQelLibEditableObject* parent,
                                IQelLibEditableObject* after) {
  return AddObject(object, ParentHandle(parent, after), HandleOf(after));
}

int ITavrixPbpEditor::AddEvent(ITavrixEditableObject* event, ITavrixEditableObject* after,
                               ITavrixEditableObject* period) {
  // The handle form takes `after` before the parent, the reverse of AddObject.
  return AddEvent(event, HandleOf(after), ParentHandle(period, after));
}

int ITavrixPbpEditor::AddSegment(ITavrixEditableObject* play, ITavrixEditableObject* after,
                                 ITavrixEditableObject* event) {
  return AddSegment(play, HandleOf(after), ParentHandle(event, after));
}

int ITavrixPbpEditor::AddPeriod(ITavrixEditableObject* period, ITavrixEditableObject* after) {
  IQelLibEditableObjectDocument* document = GetDocument();
  // Without a document the parent is null, and AddObject falls back to the parent of `after`.
  return AddObject(period, document ? document->GetRoot() : nullptr, after);
}

int ITavrixPbpEditor::InsertEvent(ITavrixEditableObject* event, ITavrixEditableObject* before) {
  return InsertObject(event, before);
}

int ITavrixPbpEditor::InsertPeriod(ITavrixEditableObject* period, ITavrixEditableObject* before) {
  return InsertObject(period, before);
}

int ITavrixPbpEditor::InsertSegment(ITavrixEditableObject* play, ITavrixEditableObject* before) {
  return InsertObject(play, before);
}

int ITavrixPbpEditor::DeleteEvent(ITavrixEditableObject* event, int flag) {
  // The object must not be null here, unlike the neighbours given to the add helpers.
  return DeleteEvent(event->GetIndex(), flag);
}

int ITavrixPbpEditor::DeletePeriod(ITavrixEditableObject* period, int flag) {
  return DeletePeriod(period->GetIndex(), flag);
}

int ITavrixPbpEditor::DeleteSegment(ITavrixEditableObject* play, int flag) {
  return DeleteSegment(play->GetIndex(), flag);
}

// The open game's document: the editor outlives the games it edits.
IQelLibEditableObjectDocument* ITavrixPbpEditor::GetDocument() {
  return ITavrixActiveCompDocument::GetActiveDocument();
}
