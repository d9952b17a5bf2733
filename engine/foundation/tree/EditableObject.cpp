/*
 * Builds the tree from sibling lists: an object owns its first child and its next sibling, while
 * the links to its parent and previous sibling only point back. Additions change the links first,
 * then save through the Save and SaveFrom hooks, and take the links back if SaveFailed says so.
 * Walks and archiving use loops and explicit stacks, so a deep tree does not use up the call
 * stack. Storing and loading must take their steps in the same order, and positions noted while
 * storing let StoreRestOfTree rewrite just the end of an archive.
 */
#include "engine/foundation/tree/EditableObject.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/foundation/tree/CriteriaIdentity.h"
#include "platform/error/Exception.h"

VX_IMPLEMENT_SERIAL(IQelLibEditableObject, platform::CObject, platform::VERSIONABLE_SCHEMA | 110);

using platform::CArchive;

IQelLibEditableObject::~IQelLibEditableObject() {
  // Deleted while still linked from another object: the tree changed.
  if ((m_pParent && m_pParent->m_pHeadChild == this) || (m_pPrev && m_pPrev->m_pNext == this)) Relinked();
  if (m_pParent && m_pParent->m_pHeadChild == this) m_pParent->m_pHeadChild = nullptr;
  // Collect everything owned (each object after its parent and its previous
  // sibling), cut the owning links, then delete from the end: children go
  // before their parents and no destructor walks further.
  std::vector<IQelLibEditableObject*> owned;
  // With children A and B, and C under A, the list becomes A, C, B and the deletion order B, C, A.
  if (m_pHeadChild) owned.push_back(m_pHeadChild);
  if (m_pNext) owned.push_back(m_pNext);
  for (size_t i = 0; i < owned.size(); ++i) {
    if (owned[i]->m_pHeadChild) owned.push_back(owned[i]->m_pHeadChild);
    if (owned[i]->m_pNext) owned.push_back(owned[i]->m_pNext);
  }
  m_pHeadChild = m_pNext = nullptr;
  for (IQelLibEditableObject* object : owned) {
    object->m_pHeadChild = object->m_pNext = nullptr;
    // m_pPrev stays set: the previous sibling comes earlier in the list, so it still exists when
    // the destructor looks at its m_pNext, which is null by then.
    object->m_pParent = nullptr;
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
}

// --- virtual operations ---

int IQelLibEditableObject::AcceptChanges(const IQelLibEditableObject& other) {
  if (!(*this != other)) return 1;
  // The clone holds the old contents for the undo. A result of 0 alone does not bring them back;
  // SaveFailed must report the failure too.
  const std::unique_ptr<IQelLibEditableObject> before(Clone());
  *this = other;
  const int saved = SaveFrom(this);
  if (!saved && SaveFailed()) *this = *before;
  return saved;
}

int IQelLibEditableObject::AddObject(IQelLibEditableObject* child, IQelLibEditableObject* after) {
  // The child comes with all that follows it here. The object named by after must be a child of
  // this one, since Link takes its m_pNext as the place to insert.
  if (after) return LinkAndSave(child, child->GetTailofList(), after);
  // Alone at the end: what followed the child is cut off, and comes back
  // with it when the save fails.
  IQelLibEditableObject* cut = child->m_pNext;
  child->m_pNext = nullptr;
  const int saved = LinkAndSave(child, child, GetTailChild());
  // Unlink clears the parent, so a null here means that the addition was undone. A save that gives
  // 0 without SaveFailed leaves the child linked.
  if (!child->m_pParent) child->m_pNext = cut;
  return saved;
}

IQelLibEditableObject* IQelLibEditableObject::Clone() const {
  return new IQelLibEditableObject(*this);
}

int IQelLibEditableObject::DeleteObject(IQelLibEditableObject* child) {
  // Must come before the delete: it clears the child's m_pNext, through which the destructor would
  // take the following siblings along. The child is gone before Save runs, so there is no undo
  // here.
  if (!RemoveObject(child)) return 0;
  delete child;
  return Save();
}

std::string IQelLibEditableObject::GetString() const { return "An object"; }

int IQelLibEditableObject::HasChildren() const { return m_pHeadChild != nullptr; }

int IQelLibEditableObject::IsSimilar(const IQelLibEditableObject* other) const {
  return other && GetRuntimeClass() == other->GetRuntimeClass();
}

int IQelLibEditableObject::operator!=(const IQelLibEditableObject& other) const {
  return !(*this == other);
}

IQelLibEditableObject& IQelLibEditableObject::operator=(const IQelLibEditableObject&) {
  return *this;
}

int IQelLibEditableObject::operator==(const IQelLibEditableObject& other) const {
  return GetRuntimeClass() == other.GetRuntimeClass();
}

int IQelLibEditableObject::PreDelete() { return 1; }

int IQelLibEditableObject::RemoveObject(IQelLibEditableObject* child) {
  if (!m_pHeadChild || !child) return 0;
  UQelLibCriteriaIdentity identity;
  // Looks at direct children only; a grandchild gives 0. The removed child is not deleted and
  // belongs to the caller from then on.
  for (IQelLibEditableObject* object = m_pHeadChild; object; object = object->m_pNext) {
    if (!identity.Equals(child, object)) continue;
    Relinked();
    if (m_pHeadChild == child) m_pHeadChild = child->m_pNext;
    if (child->m_pPrev) child->m_pPrev->m_pNext = child->m_pNext;
    if (child->m_pNext) child->m_pNext->m_pPrev = child->m_pPrev;
    child->m_pPrev = child->m_pNext = child->m_pParent = nullptr;
    return 1;
  }
  return 0;
}

void IQelLibEditableObject::UpdateChildren(int) {}

void IQelLibEditableObject::DeleteChildren() {
  IQelLibEditableObject* head = m_pHeadChild;
  if (!head) return;
  Relinked();
  // Cut before the delete so that the destructor finds no parent link to repair; it then deletes
  // the head's siblings and all that lies below them.
  m_pHeadChild = nullptr;
  head->m_pParent = nullptr;
  delete head;
}

int IQelLibEditableObject::Save() { return 1; }

int IQelLibEditableObject::SaveFrom(IQelLibEditableObject*) { return Save(); }

int IQelLibEditableObject::SaveFailed() const { return 0; }

// --- links and walks ---

void IQelLibEditableObject::SetParent(IQelLibEditableObject* parent) {
  Relinked();
  for (IQelLibEditableObject* object = this; object; object = object->m_pNext)
    object->m_pParent = parent;
}

IQelLibEditableObject* IQelLibEditableObject::GetTailChild() const {
  return m_pHeadChild ? m_pHeadChild->GetTailofList() : nullptr;
}

IQelLibEditableObject* IQelLibEditableObject::GetHeadofList() {
  IQelLibEditableObject* object = this;
  while (object->m_pPrev) object = object->m_pPrev;
  return object;
}

IQelLibEditableObject* IQelLibEditableObject::GetTailofList() {
  IQelLibEditableObject* object = this;
  while (object->m_pNext) object = object->m_pNext;
  return object;
}

IQelLibEditableObject* IQelLibEditableObject::GetFirstChildLeaf() {
  IQelLibEditableObject* object = this;
  while (object->m_pHeadChild) object = object->m_pHeadChild;
  return object;
}

IQelLibEditableObject* IQelLibEditableObject::GetLastChildLeaf() {
  IQelLibEditableObject* object = this;
  while (object->m_pHeadChild) object = object->GetTailChild();
  return object;
}

IQelLibEditableObject* IQelLibEditableObject::GetNextObject() const {
  if (m_pHeadChild) return m_pHeadChild;
  // Climbs until an object on the way up has a next sibling: from C, the last child of A, it goes
  // to A's sibling B.
  for (const IQelLibEditableObject* object = this; object; object = object->m_pParent)
    if (object->m_pNext) return object->m_pNext;
  return nullptr;
}

IQelLibEditableObject* IQelLibEditableObject::GetPrevObject() {
  // The reverse of GetNextObject: from B back to the last leaf under A, and from a head child to
  // its parent.
  return m_pPrev ? m_pPrev->GetLastChildLeaf() : m_pParent;
}

IQelLibEditableObject* IQelLibEditableObject::NextInSubtree(
    const IQelLibEditableObject* from) const {
  if (from->m_pHeadChild) return from->m_pHeadChild;
  // Stops at this object, so its own siblings are not entered. The start must lie in this subtree,
  // or the climb would run past the root to null.
  for (const IQelLibEditableObject* object = from; object != this; object = object->m_pParent)
    if (object->m_pNext) return object->m_pNext;
  return nullptr;
}

int IQelLibEditableObject::NumberInList() const {
  int number = 1;
  for (const IQelLibEditableObject* object = m_pPrev; object; object = object->m_pPrev) ++number;
  return number;
}

int IQelLibEditableObject::NumberOfObjects(int deep) const {
  int count = 0;
  if (deep) {
    for (const IQelLibEditableObject* object = NextInSubtree(this); object;
         object = NextInSubtree(object))
      ++count;
  } else {
    for (const IQelLibEditableObject* object = m_pHeadChild; object; object = object->m_pNext)
      ++count;
  }
  return count;
}

int IQelLibEditableObject::HasObject(const IQelLibEditableObject* object,
                                     IQelLibSearchCriteria* criteria, int deep) const {
  if (!m_pHeadChild || !object) return 0;
  UQelLibCriteriaIdentity identity;
  const IQelLibSearchCriteria& criterion = criteria ? *criteria : identity;
  // The target goes first and the candidate second, which matters for a criterion that asks the
  // candidate, such as UQelLibCriteriaSimilar.
  for (const IQelLibEditableObject* candidate = m_pHeadChild; candidate;
       candidate = deep ? NextInSubtree(candidate) : candidate->m_pNext)
    if (criterion.Equals(object, candidate)) return 1;
  return 0;
}

int IQelLibEditableObject::Append(IQelLibEditableObject* object) {
  if (!object) return 1;
  // Rewinds to the head, so the entire list goes in whichever of its objects is passed.
  IQelLibEditableObject* first = object->GetHeadofList();
  return LinkAndSave(first, first->GetTailofList(), GetTailChild());
}

int IQelLibEditableObject::Prepend(IQelLibEditableObject* object) {
  if (!object) return 1;
  IQelLibEditableObject* first = object->GetHeadofList();
  return LinkAndSave(first, first->GetTailofList(), nullptr);
}

int IQelLibEditableObject::LinkAndSave(IQelLibEditableObject* first, IQelLibEditableObject* last,
                                       IQelLibEditableObject* after) {
  Link(first, last, after);
  // Before the chain, only the part of `after` (its next link), or of this
  // object for a new head child, changed.
  const int saved = SaveFrom(after ? after : this);
  if (!saved && SaveFailed()) Unlink(first, last);
  return saved;
}

// Inserts a ready chain and does not detach it from anywhere: the caller must have taken it out of
// an old list, and last must be reachable from first through m_pNext.
void IQelLibEditableObject::Link(IQelLibEditableObject* first, IQelLibEditableObject* last,
                                 IQelLibEditableObject* after) {
  IQelLibEditableObject*& before = after ? after->m_pNext : m_pHeadChild;
  // Read now, because before refers to the link itself and is overwritten below. Putting X, Y
  // after A in the list A, C gives A, X, Y, C; the loop stops at C, which keeps its parent.
  IQelLibEditableObject* following = before;
  first->m_pPrev = after;
  before = first;
  last->m_pNext = following;
  if (following) following->m_pPrev = last;
  for (IQelLibEditableObject* object = first; object != following; object = object->m_pNext) {
    object->m_pParent = this;
    if (object != last) object->m_pNext->m_pPrev = object;
  }
}

void IQelLibEditableObject::Unlink(IQelLibEditableObject* first, IQelLibEditableObject* last) {
  Relinked();
  IQelLibEditableObject* following = last->m_pNext;
  (first->m_pPrev ? first->m_pPrev->m_pNext : m_pHeadChild) = following;
  if (following) following->m_pPrev = first->m_pPrev;
  // Cutting the end here is what stops the loop below at last; otherwise the siblings that stay
  // would lose their parent.
  first->m_pPrev = last->m_pNext = nullptr;
  for (IQelLibEditableObject* object = first; object; object = object->m_pNext) object->m_pParent = nullptr;
}

// Takes the head and next links as right and sets the previous and parent links from them, for
// this one level.
void IQelLibEditableObject::RebuildList() {
  Relinked();
  if (m_pHeadChild) m_pHeadChild->m_pPrev = nullptr;
  for (IQelLibEditableObject* child = m_pHeadChild; child; child = child->m_pNext) {
    child->m_pParent = this;
    if (child->m_pNext) child->m_pNext->m_pPrev = child;
  }
}

IQelLibEditableObject* IQelLibEditableObject::DeepClone() const {
  // Clones are linked to this root as they are made, so if a later Clone throws, the partial copy
  // is freed. Clone must return an object without links, since the last m_pNext of a list is not
  // set here.
  std::unique_ptr<IQelLibEditableObject> root(Clone());
  std::vector<std::pair<const IQelLibEditableObject*, IQelLibEditableObject*>> pending{
      {this, root.get()}};
  while (!pending.empty()) {
    auto [original, copy] = pending.back();
    pending.pop_back();
    IQelLibEditableObject* previous = nullptr;
    for (const IQelLibEditableObject* child = original->m_pHeadChild; child;
         child = child->m_pNext) {
      IQelLibEditableObject* clone = child->Clone();
      clone->m_pParent = copy;
      clone->m_pPrev = previous;
      (previous ? previous->m_pNext : copy->m_pHeadChild) = clone;
      previous = clone;
      pending.emplace_back(child, clone);
    }
  }
  return root.release();
}

// --- archive ---

void IQelLibEditableObject::SerializeHeader(CArchive&) {}

void IQelLibEditableObject::SerializeFields(CArchive&) {}

void IQelLibEditableObject::Serialize(CArchive& archive) {
  if (archive.IsStoring())
    StoreTree(archive);
  else
    LoadTree(archive);
}

namespace {

// What remains to be done for one object while its part is open.
enum class Step { kFields, kHeadChild, kNext };

}  // namespace

void IQelLibEditableObject::BeginPart(CArchive& archive, IQelLibEditableObject* object,
                                      CStoreSteps& pending) {
  object->SerializeHeader(archive);
  archive << ((object->m_pHeadChild ? kHasChild : kNoChild) | (object->m_pNext ? kHasNext : kNoNext));
  // Pushed in reverse, as the last one in is handled first. For a root with children A and B, and
  // C under A, the archive gets the headers of root, A and C, then C's fields, B's header and
  // fields, and last the fields of A and root.
  pending.emplace_back(object, EStoreStep::kFields);
  if (object->m_pNext) pending.emplace_back(object->m_pNext, EStoreStep::kLinked);
  if (object->m_pHeadChild) pending.emplace_back(object->m_pHeadChild, EStoreStep::kLinked);
}

void IQelLibEditableObject::StoreSteps(CArchive& archive, CStoreSteps& pending) {
  const uint64_t positions = archive.GetPositionsId();
  while (!pending.empty()) {
    auto [object, step] = pending.back();
    pending.pop_back();
    if (step == EStoreStep::kFields) {
      object->SerializeFields(archive);
      continue;
    }
    if (positions) {
      // Noted before the tag is written, so that cutting back to here removes the tag too and
      // returns the archive to its object count of that moment.
      object->m_nStoredIn = positions;
      object->m_nStoredAt = archive.GetBytes().size();
      object->m_nStoredMapCount = archive.GetMapCount();
    }
    if (archive.WriteObjectTag(object)) BeginPart(archive, object, pending);
  }
}

void IQelLibEditableObject::StoreTree(CArchive& archive) {
  CStoreSteps pending;
  BeginPart(archive, this, pending);
  StoreSteps(archive, pending);
}

int IQelLibEditableObject::HasPartIn(const CArchive& archive) const {
  // The test for 0 keeps an unset id from matching an archive whose own id is 0, which means that
  // it records no positions.
  return m_nStoredIn != 0 && m_nStoredIn == archive.GetPositionsId();
}

void IQelLibEditableObject::StoreRestOfTree(CArchive& archive) {
  // Needs a true HasPartIn for this archive, or the position would belong to another one.
  archive.CutBackTo(m_nStoredAt, m_nStoredMapCount);
  // The objects whose parts hold this one, innermost first: the previous
  // sibling, or the parent of a head child, and so on up to the root; each
  // with whether this object lies among its children.
  std::vector<std::pair<IQelLibEditableObject*, bool>> holders;
  for (IQelLibEditableObject* object = this; object->m_pPrev || object->m_pParent;) {
    IQelLibEditableObject* holder = object->m_pPrev ? object->m_pPrev : object->m_pParent;
    holders.emplace_back(holder, object->m_pPrev == nullptr);
    object = holder;
  }
  // What a whole store has still to do on reaching this object's tag: each
  // holder's fields, and the next sibling of a holder whose children it is in.
  CStoreSteps pending;
  for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) {
    pending.emplace_back(holder->first, EStoreStep::kFields);
    // A holder reached through m_pPrev already has its next sibling under way, as that is where
    // the climb came from. In the tree used in BeginPart, rewriting from C gives C, then B, then
    // the fields of A and root, as a whole store does.
    if (holder->second && holder->first->m_pNext)
      pending.emplace_back(holder->first->m_pNext, EStoreStep::kLinked);
  }
  pending.emplace_back(this, EStoreStep::kLinked);
  StoreSteps(archive, pending);
}

IQelLibEditableObject* IQelLibEditableObject::ReadLinked(CArchive& archive) {
  CArchive::SObjectTag tag = archive.ReadObjectTag(VX_RUNTIME_CLASS(IQelLibEditableObject));
  // A second link would give the object two owners, and both would delete it.
  if (tag.m_pObject && !tag.m_bNew)
    throw platform::CArchiveException(platform::CArchiveException::badIndex, archive.GetFileName(),
                                      "An object of the tree is linked twice.");
  if (tag.m_pObject) archive.SetObjectSchema(tag.m_nSchema);
  return static_cast<IQelLibEditableObject*>(tag.m_pObject);
}

void IQelLibEditableObject::LoadTree(CArchive& archive) {
  DeleteChildren();
  std::vector<std::pair<IQelLibEditableObject*, Step>> pending;
  // Objects are linked as soon as they are made, so the tree owns them if a
  // later read fails.
  auto begin = [&](IQelLibEditableObject* object) {
    object->SerializeHeader(archive);
    uint32_t flags;
    archive >> flags;
    // Same order as in BeginPart; a change in one must be made in the other, or the reads go out
    // of step.
    pending.emplace_back(object, Step::kFields);
    if (flags & kHasNext) pending.emplace_back(object, Step::kNext);
    if (flags & kHasChild) pending.emplace_back(object, Step::kHeadChild);
  };
  begin(this);
  while (!pending.empty()) {
    auto [object, step] = pending.back();
    pending.pop_back();
    if (step == Step::kFields) {
      object->SerializeFields(archive);
      continue;
    }
    IQelLibEditableObject* linked = ReadLinked(archive);
    if (!linked) continue;
    if (step == Step::kHeadChild) {
      object->m_pHeadChild = linked;
      linked->m_pParent = object;
    } else {
      object->m_pNext = linked;
      linked->m_pPrev = object;
      // The parent is known by now, because the head child gets it first and it is passed along
      // the list.
      linked->m_pParent = object->m_pParent;
    }
    begin(linked);
  }
}
