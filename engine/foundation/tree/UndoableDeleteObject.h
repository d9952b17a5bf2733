// The undo record of a deleted object; it restores nothing.
#pragma once

#include "engine/foundation/tree/UndoableObjectAction.h"

class UQelLibUndoableDeleteObject : public IQelLibUndoableObjectAction {
 public:
  using IQelLibUndoableObjectAction::IQelLibUndoableObjectAction;

  // Both 0.
  int Redo() override;
  int Undo() override;
};
