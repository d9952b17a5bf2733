// One undo record: the live object, a snapshot of it taken when the record was
// made, and the next older record. Records form a chain from the newest (its
// owner's head) to the oldest; each record owns the older chain.
#pragma once

class IQelLibEditableObject;

class IQelLibUndoableObjectAction {
 public:
  // The most records a chain holds after a push.
  static constexpr int kMaxChain = 11;

  // Clones the live object into the snapshot.
  explicit IQelLibUndoableObjectAction(IQelLibEditableObject* object);
  IQelLibUndoableObjectAction(const IQelLibUndoableObjectAction&) = delete;
  IQelLibUndoableObjectAction& operator=(const IQelLibUndoableObjectAction&) = delete;
  // Deletes the snapshot and the whole older chain.
  virtual ~IQelLibUndoableObjectAction();

  virtual int Redo() = 0;
  virtual int Undo() = 0;

  // Makes `record` the newest record above `newest` (null for an empty
  // chain), first dropping the oldest record when the chain is full; returns
  // the new newest record, which owns the chain.
  static IQelLibUndoableObjectAction* PushAction(IQelLibUndoableObjectAction* newest,
                                                 IQelLibUndoableObjectAction* record);

  // This record and all older ones.
  int NumberOfActions() const;
  // Deletes the oldest record below this one: 1, or 0 without older records.
  int DeleteOldestAction();

  IQelLibEditableObject* GetObject() const { return m_pObject; }
  IQelLibEditableObject* GetSnapshot() const { return m_pSnapshot; }
  IQelLibUndoableObjectAction* GetPrevious() const { return m_pPrevious; }
  // Hands the older chain over: the record no longer owns it.
  IQelLibUndoableObjectAction* DetachPrevious();
  int IsUndone() const { return m_bUndone; }

 protected:
  IQelLibEditableObject* m_pObject;
  IQelLibEditableObject* m_pSnapshot;
  IQelLibUndoableObjectAction* m_pPrevious = nullptr;
  int m_bUndone = 0;
};
