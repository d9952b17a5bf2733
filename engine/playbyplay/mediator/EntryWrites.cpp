#include "engine/playbyplay/mediator/EntryWrites.h"

#include <exception>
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
  if (std::uncaught_exceptions() == m_nUncaught) Commit();
}

int CTavrixEntryWrites::Commit() {
  if (m_committed) return *m_committed;
  std::string why;
  m_committed = m_writes.Commit(&why);
  if (!*m_committed) {
    TakeOut();
    platform::ShowMessage(std::string(m_sNotEntered) + ": its statistics could not be saved.\n" + why);
  }
  return *m_committed;
}

void CTavrixEntryWrites::Keep(ITavrixEditableObject* object) {
  if (object) m_kept.emplace_back(object, object->DeepClone());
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
