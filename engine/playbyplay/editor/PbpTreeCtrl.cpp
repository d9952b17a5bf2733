/*
 * Keeps three views of a game in step: the document's nodes, the items of the tree control and the
 * lines sent to the webcast clients. A node is tied to its item by the number stored with
 * SetIndex, where 0 means no item. Additions link the node into the document first and then go
 * through AddToTree, which shows and announces it; DeleteObject announces first, while node and
 * item still exist. UpdateTree refills the control from the document with m_bSuspend set, so that
 * nothing is linked twice. Mouse and key input changes the selection and passes the node to the
 * mediator, which may be absent.
 */
#include "engine/playbyplay/editor/PbpTreeCtrl.h"

#include <memory>
#include <vector>

#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/TreeItems.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

namespace {

ITavrixEditableObject* Node(IQelLibEditableObject* object) {
  return dynamic_cast<ITavrixEditableObject*>(object);
}

// Gives 0 for null, for an object that is not a tree node and for a node without an item, so
// callers can pass a missing parent or sibling straight in.
uint32_t ItemOf(IQelLibEditableObject* object) {
  ITavrixEditableObject* node = Node(object);
  return node ? node->GetIndex() : 0;
}

CTavrixPlaybyPlayMediator* Mediator() { return GTavrixPlaybyPlayMediatorClient::GetMediator(); }

void LeaveEditMode() {
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->SetEditMode(0, 1);
}

void FocusEntryBar() {
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->SetFocus();
}

// The game-in-progress state after `earlier` becomes the start state of
// `later`, when both are events.
void HandOnGIP(IQelLibEditableObject* earlier, IQelLibEditableObject* later,
               std::unique_ptr<ITavrixGIPRec> record) {
  auto* from = dynamic_cast<CTavrixEvent*>(earlier);
  auto* to = dynamic_cast<CTavrixEvent*>(later);
  // The first event has no predecessor and the last no successor; in both cases there is nothing
  // to hand on.
  if (!from || !to || !record) return;
  // The record is only a carrier: the earlier event fills it, the later one is given it by
  // reference, and it is freed on return.
  from->GetNextGIP(*record);
  to->SetGIPRec(*record);
}

}  // namespace

CTavrixPbpTreeCtrl::CTavrixPbpTreeCtrl(ITavrixTreeItems& items) : m_items(items) {}

// --- webcast ---

ITavrixWebCastPbpClient* CTavrixPbpTreeCtrl::WebCast() { return GTavrixWebCast::GetPbpClient(); }

ITavrixWebCastPbpClient* CTavrixPbpTreeCtrl::PdaWebCast() {
  return GTavrixWebCast::GetPdaPbpClient();
}

void CTavrixPbpTreeCtrl::AnnounceItem(ITavrixEditableObject* object, uint32_t item,
                                      const std::string& text, int32_t parent, int32_t index) {
  ITavrixWebCastPbpClient* webCast = WebCast();
  ITavrixWebCastPbpClient* pda = PdaWebCast();
  // The PDA client gets its line whether or not the main client wants native output; the XML
  // output further down is decided separately again.
  const bool native = webCast && webCast->NeedNativeOutput();
  // The team and the extra text are read only for a client that takes the line.
  if (native || pda) {
    const uint32_t team = object->GetRawTeamID();
    const std::string extra = object->GetEnhWebCastString();
    if (native) webCast->PbpAdd(parent, index, item, team, text, extra);
    if (pda) pda->PbpAdd(parent, index, item, team, text, extra);
  }
  if (webCast && webCast->NeedCstvXmlOutput()) object->GetWebCastStringXml(webCast);
}

void CTavrixPbpTreeCtrl::AnnounceDeleted(ITavrixEditableObject* object, uint32_t item) {
  const auto line = static_cast<int32_t>(item);
  if (ITavrixWebCastPbpClient* webCast = WebCast()) {
    if (webCast->NeedNativeOutput()) webCast->PbpDelete(line);
    // The XML nodes are found through the object, so without one only the lines known by item
    // number are removed.
    if (webCast->NeedCstvXmlOutput() && object) object->DeleteWebCastCstvPbpNodes(webCast);
  }
  if (ITavrixWebCastPbpClient* pda = PdaWebCast()) pda->PbpDelete(line);
}

// --- helpers ---

CTavrixPbpDoc* CTavrixPbpTreeCtrl::Document() {
  return dynamic_cast<CTavrixPbpDoc*>(GetDocument());
}

ITavrixEditableObject* CTavrixPbpTreeCtrl::ObjectOf(uint32_t item) const {
  // Item 0 is answered here and never reaches the control.
  return item ? m_items.GetItemObject(item) : nullptr;
}

int CTavrixPbpTreeCtrl::ShowObject(ITavrixEditableObject* object) {
  CTavrixPlaybyPlayMediator* mediator = Mediator();
  return mediator ? mediator->ShowObject(object) : 0;
}

// --- adding ---

void CTavrixPbpTreeCtrl::AddCompetition(ITavrixEditableObject* competition) {
  if (!competition) return;
  const std::string text = competition->GetString();
  m_nCompetitionItem = m_items.InsertItem(0, 0, true, text, competition);
  // The number must be stored in the node, because UpdateTree looks up the parent's item through
  // it when it adds the periods.
  competition->SetIndex(m_nCompetitionItem);
  AnnounceItem(competition, m_nCompetitionItem, text, ITavrixWebCastPbpClient::kRootParent, 0);
}

int CTavrixPbpTreeCtrl::AddEvent(ITavrixEditableObject* event, uint32_t after, uint32_t parent) {
  // Parent 0 means the last period, as last noted by UpdateCurrents; AddSegment does the same with
  // the last event.
  return AddObject(event, parent ? parent : m_nLastPeriodItem, after);
}

int CTavrixPbpTreeCtrl::AddPeriod(ITavrixEditableObject* period, uint32_t after) {
  return AddObject(period, m_nCompetitionItem, after);
}

int CTavrixPbpTreeCtrl::AddSegment(ITavrixEditableObject* play, uint32_t after, uint32_t parent) {
  return AddObject(play, parent ? parent : m_nLastEventItem, after);
}

int CTavrixPbpTreeCtrl::AddObject(ITavrixEditableObject* object, uint32_t parent, uint32_t after) {
  if (!object) return 0;
  bool append = true;
  // While the tree is refilled the nodes are in the document already, so neither the parent check
  // nor the linking applies.
  if (!m_bSuspend) {
    ITavrixEditableObject* parentObject = ObjectOf(parent);
    if (!parentObject) return 0;
    // A child the document holds already (a node's UpdateChildren shows such
    // children) is only shown: linking it again would tie its sibling chain
    // into a loop. Without a sibling before it, it is the first item.
    if (object->GetParent() == parentObject)
      append = object->GetPrev() != nullptr;
    else if (!parentObject->AddObject(object, ObjectOf(after)))
      return 0;
  }
  // Reached only when the document holds the node, so a refused link leaves no stray item or
  // webcast line.
  AddToTree(object, parent, after, append);
  return 1;
}

int CTavrixPbpTreeCtrl::InsertObject(ITavrixEditableObject* object, ITavrixEditableObject* before) {
  if (!object || !before) return 0;
  ITavrixEditableObject* parent = Node(before->GetParent());
  if (!parent) return 0;
  // The control and AddObject place a node after a sibling, so "before" is turned into "after the
  // previous one". In front of the first child there is no such sibling, and Prepend is used.
  ITavrixEditableObject* previous = Node(before->GetPrev());
  if (!m_bSuspend) {
    const int linked = previous ? parent->AddObject(object, previous) : parent->Prepend(object);
    if (!linked) return 0;
  }
  AddToTree(object, parent->GetIndex(), previous ? previous->GetIndex() : 0, false);
  return 1;
}

void CTavrixPbpTreeCtrl::AddToTree(ITavrixEditableObject* object, uint32_t parent, uint32_t after,
                                   bool append) {
  const std::string text = object->GetString();
  const uint32_t item = m_items.InsertItem(parent, after, append, text, object);
  // Must precede UpdateCurrents below, which reads the item numbers back from the nodes.
  object->SetIndex(item);
  // An item that ends its parent's list is announced as appended; one that
  // lands in front of siblings by its place among them. Appended without an
  // item to follow (a new play), it is the last.
  bool atEnd = append;
  // With siblings 11, 12 and 13, a new item 14 placed after 12 is not at the back of the list and
  // is announced by its ordinal; placed after 13 it is announced as appended.
  if (atEnd && after) {
    const std::vector<uint32_t> siblings = m_items.GetChildItems(parent);
    atEnd = !siblings.empty() && siblings.back() == item;
  }
  const auto index = atEnd ? int32_t{ITavrixWebCastPbpClient::kAppended}
                           : static_cast<int32_t>(object->GetOrdinalIndex());
  AnnounceItem(object, item, text, static_cast<int32_t>(parent), index);
  m_items.EnsureVisible(item);
  // During a refill UpdateTree does this once at the end instead of walking the document for each
  // node.
  if (m_bSuspend) return;
  UpdateCurrents();
  if (m_items.IsScrolledHorizontally()) m_items.ScrollPageLeft();
}

// --- deleting ---

void CTavrixPbpTreeCtrl::ClearObjects() {
  m_items.DeleteAllItems();
  // These numbers named items that no longer exist.
  m_nSelectedItem = m_nHoverItem = m_nCompetitionItem = 0;
  if (ITavrixWebCastPbpClient* webCast = WebCast())
    webCast->PbpDelete(ITavrixWebCastPbpClient::kRootParent);
  if (ITavrixWebCastPbpClient* pda = PdaWebCast())
    pda->PbpDelete(ITavrixWebCastPbpClient::kRootParent);
}

// The result tells whether another play was selected, not whether something was deleted: with
// selectNext 0 it is 0 even after a deletion. The root cannot be deleted here, as it has no
// parent.
int CTavrixPbpTreeCtrl::DeleteObject(uint32_t item, int selectNext) {
  ITavrixEditableObject* object = ObjectOf(item);
  ITavrixEditableObject* parent = object ? Node(object->GetParent()) : nullptr;
  if (!parent) return 0;
  // Has to come before the deletion, since the XML output still needs the node.
  AnnounceDeleted(object, item);
  // The neighbours are read now because the node is not to be used once its parent has deleted it.
  IQelLibEditableObject* next = object->GetNext();
  IQelLibEditableObject* previous = object->GetPrev();
  CTavrixPlaybyPlayMediator* mediator = Mediator();
  if (mediator) mediator->ForgetStarters(object);
  object->PreDelete();
  m_items.DeleteItem(item);
  // Forgetting the number keeps GetSelectedObject and the hover test from asking for a deleted
  // item.
  if (m_nSelectedItem == item) m_nSelectedItem = 0;
  if (m_nHoverItem == item) m_nHoverItem = 0;
  parent->DeleteObject(object);
  // The event after the gap now follows a different one, so its start state is taken again from
  // the event before the gap. When plays or periods are deleted the cast gives null and nothing is
  // handed on.
  if (auto* earlier = dynamic_cast<CTavrixEvent*>(previous))
    HandOnGIP(earlier, next, earlier->GetNewGIPRec());
  if (mediator) mediator->OnObjectChanged(parent);
  UpdateCurrents();
  if (!selectNext) {
    LeaveEditMode();
    return 0;
  }
  // The search starts at the parent, the nearest node that still exists: first forward for a play,
  // then from the same point backward. If the game has none left to offer, the entry bar leaves
  // edit mode.
  UTavrixDocIterator iterator(Document());
  iterator.StartAt(parent);
  CTavrixSegment* play = iterator.GetNextSegment();
  if (!play) {
    iterator.StartAt(parent);
    play = iterator.GetPrevSegment();
  }
  if (!play) {
    LeaveEditMode();
    return 0;
  }
  if (mediator) mediator->RestoreState();
  ShowObject(play);
  SetSelectedItem(play->GetIndex());
  return 1;
}

int CTavrixPbpTreeCtrl::DeleteObject(ITavrixEditableObject* object, int selectNext) {
  // A node without an item passes 0 on, which the other overload answers with 0 and no change.
  return object ? DeleteObject(object->GetIndex(), selectNext) : 0;
}

int CTavrixPbpTreeCtrl::DeleteEvent(uint32_t item, int selectNext) {
  auto* event = dynamic_cast<CTavrixEvent*>(ObjectOf(item));
  if (!event) return 0;
  // Neighbours and record are fetched while the event exists; after DeleteObject only these copies
  // may be used.
  IQelLibEditableObject* previous = event->GetPrev();
  IQelLibEditableObject* next = event->GetNext();
  UpdateCurrents();
  std::unique_ptr<ITavrixGIPRec> record = event->GetNewGIPRec();
  DeleteObject(item, selectNext);
  HandOnGIP(previous, next, std::move(record));
  // DeleteObject's answer concerns the next selection, so success is reported here on its own.
  return 1;
}

// Both are DeleteObject, which refreshes the current items too; deleting a
// play answers 1 whatever became of it.
int CTavrixPbpTreeCtrl::DeletePeriod(uint32_t item, int selectNext) {
  return DeleteObject(item, selectNext);
}

int CTavrixPbpTreeCtrl::DeleteSegment(uint32_t item, int selectNext) {
  DeleteObject(item, selectNext);
  return 1;
}

int CTavrixPbpTreeCtrl::RemoveChildren(ITavrixEditableObject* object) {
  // The answer 1 means that the node has children in the document, even if none of them was shown.
  // The document itself is not changed.
  if (!object || !object->GetHeadChild()) return 0;
  // An object without an item shows no children.
  const uint32_t item = object->GetIndex();
  // The loop runs over its own vector of item numbers, so deleting items inside it does not
  // disturb the iteration.
  for (uint32_t child : item ? m_items.GetChildItems(item) : std::vector<uint32_t>{}) {
    AnnounceDeleted(ObjectOf(child), child);
    m_items.DeleteItem(child);
  }
  return 1;
}

int CTavrixPbpTreeCtrl::RemoveObject(ITavrixEditableObject* object) {
  if (!object) return 0;
  // Kept in a local because ResetIndex clears the way back from the node to its item.
  const uint32_t item = object->GetIndex();
  m_items.DeleteItem(item);
  AnnounceDeleted(object, item);
  object->ResetIndex(1);
  return 1;
}

void CTavrixPbpTreeCtrl::RebuildObject(ITavrixEditableObject* object) {
  if (!object) return;
  // Children can only be shown below an item, so a node without one skips to the refresh of its
  // own text.
  if (object->GetHeadChild() && object->GetIndex()) {
    RemoveChildren(object);
    const uint32_t parent = object->GetIndex();
    uint32_t last = 0;
    // Sibling order is document order, and appending each child reproduces it in the control.
    // Every child gets a new item number, so numbers held from before are void.
    for (IQelLibEditableObject* link = object->GetHeadChild(); link; link = link->GetNext()) {
      ITavrixEditableObject* child = Node(link);
      if (!child) continue;
      const std::string text = child->GetString();
      last = m_items.InsertItem(parent, 0, true, text, child);
      child->SetIndex(last);
      AnnounceItem(child, last, text, static_cast<int32_t>(parent), ITavrixWebCastPbpClient::kAppended);
    }
    if (last) m_items.EnsureVisible(last);
  }
  object->UpdateObject();
}

// --- marks, text and selection ---

void CTavrixPbpTreeCtrl::ClearMarks() {
  CTavrixPbpDoc* document = Document();
  if (!m_nLastPeriodItem || !document) return;
  MarkAll(document->GetCompetition(), 0);
}

void CTavrixPbpTreeCtrl::MarkAll(ITavrixEditableObject* object, int mark) {
  if (!object) return;
  // The next node is asked of the starting object, not of the node reached, which keeps the walk
  // inside its subtree.
  for (IQelLibEditableObject* node = object; node; node = object->NextInSubtree(node))
    MarkObject(ItemOf(node), mark);
}

void CTavrixPbpTreeCtrl::MarkObject(uint32_t item, int mark) {
  if (item) m_items.SetItemBold(item, mark != 0);
}

void CTavrixPbpTreeCtrl::MarkObject(ITavrixEditableObject* object, int mark) {
  if (object) MarkObject(object->GetIndex(), mark);
}

void CTavrixPbpTreeCtrl::SetItemText(uint32_t item, const std::string& text) {
  m_items.SetItemText(item, text);
  if (ITavrixEditableObject* object = ObjectOf(item)) {
    // The same marker is sent as parent and as index, which tells the clients that an existing
    // line has new text and no new line is added.
    const int32_t changed = ITavrixWebCastPbpClient::kTextChanged;
    AnnounceItem(object, item, text, changed, changed);
  }
}

ITavrixEditableObject* CTavrixPbpTreeCtrl::GetSelectedObject() { return ObjectOf(m_nSelectedItem); }

void CTavrixPbpTreeCtrl::SetSelectedItem(uint32_t item) {
  m_nSelectedItem = item;
  m_items.SelectItem(item);
}

void CTavrixPbpTreeCtrl::SetSelectedObject(ITavrixEditableObject* object) {
  // Null becomes item 0, which clears the stored selection.
  SetSelectedItem(object ? object->GetIndex() : 0);
}

int CTavrixPbpTreeCtrl::SelectLastObject() {
  UTavrixDocIterator iterator(Document());
  if (!iterator.SetToEnd()) return 0;
  // The document's very last object must be a play. If it ends with an event that has no plays
  // yet, the result is 0 and the selection stays.
  auto* play = dynamic_cast<CTavrixSegment*>(iterator.GetCurrent());
  if (!play) return 0;
  SetSelectedItem(play->GetIndex());
  return ShowObject(GetSelectedObject());
}

// --- the whole tree ---

void CTavrixPbpTreeCtrl::UpdateEditor() { UpdateTree(); }

void CTavrixPbpTreeCtrl::UpdateTree() {
  // Done before the document is tested, so without an open document the tree ends up empty.
  ClearObjects();
  CTavrixPbpDoc* document = Document();
  if (!document) return;
  // Items are only shown, never linked, while the tree is refilled; an
  // exception on the way (a failing webcast client) must not leave it so.
  struct SSuspended {
    // The assignment in the initializer yields m_bSuspend itself, so this reference is bound to
    // the member; one expression sets the flag and arranges its reset on every way out.
    int& m_bFlag;
    ~SSuspended() { m_bFlag = 0; }
  } suspended{m_bSuspend = 1};
  AddCompetition(document->GetCompetition());
  UQelLibObjectDocumentIterator iterator(document);
  iterator.SetToStart();
  // Works only in an order where parent and previous sibling come before a node, since their item
  // numbers are read from the nodes and must be the new ones.
  while (IQelLibEditableObject* object = iterator.NextObject()) {
    if (ITavrixEditableObject* node = Node(object))
      AddObject(node, ItemOf(object->GetParent()), ItemOf(object->GetPrev()));
  }
  UpdateCurrents();
}

// Supplies the default parents of AddEvent and AddSegment, so it has to run after each change to
// the tree.
void CTavrixPbpTreeCtrl::UpdateCurrents() {
  UTavrixDocIterator iterator(Document());
  if (CTavrixSegment* play = iterator.GetLastSegment()) m_nLastSegmentItem = play->GetIndex();
  if (CTavrixEvent* event = iterator.GetLastEvent()) m_nLastEventItem = event->GetIndex();
  if (CTavrixPeriod* period = iterator.GetLastPeriod()) m_nLastPeriodItem = period->GetIndex();
}

// --- keys and mouse ---

void CTavrixPbpTreeCtrl::OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t) {
  if (!CTavrixPlaybyPlayMediator::IsArrowKey(key)) return;
  for (uint32_t i = 0; i < repeatCount; ++i) {
    // Read anew in every round, because the round before may have moved the selection: three
    // repeats of Up go back three plays.
    ITavrixEditableObject* selected = GetSelectedObject();
    if (!selected) return;
    ITavrixEditableObject* target = nullptr;
    IQelLibEditableObject* shown = nullptr;
    switch (key) {
      case CTavrixPlaybyPlayMediator::kKeyLeft:
        // The parent is selected, but the mediator is shown a play below it, the first leaf.
        target = Node(selected->GetParent());
        shown = target ? target->GetFirstChildLeaf() : nullptr;
        break;
      case CTavrixPlaybyPlayMediator::kKeyUp: {
        UTavrixDocIterator iterator(Document());
        iterator.StartAt(selected);
        // Up moves from play to play and skips events and periods, unlike Down, which takes the
        // next object of any kind.
        target = iterator.GetPrevSegment();
        shown = target;
        break;
      }
      case CTavrixPlaybyPlayMediator::kKeyRight:
        target = Node(selected->GetHeadChild());
        shown = target ? target->GetFirstChildLeaf() : nullptr;
        break;
      // Only Down gets here, as other keys were turned away at the top. For an event or period the
      // last leaf is shown.
      default:
        target = Node(selected->GetNextObject());
        shown = target ? target->GetLastChildLeaf() : nullptr;
        break;
    }
    // At the edge of the tree, or for Right on a play, there is no target and the selection stays.
    if (!target) continue;
    SetSelectedItem(target->GetIndex());
    ShowObject(Node(shown));
  }
}

void CTavrixPbpTreeCtrl::OnLeftButtonDown(uint32_t itemOnLabel) {
  ITavrixEditableObject* object = ObjectOf(itemOnLabel);
  // The item counts as selected only if the mediator accepted the object; otherwise later arrow
  // keys find no selection and do nothing.
  if (object && ShowObject(object))
    SetSelectedItem(itemOnLabel);
  else
    m_nSelectedItem = 0;
  // Focus goes back to the entry bar even after a click beside any label, so typing can continue.
  FocusEntryBar();
}

void CTavrixPbpTreeCtrl::OnLeftButtonDoubleClick() { FocusEntryBar(); }

void CTavrixPbpTreeCtrl::OnMouseMove(uint32_t itemOnLabel) {
  // Skips repeated reports for the same item. Item 0 is let through, so leaving a label updates
  // the status with null.
  if (itemOnLabel && itemOnLabel == m_nHoverItem) return;
  ITavrixEditableObject* object = ObjectOf(itemOnLabel);
  m_nHoverItem = object ? itemOnLabel : 0;
  if (CTavrixPlaybyPlayMediator* mediator = Mediator()) mediator->UpdateStatus(object);
}
