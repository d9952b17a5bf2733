// What the field regions need of the play entry bar: switching it to a play
// and sub-play. The play entry bar implements it.
#pragma once

class TPlayTuple;

class ITavrixPlayEntryBar {
 public:
  virtual ~ITavrixPlayEntryBar() = default;
  virtual void SwitchState(const TPlayTuple& tuple) = 0;
};
