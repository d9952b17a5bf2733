// Network calls that never hold the window. On a thread with a message pump
// (the user-interface thread) the call runs on a worker thread while the
// calling thread keeps handling its window messages; once the call has taken
// half a second the installed progress window is shown, and its Cancel ends
// the call's transfer (the transfer's progress callback asks, at least once
// a second). Elsewhere (workers, core tests) the call runs where it is made.
// The call must not touch engine objects: it only transfers.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// Runs the call; an exception it throws reaches the caller. False when the
// user cancelled it (its transfer has then failed).
bool RunTransfer(const std::string& text, const std::function<void()>& call);
// True inside a call whose user chose Cancel.
bool IsTransferCancelled();
// Makes the curl handle's transfer end when its call is cancelled; false
// when libcurl refuses the options.
bool SetTransferCancellable(void* curl);

// The wait before the progress window shows (tests shorten it); answers
// the previous one.
std::chrono::milliseconds SetTransferWindowDelay(std::chrono::milliseconds delay);

}  // namespace platform
