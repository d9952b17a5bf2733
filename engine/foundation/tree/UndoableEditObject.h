// The undo record of an edit: the snapshot holds the object as it was before.
// Undo and Redo swap the live content and the snapshot, so undo restores the
// content before the edit and redo the edited content.
#pragma once

#include "engine/foundation/tree/UndoableObjectAction.h"

class UQelLibUndoableEditObject : public IQelLibUndoableObjectAction {
 public:
  using IQelLibUndoableObjectAction::IQelLibUndoableObjectAction;

  // 0 when the record is not undone; otherwise restores the edited content: 1.
  int Redo() override;
  // Restores the content before the edit once; returns the undone flag.
  int Undo() override;

 private:
  void SwapContent();
};
