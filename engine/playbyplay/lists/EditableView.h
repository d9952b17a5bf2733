// What the statistics lists ask of the view that holds them: whether it lets
// statistics be edited, and a refresh after its game's entry mode changed.
// The owner of a list sets it; a list without one edits nothing that needs it.
#pragma once

class ITavrixEditableView {
 public:
  virtual ~ITavrixEditableView() = default;
  virtual int IsEditable() const = 0;
  virtual void UpdateView() = 0;
};
