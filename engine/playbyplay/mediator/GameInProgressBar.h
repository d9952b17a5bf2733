// What the live-entry mediator needs of the game-in-progress bar: its clock
// field and webcast status. The sport's bar implements it.
#pragma once

#include <string>

class ITavrixGameInProgressBar {
 public:
  virtual ~ITavrixGameInProgressBar() = default;
  virtual void EnableClock(int enable) = 0;
  virtual void SetClockText(const std::string& text) = 0;
  virtual std::string GetClockText() const = 0;
  virtual void SetWebCastStatus(int status, int flag) = 0;
};
