// The wait cursor of the running program: the application's override cursor.
#pragma once

#include "platform/ui/WaitCursor.h"

namespace platform {

class CQtWaitCursor : public IWaitCursor {
 public:
  void Begin() override;
  void End() override;
};

// Installs one wait cursor for the life of the program.
void InstallQtWaitCursor();

}  // namespace platform
