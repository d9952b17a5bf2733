// The property frame as a Qt dialog: one tab per page, OK and Cancel.
#pragma once

namespace platform {

// Makes OleCreatePropertyFrame show this frame.
void InstallQtPropertyFrame();

}  // namespace platform
