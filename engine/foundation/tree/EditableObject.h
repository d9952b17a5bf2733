// A node of the general tree of editable objects: every object of a game's
// play-by-play record (competition, period, event, play) is one.
//
// Links: next sibling and head child are owned; previous sibling and parent
// are not. Deleting an object deletes its subtree and every sibling after it.
// Every walk over the tree (destruction, cloning, counting, the archive) is a
// loop, so a long chain of siblings never nests one stack frame per sibling.
//
// The archive part of a node is written in three steps (see Serialize):
// SerializeHeader, the links (flags word, head child, next sibling), then
// SerializeFields. Subclasses override the two hooks, never Serialize.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/archive/Archive.h"

class IQelLibSearchCriteria;

class IQelLibEditableObject : public platform::CObject {
  VX_DECLARE_SERIAL(IQelLibEditableObject)
 public:
  // Bits of the flags word that begins the links part.
  enum : uint32_t { kHasChild = 1, kNoChild = 2, kHasNext = 4, kNoNext = 8 };

  IQelLibEditableObject() = default;
  // A copy starts detached: links are never shared or copied.
  IQelLibEditableObject(const IQelLibEditableObject&) : IQelLibEditableObject() {}
  // Clears the parent's head-child link when this is that child, then deletes
  // the subtree and every following sibling.
  ~IQelLibEditableObject() override;

  // The whole part of this object, its subtree and its following siblings:
  // for each object SerializeHeader, the flags word (kHasChild or kNoChild,
  // kHasNext or kNoNext), the head child and the next sibling as object
  // references, then SerializeFields after everything nested in it. Loading
  // accepts only editable objects as children and siblings.
  void Serialize(platform::CArchive& archive) final;

  // Every change that saves after it changed the tree (AcceptChanges,
  // AddObject, Append, Prepend) is undone when the save tried to write the
  // file and failed (SaveFailed), so the tree stays as the file that was
  // kept: what was linked is detached again, and the caller owns it.
  //
  // 1 when `other` differed and was copied in and saved; the result of Save.
  virtual int AcceptChanges(const IQelLibEditableObject& other);
  // Links `child` under this object after `after` (null: as the last child).
  // The child's following siblings come along only when `after` is given.
  // Returns the result of Save: 0 when the document could not be written
  // (the child is then detached when the write failed, else in the tree).
  virtual int AddObject(IQelLibEditableObject* child, IQelLibEditableObject* after);
  // A new detached object of the same class, made with the copy constructor.
  virtual IQelLibEditableObject* Clone() const;
  // Unlinks and deletes a direct child, then saves: the result of Save. 0 also
  // when `child` is not a direct child (then nothing changes).
  virtual int DeleteObject(IQelLibEditableObject* child);
  virtual std::string GetString() const;
  virtual int HasChildren() const;
  virtual int IsSimilar(const IQelLibEditableObject* other) const;
  virtual int operator!=(const IQelLibEditableObject& other) const;
  // Copies content only; the base has none. Links are never copied.
  virtual IQelLibEditableObject& operator=(const IQelLibEditableObject& other);
  virtual int operator==(const IQelLibEditableObject& other) const;
  // Called before an object leaves the tree for good.
  virtual int PreDelete();
  // Unlinks a direct child without deleting it (the caller owns it) and
  // without saving: 1, or 0 when it is not a direct child.
  virtual int RemoveObject(IQelLibEditableObject* child);
  virtual void UpdateChildren(int recursive);
  virtual void DeleteChildren();
  // Writes the document that holds the object: 1 when written. The base has
  // no document and has nothing to write.
  virtual int Save();
  // Save, for a change that left the document's part before `changed`'s
  // own part as it was at the last save (`changed` links on to what
  // changed, or is what changed): the document may then write again from
  // `changed`'s part on. The base has no document: Save.
  virtual int SaveFrom(IQelLibEditableObject* changed);
  // 1 when the last Save tried to write the document and failed (a full
  // disk, a folder that cannot be written): the old file is kept. 0 when it
  // was written or there was nothing to write it to.
  virtual int SaveFailed() const;

  IQelLibEditableObject* GetHeadChild() const { return m_pHeadChild; }
  IQelLibEditableObject* GetNext() const { return m_pNext; }
  IQelLibEditableObject* GetPrev() const { return m_pPrev; }
  IQelLibEditableObject* GetParent() const { return m_pParent; }
  void SetHeadChild(IQelLibEditableObject* child) { m_pHeadChild = child; Relinked(); }
  void SetNext(IQelLibEditableObject* next) { m_pNext = next; Relinked(); }
  void SetPrev(IQelLibEditableObject* prev) { m_pPrev = prev; Relinked(); }
  // Sets the parent of this object and of every sibling that follows it.
  void SetParent(IQelLibEditableObject* parent);

  IQelLibEditableObject* GetTailChild() const;
  IQelLibEditableObject* GetHeadofList();
  IQelLibEditableObject* GetTailofList();
  // The leaf reached through head children (this object when it has none).
  IQelLibEditableObject* GetFirstChildLeaf();
  // The leaf reached through last children (this object when it has none).
  IQelLibEditableObject* GetLastChildLeaf();
  // Successor and predecessor in document order, a pre-order walk in which
  // every object comes before its children; null past the ends.
  IQelLibEditableObject* GetNextObject() const;
  IQelLibEditableObject* GetPrevObject();
  // 1-based position in the sibling chain.
  int NumberInList() const;
  // Direct children, or with `deep` every descendant.
  int NumberOfObjects(int deep) const;
  // 1 when a direct child (with `deep` any descendant) matches `object` under
  // the criterion (identity when null).
  int HasObject(const IQelLibEditableObject* object, IQelLibSearchCriteria* criteria,
                int deep) const;
  // Add the chain of objects `object` belongs to after the last or before
  // the first child, then Save; the result of Save (1 for a null chain).
  // When the save fails, the chain is detached again.
  int Append(IQelLibEditableObject* object);
  int Prepend(IQelLibEditableObject* object);
  // Gives every child this object as parent and repairs the previous links.
  void RebuildList();
  // A detached clone with clones of the whole subtree, children in order.
  IQelLibEditableObject* DeepClone() const;
  // The next object of this object's subtree in document order after `from`
  // (this object or one of its descendants); null when the subtree is done.
  IQelLibEditableObject* NextInSubtree(const IQelLibEditableObject* from) const;

  // Writing again from inside the last save. Every store into an archive
  // with kept positions records where each linked object's part began.
  // 1 when this object's part was recorded in `archive` (the root's never
  // is: its part is the whole tree).
  int HasPartIn(const platform::CArchive& archive) const;
  // Cuts `archive` back to the start of this object's part (HasPartIn) and
  // stores from there to the end of the tree, as a store of the whole tree
  // goes on at that point: the bytes are those of a whole store when
  // nothing before the part changed since.
  void StoreRestOfTree(platform::CArchive& archive);
  // Where the recorded part began: of two parts recorded in one archive,
  // the one with the lower number comes first.
  size_t GetStoredAt() const { return m_nStoredAt; }
  // Rises whenever objects are unlinked, deleted out of a tree or relinked
  // other than by AddObject, Append and Prepend: positions recorded before
  // then may no longer be where those objects stand.
  static uint64_t RelinkCount() { return s_nRelinks.load(std::memory_order_relaxed); }

 protected:
  // The part of each class level before the links: a subclass writes (or
  // reads) the class reference of its base, then calls the base's hook. On
  // loading, GetObjectSchema gives the schema of the object being read.
  virtual void SerializeHeader(platform::CArchive& archive);
  // The fields of each class level after the links: the base's hook first,
  // then the level's own fields.
  virtual void SerializeFields(platform::CArchive& archive);

 private:
  // Links the chain first..last among the children after `after` (null:
  // first), and takes it out again; neither saves.
  void Link(IQelLibEditableObject* first, IQelLibEditableObject* last, IQelLibEditableObject* after);
  void Unlink(IQelLibEditableObject* first, IQelLibEditableObject* last);
  // Link, then Save; Unlink when the save fails: the result of Save.
  int LinkAndSave(IQelLibEditableObject* first, IQelLibEditableObject* last, IQelLibEditableObject* after);
  // One object whose part, or fields, the store still has to write.
  enum class EStoreStep { kFields, kLinked };
  using CStoreSteps = std::vector<std::pair<IQelLibEditableObject*, EStoreStep>>;
  // The loops behind Serialize; StoreSteps works off the steps given.
  void StoreTree(platform::CArchive& archive);
  static void StoreSteps(platform::CArchive& archive, CStoreSteps& pending);
  // Writes the object's header and flags, and adds its fields, next sibling
  // and head child to the steps.
  static void BeginPart(platform::CArchive& archive, IQelLibEditableObject* object, CStoreSteps& pending);
  static void Relinked() { s_nRelinks.fetch_add(1, std::memory_order_relaxed); }
  void LoadTree(platform::CArchive& archive);
  // Reads one linked object (null, or a new editable object).
  static IQelLibEditableObject* ReadLinked(platform::CArchive& archive);

  IQelLibEditableObject* m_pNext = nullptr;
  IQelLibEditableObject* m_pPrev = nullptr;
  IQelLibEditableObject* m_pParent = nullptr;
  IQelLibEditableObject* m_pHeadChild = nullptr;
  // Where this object's part began in the archive of kept positions
  // m_nStoredIn: the byte count and the archive's map count there.
  uint64_t m_nStoredIn = 0;
  size_t m_nStoredAt = 0;
  uint32_t m_nStoredMapCount = 0;

  static inline std::atomic<uint64_t> s_nRelinks{0};
};
