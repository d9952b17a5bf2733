/*
 * Runs a blocking call on a worker thread while the calling thread wakes about every 10 ms to pump
 * messages and look at the progress window. A Cancel there sets the flag in the shared state. The
 * worker's thread-local pointer leads IsTransferCancelled, and through it the curl progress
 * callback, to the flag of its own call.
 */
#include "platform/net/TransferRunner.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sys/MessagePump.h"
#include "platform/ui/ProgressWindow.h"

namespace platform {

namespace {

std::chrono::milliseconds g_windowDelay{500};

// What the calling thread and the worker share: the worker may outlive
// neither, but the state is shared so that neither frees what the other reads.
struct STransfer {
  std::atomic<bool> m_bCancelled{false};
  std::mutex m_lock;
  std::condition_variable m_done;
  bool m_bDone = false;
  std::exception_ptr m_failure;
};

// Null outside a worker, so a call run directly on a thread without a pump reads as not cancelled.
thread_local const std::atomic<bool>* t_pCancelled = nullptr;

// A nonzero answer makes libcurl abort the transfer.
int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return IsTransferCancelled() ? 1 : 0; }

}  // namespace

bool RunTransfer(const std::string& text, const std::function<void()>& call) {
  if (!HasMessagePump()) {
    call();
    return !IsTransferCancelled();
  }
  auto transfer = std::make_shared<STransfer>();
  std::thread worker([transfer, &call] {
    t_pCancelled = &transfer->m_bCancelled;
    std::exception_ptr failure;
    try {
      call();
    } catch (...) {
      // An exception leaving the thread function would terminate the process, so it is carried to
      // the caller instead.
      failure = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(transfer->m_lock);
    transfer->m_failure = failure;
    transfer->m_bDone = true;
    transfer->m_done.notify_all();
  });
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<IProgressWindow> window;
  for (;;) {
    {
      // The lock ends with this block, so the worker can report its end while messages are
      // handled.
      std::unique_lock<std::mutex> lock(transfer->m_lock);
      if (transfer->m_done.wait_for(lock, std::chrono::milliseconds(10), [&] { return transfer->m_bDone; })) break;
    }
    RunMessagePump();
    if (!window && std::chrono::steady_clock::now() - start >= g_windowDelay) window = OpenProgressWindow(text);
    if (window && window->Cancelled()) transfer->m_bCancelled = true;
  }
  worker.join();
  window.reset();
  if (transfer->m_failure) std::rethrow_exception(transfer->m_failure);
  return !transfer->m_bCancelled;
}

bool IsTransferCancelled() { return t_pCancelled && t_pCancelled->load(); }

bool SetTransferCancellable(void* curl) {
  // libcurl calls the callback only while CURLOPT_NOPROGRESS is 0.
  return curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
}

std::chrono::milliseconds SetTransferWindowDelay(std::chrono::milliseconds delay) {
  const std::chrono::milliseconds previous = g_windowDelay;
  g_windowDelay = delay;
  return previous;
}

}  // namespace platform
