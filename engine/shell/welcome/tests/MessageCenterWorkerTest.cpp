/*
 * Runs the real worker on its own thread against a scripted message source, with the fixture
 * playing the page that receives its posts. Source calls and posts go into one log, so a test can
 * check their order across both threads. Instead of sleeping, the tests poll until the log holds
 * an entry or the worker blocks in a known phase with a known number of timed waits begun. Make
 * builds a worker, SetGameOpen and Resume prepare its state, and Start sets it going.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/shell/welcome/MessageCenterWorker.h"
#include "engine/shell/welcome/testing/ScriptedMessageSource.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using Worker = CTavrixMessageCenterWorker;

using testing_support::WaitUntil;
using welcome_testing::ScriptedMessageSource;

// The first wait ends at once and the second outlasts the test, so the worker refreshes once and
// then rests with two waits begun.
constexpr Worker::SWaits kAtOnceThenNever{0ms, 1h};

class MessageCenterWorkerTest : public ::testing::Test {
 protected:
  // What the page would do with each posted message; a hand-over is taken
  // at once unless the test holds it.
  void Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    ASSERT_EQ(message, Worker::kUpdateProgress);
    if (wParam == Worker::kHandOver) {
      // The reply arrives as a pointer in lParam; it is copied before ReplyTaken lets the worker
      // go on.
      const std::string reply = *reinterpret_cast<const std::string*>(lParam);
      m_source.Log("hand-over");
      // Without ReplyTaken the worker stays in kHandingOver, which is the state the stop test
      // needs.
      if (m_bHoldHandOver) return;
      m_source.LoadResponseXml(reply);
      m_pWorker->ReplyTaken();
    } else {
      m_source.Log(wParam == Worker::kReloadList ? "reload list" : "show centre");
    }
  }
  // The worker blocks in the given phase, having begun `waits` timed waits:
  // it does nothing more on its own.
  bool Blocked(Worker::EPhase phase, int waits) {
    // Both values must match: the phase alone could be kWaiting in the short wait as well as in
    // the long one.
    return WaitUntil([&] { return m_pWorker->GetPhase() == phase && m_pWorker->GetWaitsBegun() == waits; });
  }
  void Make(Worker::SWaits waits) {
    m_pWorker = std::make_unique<Worker>(
        m_source, [this](uint32_t message, uintptr_t wParam, intptr_t lParam) { Post(message, wParam, lParam); },
        waits);
  }

  ScriptedMessageSource m_source;
  bool m_bHoldHandOver = false;
  // Declared last so that it is destroyed first, while the source it refers to and the flag read
  // by Post still exist.
  std::unique_ptr<Worker> m_pWorker;
};

TEST_F(MessageCenterWorkerTest, ARefreshMergesTheReplyTheUserInterfaceTookThenShowsTheCentre) {
  Make(kAtOnceThenNever);
  m_pWorker->Start();
  // Polls for the last entry expected, so the log is complete when it is compared.
  ASSERT_TRUE(WaitUntil([&] { return m_source.Count("show centre") == 1; }));
  EXPECT_EQ(m_source.TheLog(), (std::vector<std::string>{"request", "hand-over", "load <Messages/>", "merge",
                                                         "reload list", "show centre"}));
}

TEST_F(MessageCenterWorkerTest, TheShortWaitComesFirstThenEachLongOne) {
  Make({0ms, 1h});
  m_pWorker->Start();
  // Wait one (0 ms) ends, one request goes out, wait two (1 h) begins: two waits begun, one
  // request.
  ASSERT_TRUE(Blocked(Worker::EPhase::kWaiting, 2));
  EXPECT_EQ(m_source.Count("request"), 1u) << "the long wait comes next";
  m_pWorker->Stop();

  m_source.ClearLog();
  // The pair is swapped: the worker now blocks in its first wait, before any request.
  Make({1h, 0ms});
  m_pWorker->Start();
  ASSERT_TRUE(Blocked(Worker::EPhase::kWaiting, 1));
  EXPECT_EQ(m_source.Count("request"), 0u) << "nothing before the short wait";
  m_pWorker->Stop();

  // With no wait to block in, the worker keeps refreshing, so the test asks for at least three
  // requests rather than an exact count.
  Make({0ms, 0ms});
  m_pWorker->Start();
  EXPECT_TRUE(WaitUntil([&] { return m_source.Count("request") >= 3; })) << "every long wait refreshes";
}

TEST_F(MessageCenterWorkerTest, AFailedRequestMergesNothingYetShowsAVisibleMessage) {
  struct SCase {
    int m_bAllHidden;
    std::vector<std::string> m_expected;
  };
  for (const SCase& test : {SCase{0, {"request", "show centre"}}, SCase{1, {"request"}}}) {
    // The reply and the hidden flag are written without the lock; no worker runs at this point, as
    // each pass stops its own before the next begins.
    m_source.ClearLog();
    m_source.m_sReply = "Error: the service is not there.";
    m_source.m_bAllHidden = test.m_bAllHidden;
    Make(kAtOnceThenNever);
    m_pWorker->Start();
    // Waits for the second timed wait rather than a log entry: when all messages are hidden
    // nothing follows "request", and a log check alone could not tell that the refresh had ended.
    ASSERT_TRUE(Blocked(Worker::EPhase::kWaiting, 2));
    m_pWorker->Stop();
    EXPECT_EQ(m_source.TheLog(), test.m_expected) << test.m_bAllHidden;
  }
}

TEST_F(MessageCenterWorkerTest, AWakeUpGivenBeforeTheWorkerWaitsStillCounts) {
  // The page takes the reply inside the post, before the worker waits for it.
  Make(kAtOnceThenNever);
  m_pWorker->Start();
  // If the early ReplyTaken were lost, the worker would stay in the hand-over and "merge" would
  // not appear.
  EXPECT_TRUE(WaitUntil([&] { return m_source.Count("merge") == 1; }));
}

TEST_F(MessageCenterWorkerTest, AnOpenGamePausesTheWorkerUntilItIsResumed) {
  Make({0ms, 1h});
  // Set before Start, so the worker pauses ahead of its first timed wait and the number of waits
  // begun is 0.
  m_pWorker->SetGameOpen(true);
  m_pWorker->Start();
  ASSERT_TRUE(Blocked(Worker::EPhase::kPaused, 0));
  EXPECT_EQ(m_source.Count("request"), 0u);
  m_pWorker->Resume();  // a resume given while it is paused lets it go on
  EXPECT_TRUE(WaitUntil([&] { return m_source.Count("request") == 1; }));

  // A resume given before the worker pauses does not count.
  Make({0ms, 0ms});
  m_source.ClearLog();
  // Both waits are 0 ms, so a resume that was remembered would let requests through at once
  // instead of leaving the worker paused.
  m_pWorker->Resume();
  m_pWorker->SetGameOpen(true);
  m_pWorker->Start();
  ASSERT_TRUE(Blocked(Worker::EPhase::kPaused, 0));
  EXPECT_EQ(m_source.Count("request"), 0u);
}

TEST_F(MessageCenterWorkerTest, StopEndsTheWorkerInEveryState) {
  struct SCase {
    const char* m_pszState;
    Worker::SWaits m_waits;
    bool m_bGameOpen;
    bool m_bHoldHandOver;
    Worker::EPhase m_phase;
    int m_nWaits;
  };
  // Each case blocks for a different reason: an hour's wait, an open game, or a reply nobody
  // takes. The last needs a 0 ms first wait to reach the hand-over, hence one wait begun.
  for (const SCase& test : {SCase{"waiting", {1h, 1h}, false, false, Worker::EPhase::kWaiting, 1},
                            SCase{"paused", {0ms, 0ms}, true, false, Worker::EPhase::kPaused, 0},
                            SCase{"handing over", {0ms, 1h}, false, true, Worker::EPhase::kHandingOver, 1}}) {
    m_source.ClearLog();
    m_bHoldHandOver = test.m_bHoldHandOver;
    Make(test.m_waits);
    m_pWorker->SetGameOpen(test.m_bGameOpen);
    m_pWorker->Start();
    ASSERT_TRUE(Blocked(test.m_phase, test.m_nWaits)) << test.m_pszState;
    // The limit of one second shows that Stop wakes the blocked worker instead of sitting out its
    // hour.
    const auto start = std::chrono::steady_clock::now();
    m_pWorker->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << test.m_pszState;
    EXPECT_FALSE(m_pWorker->IsRunning()) << test.m_pszState;
    // Holds for the hand-over case too: a reply not yet taken is dropped by Stop, not merged.
    EXPECT_EQ(m_source.Count("merge"), 0u) << test.m_pszState;
  }
}

}  // namespace
