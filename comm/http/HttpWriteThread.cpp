/*
 * Sends blocks of bytes to one host by HTTP POST from a thread of its own, so that callers never
 * wait for the network. Post copies a block into the thread's message queue; Serve takes the
 * blocks out in order, tries each through CTransfer, and reports it to the port or counts it as
 * dropped. A queued block belongs to the queue, and Serve frees it. The constructor returns only
 * when the queue is ready or the thread has ended, and the destructor stops the thread and waits
 * for it before any member goes.
 */
#include "comm/http/HttpWriteThread.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <cstring>

#include "platform/net/CurlSession.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"

namespace {

// Limits how long a transfer can overlook a stop if the wake-up doesn't reach it.
constexpr int kPollMs = 100;
constexpr char kPath[] = "/QLComm/WriteHttp";
constexpr char kAgent[] = "CVxCommHttpPortIO";

using Writer = CVxCommHttpPortIO::CWriteHttpThread;

void FreeBlock(intptr_t block) { delete[] reinterpret_cast<char*>(block); }

// Reports every byte as taken; any other number would make libcurl fail the transfer. Without a
// callback the reply would go to standard output.
size_t DiscardReply(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

// The writer's libcurl handles: one easy handle, run on a multi handle so
// that the transfer is polled and a stop ends it at once.
class Writer::CTransfer {
 public:
  CTransfer(const std::string& host, uint16_t portNumber) : m_pMulti(curl_multi_init()) {
    m_sUrl = "http://" + host + ":" + std::to_string(portNumber) + kPath;
    m_sTarget = "http://" + host + kPath;
    // No Content-Type, and no "Expect: 100-continue" (the server never
    // answers 100, so a large block would wait for it).
    m_headers.Append("Content-Type:");
    m_headers.Append("Expect:");
  }
  ~CTransfer() {
    // Post takes the easy handle off before it returns, so the multi handle is empty here.
    if (m_pMulti) curl_multi_cleanup(m_pMulti);
  }
  CTransfer(const CTransfer&) = delete;
  CTransfer& operator=(const CTransfer&) = delete;

  CURLM* Multi() const { return m_pMulti; }

  // One attempt: true when a reply with a status of 200-299 came.
  bool Post(const char* bytes, int length, const std::atomic<bool>& stop) {
    CURL* curl = m_easy.Get();
    if (!curl || !m_pMulti) return false;
    curl_easy_setopt(curl, CURLOPT_URL, m_sUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_REQUEST_TARGET, m_sTarget.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, m_headers.Get());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl doesn't copy these bytes, so the block must live until this call returns. The size
    // is given because a block may hold zero bytes, at which a string length would stop.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, bytes);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(length));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kRequestTimeoutMs);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardReply);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, m_bFresh ? 1L : 0L);
    if (curl_multi_add_handle(m_pMulti, curl) != CURLM_OK) return false;
    // Stands unless libcurl reports the transfer as done, so a stop or a failing multi handle
    // counts as not sent.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
      int running = 0;
      if (curl_multi_perform(m_pMulti, &running) != CURLM_OK) break;
      int left = 0;
      if (CURLMsg* message = curl_multi_info_read(m_pMulti, &left); message && message->msg == CURLMSG_DONE) {
        result = message->data.result;
        break;
      }
      // The flag is read before the poll to avoid a needless wait, and after it so that a wake-up
      // ends the transfer without another round.
      if (stop || curl_multi_poll(m_pMulti, nullptr, 0, kPollMs, nullptr) != CURLM_OK || stop) break;
    }
    // The same handle is added again by the next attempt, which would fail if it were still on the
    // multi handle.
    curl_multi_remove_handle(m_pMulti, curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const bool sent = result == CURLE_OK && status >= 200 && status <= 299;
    // After a failure the next attempt connects afresh.
    m_bFresh = !sent;
    return sent;
  }

 private:
  platform::CEasy m_easy;
  platform::CHeaderList m_headers;
  CURLM* m_pMulti;
  std::string m_sUrl;
  std::string m_sTarget;
  bool m_bFresh = false;
};

// `port` and `dropped` are used by the thread and must outlive this object. The thread starts in
// the body, when all members are initialized.
Writer::CWriteHttpThread(const std::string& host, uint16_t portNumber, IVxCommStreamPort* port,
                         std::atomic<uint64_t>& dropped)
    : m_sHost(host),
      m_nPortNumber(portNumber),
      m_pPort(port),
      m_nDropped(dropped),
      m_hStop(platform::CreateEvent(true, false)),
      m_hReady(platform::CreateEvent(true, false)) {
  uint32_t id = 0;
  m_hThread = platform::BeginWorkerThread([this] { return Run(); }, &id, 0, 0);
  // Its queue exists before the first block is posted.
  if (m_hThread &&
      platform::WaitForMultipleObjects({m_hReady, m_hThread}, platform::INFINITE) == platform::WAIT_OBJECT_0) {
    m_nThreadId = id;
  }
}

// The flag is set first, so whatever wakes the thread finds it true: the event ends its wait for
// messages, the wake-up its poll. The lock keeps the multi handle alive during the call, since
// Serve clears the pointer under it before destroying the transfer.
Writer::~CWriteHttpThread() {
  m_bStop = true;
  platform::SetEvent(m_hStop);
  {
    std::lock_guard<std::mutex> hold(m_multiLock);
    if (m_pMulti) curl_multi_wakeup(static_cast<CURLM*>(m_pMulti));
  }
  if (m_hThread) platform::WaitForSingleObject(m_hThread, platform::INFINITE);
}

// True means queued, not sent. The queue then owns the copy; if posting fails it is freed here.
bool Writer::Post(const char* bytes, int length) {
  const uint32_t thread = m_nThreadId;
  if (thread == 0 || length <= 0) return false;
  char* block = new char[static_cast<size_t>(length)];
  std::memcpy(block, bytes, static_cast<size_t>(length));
  if (!platform::PostThreadMessage(thread, kWriteMessage, static_cast<uintptr_t>(length),
                                   reinterpret_cast<intptr_t>(block))) {
    FreeBlock(reinterpret_cast<intptr_t>(block));
    return false;
  }
  return true;
}

uint32_t Writer::Run() {
  Serve();
  // The thread's cryptography state (libcurl's) goes now, not at some
  // later moment of the thread's exit.
  OPENSSL_thread_stop();
  return 0;
}

void Writer::Serve() {
  // Taken before m_hReady is set, as the constructor lets posts through after that.
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  CTransfer transfer(m_sHost, m_nPortNumber);
  {
    std::lock_guard<std::mutex> hold(m_multiLock);
    m_pMulti = transfer.Multi();
  }
  platform::SetEvent(m_hReady);
  platform::ThreadMessage message;
  while (!m_bStop) {
    if (!queue.Peek(message, true)) {
      platform::MsgWaitForMultipleObjects({m_hStop}, platform::INFINITE);
      continue;
    }
    if (message.message != kWriteMessage) continue;
    const char* block = reinterpret_cast<const char*>(message.lParam);
    const int length = static_cast<int>(message.wParam);
    bool sent = false;
    // Attempts follow each other without a pause. At 10 seconds each, an unreachable host can hold
    // up the blocks behind this one for 40 seconds.
    for (int attempt = 0; attempt < kAttempts && !sent && !m_bStop; ++attempt) {
      sent = transfer.Post(block, length, m_bStop);
    }
    if (sent) {
      m_pPort->ShowTx(block, length, m_sHost.c_str());
    } else {
      // Includes a block abandoned because of a stop; those still queued then are freed below
      // without being counted.
      ++m_nDropped;
    }
    FreeBlock(message.lParam);
  }
  // The writer is going: posts fail from now on, and what is queued is freed.
  m_nThreadId = 0;
  {
    std::lock_guard<std::mutex> hold(m_multiLock);
    m_pMulti = nullptr;
  }
  while (queue.Peek(message, true)) {
    if (message.message == kWriteMessage) FreeBlock(message.lParam);
  }
}
