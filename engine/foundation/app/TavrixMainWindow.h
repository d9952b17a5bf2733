// What the engine's start-up asks of the program's main window besides the
// plain window operations. The main frame implements it.
#pragma once

#include "platform/app/MainWindow.h"

class ITavrixMainWindow : public platform::IMainWindow {
 public:
  // Sets the frame's interface-program check marks from the settings.
  virtual void SetConfigureInterfaceCheck() = 0;
};
