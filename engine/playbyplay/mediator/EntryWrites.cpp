#include "engine/playbyplay/mediator/EntryWrites.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/ui/Prompt.h"

CTavrixEntryWrites::CTavrixEntryWrites(CTavrixPlaybyPlayMediator& mediator, const char* notEntered,
                                       const ITavrixEditableObject* entered)
    : m_mediator(mediator),
      m_sNotEntered(notEntered),
      m_nEnteredId(entered ? entered->GetWebCastId() : 0),
      m_nFirstMadeId(ITavrixEditableObject::LastWebCastId() + 1),
      m_nUncaught(std::uncaught_exceptions()) {}

CTavrixEntryWrites::~CTavrixEntryWrites() {
  if (std::uncaught_exceptions() == m_nUncaught) {
    Commit();
    return;
  }
  // An exception ends the entry: its writes go back first, then its
  // objects leave the tree and the file; the exception's guard says why.
  try {
    Abandon();
  } catch (...) {
    // Nothing may leave a scope that an exception unwinds.
  }
}

int CTavrixEntryWrites::Commit() {
  if (m_committed) return *m_committed;
  std::string why;
  m_committed = m_writes.Commit(&why);
  if (!*m_committed) {
    TakeOut();
    // A failed write inside an outer entry is given by the outer one.
    if (!why.empty()) platform::ShowMessage(std::string(m_sNotEntered) + ": its statistics could not be saved.\n" + why);
  }
  return *m_committed;
}

int CTavrixEntryWrites::Abandon() {
  if (m_committed) return *m_committed;
  m_committed = 0;
  m_writes.Rollback();
  TakeOut();
  return 0;
}

void CTavrixEntryWrites::Keep(ITavrixEditableObject* object) {
  if (!object) return;
  std::unique_ptr<IQelLibEditableObject> copy(object->DeepClone());
  // A copy does not carry whether its statistics are credited; put back, it
  // must say so as the original did, or its deletion would leave them.
  const IQelLibEditableObject* original = object;
  for (IQelLibEditableObject* copied = copy.get(); original && copied;
       original = object->NextInSubtree(original), copied = copy->NextInSubtree(copied)) {
    const auto* from = dynamic_cast<const ITavrixEditableObject*>(original);
    if (auto* to = dynamic_cast<ITavrixEditableObject*>(copied); from && to)
      to->ITavrixEditableObject::SetStats(from->GetStatsSet() ? 1 : -1);
  }
  m_kept.emplace_back(object, std::move(copy));
}

void CTavrixEntryWrites::KeepGame() {
  if (CTavrixPbpDoc* document = CTavrixPlaybyPlayMediator::GetDocument())
    Keep(dynamic_cast<ITavrixEditableObject*>(document->GetRoot()));
}

bool CTavrixEntryWrites::MadeByEntry(const ITavrixEditableObject& object) const {
  // Unsigned distances, so that numbers that wrapped still compare: the
  // entry made `count` objects, numbered from m_nFirstMadeId on.
  const uint32_t id = object.GetWebCastId();
  const uint32_t count = ITavrixEditableObject::LastWebCastId() + 1 - m_nFirstMadeId;
  return id == m_nEnteredId || id - m_nFirstMadeId < count;
}

void CTavrixEntryWrites::TakeOut() {
  CTavrixPbpDoc* document = CTavrixPlaybyPlayMediator::GetDocument();
  if (!document) return;
  // The outermost objects of the entry: each goes with its subtree.
  IQelLibEditableObject* root = document->GetRoot();
  std::vector<ITavrixEditableObject*> made;
  for (IQelLibEditableObject* node = root->NextInSubtree(root); node; node = root->NextInSubtree(node)) {
    auto* object = dynamic_cast<ITavrixEditableObject*>(node);
    const auto* parent = dynamic_cast<const ITavrixEditableObject*>(node->GetParent());
    if (object && MadeByEntry(*object) && !(parent && MadeByEntry(*parent)))
      made.push_back(object);
  }
  for (ITavrixEditableObject* object : made) {
    m_mediator.ForgetStarters(object);
    object->GetParent()->RemoveObject(object);
    delete object;
  }
  // The kept objects take back their content and the copies' children.
  for (auto& [object, copy] : m_kept) {
    object->DeleteChildren();
    *object = *copy;
    object->SetHeadChild(copy->GetHeadChild());
    copy->SetHeadChild(nullptr);
    object->RebuildList();
  }
  document->SaveDocument();
  m_mediator.UpdateEditor();
  m_mediator.RestoreState();
  // The panes read the statistics again, as they are after the rollback.
  platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, kChangeStatRecord, kChangeStatRecord);
}
