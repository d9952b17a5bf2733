#include "engine/foundation/tree/EditableObject.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/foundation/tree/CriteriaIdentity.h"
#include "platform/error/Exception.h"

VX_IMPLEMENT_SERIAL(IQelLibEditableObject, platform::CObject, platform::VERSIONABLE_SCHEMA | 110);

using platform::CArchive;

IQelLibEditableObject::~IQelLibEditableObject() {
  if (m_pParent && m_pParent->m_pHeadChild == this) m_pParent->m_pHeadChild = nullptr;
  // Collect everything owned (each object after its parent and its previous
  // sibling), cut the owning links, then delete from the end: children go
  // before their parents and no destructor walks further.
  std::vector<IQelLibEditableObject*> owned;
  if (m_pHeadChild) owned.push_back(m_pHeadChild);
  if (m_pNext) owned.push_back(m_pNext);
  for (size_t i = 0; i < owned.size(); ++i) {
    if (owned[i]->m_pHeadChild) owned.push_back(owned[i]->m_pHeadChild);
    if (owned[i]->m_pNext) owned.push_back(owned[i]->m_pNext);
  }
  m_pHeadChild = m_pNext = nullptr;
  for (IQelLibEditableObject* object : owned) {
    object->m_pHeadChild = object->m_pNext = nullptr;
    object->m_pParent = nullptr;
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
}

// --- virtual operations ---

int IQelLibEditableObject::AcceptChanges(const IQelLibEditableObject& other) {
  if (!(*this != other)) return 1;
  const std::unique_ptr<IQelLibEditableObject> before(Clone());
  *this = other;
  const int saved = Save();
  if (!saved && SaveFailed()) *this = *before;
  return saved;
}

int IQelLibEditableObject::AddObject(IQelLibEditableObject* child, IQelLibEditableObject* after) {
  if (after) return LinkAndSave(child, child->GetTailofList(), after);
  // Alone at the end: what followed the child is cut off, and comes back
  // with it when the save fails.
  IQelLibEditableObject* cut = child->m_pNext;
  child->m_pNext = nullptr;
  const int saved = LinkAndSave(child, child, GetTailChild());
  if (!child->m_pParent) child->m_pNext = cut;
  return saved;
}

IQelLibEditableObject* IQelLibEditableObject::Clone() const {
  return new IQelLibEditableObject(*this);
}

int IQelLibEditableObject::DeleteObject(IQelLibEditableObject* child) {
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
  for (IQelLibEditableObject* object = m_pHeadChild; object; object = object->m_pNext) {
    if (!identity.Equals(child, object)) continue;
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
  m_pHeadChild = nullptr;
  if (head) head->m_pParent = nullptr;
  delete head;
}

int IQelLibEditableObject::Save() { return 1; }

int IQelLibEditableObject::SaveFailed() const { return 0; }

// --- links and walks ---

void IQelLibEditableObject::SetParent(IQelLibEditableObject* parent) {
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
  for (const IQelLibEditableObject* object = this; object; object = object->m_pParent)
    if (object->m_pNext) return object->m_pNext;
  return nullptr;
}

IQelLibEditableObject* IQelLibEditableObject::GetPrevObject() {
  return m_pPrev ? m_pPrev->GetLastChildLeaf() : m_pParent;
}

IQelLibEditableObject* IQelLibEditableObject::NextInSubtree(
    const IQelLibEditableObject* from) const {
  if (from->m_pHeadChild) return from->m_pHeadChild;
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
  for (const IQelLibEditableObject* candidate = m_pHeadChild; candidate;
       candidate = deep ? NextInSubtree(candidate) : candidate->m_pNext)
    if (criterion.Equals(object, candidate)) return 1;
  return 0;
}

int IQelLibEditableObject::Append(IQelLibEditableObject* object) {
  if (!object) return 1;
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
  const int saved = Save();
  if (!saved && SaveFailed()) Unlink(first, last);
  return saved;
}

void IQelLibEditableObject::Link(IQelLibEditableObject* first, IQelLibEditableObject* last,
                                 IQelLibEditableObject* after) {
  IQelLibEditableObject*& before = after ? after->m_pNext : m_pHeadChild;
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
  IQelLibEditableObject* following = last->m_pNext;
  (first->m_pPrev ? first->m_pPrev->m_pNext : m_pHeadChild) = following;
  if (following) following->m_pPrev = first->m_pPrev;
  first->m_pPrev = last->m_pNext = nullptr;
  for (IQelLibEditableObject* object = first; object; object = object->m_pNext) object->m_pParent = nullptr;
}

void IQelLibEditableObject::RebuildList() {
  if (m_pHeadChild) m_pHeadChild->m_pPrev = nullptr;
  for (IQelLibEditableObject* child = m_pHeadChild; child; child = child->m_pNext) {
    child->m_pParent = this;
    if (child->m_pNext) child->m_pNext->m_pPrev = child;
  }
}

IQelLibEditableObject* IQelLibEditableObject::DeepClone() const {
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

void IQelLibEditableObject::StoreTree(CArchive& archive) {
  std::vector<std::pair<IQelLibEditableObject*, Step>> pending;
  auto begin = [&](IQelLibEditableObject* object) {
    object->SerializeHeader(archive);
    archive << ((object->m_pHeadChild ? kHasChild : kNoChild) |
                (object->m_pNext ? kHasNext : kNoNext));
    pending.emplace_back(object, Step::kFields);
    if (object->m_pNext) pending.emplace_back(object->m_pNext, Step::kNext);
    if (object->m_pHeadChild) pending.emplace_back(object->m_pHeadChild, Step::kHeadChild);
  };
  begin(this);
  while (!pending.empty()) {
    auto [object, step] = pending.back();
    pending.pop_back();
    if (step == Step::kFields)
      object->SerializeFields(archive);
    else if (archive.WriteObjectTag(object))
      begin(object);
  }
}

IQelLibEditableObject* IQelLibEditableObject::ReadLinked(CArchive& archive) {
  CArchive::SObjectTag tag = archive.ReadObjectTag(VX_RUNTIME_CLASS(IQelLibEditableObject));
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
      linked->m_pParent = object->m_pParent;
    }
    begin(linked);
  }
}
