// The undo record of an added object. UndoAction takes the object out of the
// tree (remembering its place in the snapshot's links); a record that did so
// deletes the object with itself. Undo is left to a subclass.
#pragma once

#include "engine/foundation/tree/UndoableObjectAction.h"

class UQelLibUndoableAddObject : public IQelLibUndoableObjectAction {
 public:
  using IQelLibUndoableObjectAction::IQelLibUndoableObjectAction;
  ~UQelLibUndoableAddObject() override;

  // 0: an added object is not put back by this record.
  int Redo() override;
  // Removes the object from its parent and calls its PreDelete: 1.
  virtual int UndoAction();
};
