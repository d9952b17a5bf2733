// The hook through which waits on the user-interface thread keep its window
// messages flowing. The program installs a pump that handles the pending
// events of its toolkit; the pump runs only on the thread that installed it.
#pragma once

#include <functional>

namespace platform {

// The pump handles what is pending and returns true when it handled anything.
// Installs it for the calling thread (an empty function removes it); returns
// the previous pump.
std::function<bool()> SetMessagePump(std::function<bool()> pump);
// Whether the calling thread has a pump.
bool HasMessagePump();
// Runs the calling thread's pump; false when it handled nothing or there is none.
bool RunMessagePump();

}  // namespace platform
