// Requests to a server of the test's own that answers far too much, stalls
// or answers slowly, made from a thread with a message pump as the window's
// thread is: the reply is cut at its cap, the pump keeps running all along,
// the progress window comes after half a second, and its Cancel ends the
// request within a second.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/centralsync/service/IsapiPost.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/testing/SettingsFixture.h"
#include "platform/net/TransferRunner.h"
#include "platform/sys/MessagePump.h"
#include "platform/ui/ProgressWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using isapi_testing::CIsapiTestServer;
using isapi_testing::SScriptedReply;

// The resident memory of the process in bytes.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

class TransferTest : public SettingsTest {
 protected:
  TransferTest() {
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    // The window's thread: each run of its pump is one of its events.
    m_previousPump = platform::SetMessagePump([this] {
      const Clock::time_point now = Clock::now();
      if (m_lastEvent != Clock::time_point()) m_longestGap = std::max(m_longestGap, now - m_lastEvent);
      m_lastEvent = now;
      return false;
    });
    // A window that the user cancels once the test's moment has come.
    m_previousFactory = platform::InstallProgressWindowFactory([this](const std::string&) {
      m_shownAt = Clock::now();
      struct SWindow : platform::IProgressWindow {
        explicit SWindow(TransferTest& test) : m_test(test) {}
        bool Cancelled() const override { return Clock::now() >= m_test.m_cancelAt; }
        TransferTest& m_test;
      };
      return std::unique_ptr<platform::IProgressWindow>(std::make_unique<SWindow>(*this));
    });
  }
  ~TransferTest() override {
    platform::SetMessagePump(m_previousPump);
    platform::InstallProgressWindowFactory(m_previousFactory);
  }

  std::function<bool()> m_previousPump;
  platform::ProgressWindowFactory m_previousFactory;
  Clock::time_point m_lastEvent;
  Clock::duration m_longestGap{};
  Clock::time_point m_shownAt;
  Clock::time_point m_cancelAt = Clock::time_point::max();
  CIsapiTestServer m_server;
};

TEST_F(TransferTest, RepliesPastTheCapAreCutWhateverTheVerb) {
  for (const int verb : {kIsapiVerbPost, kIsapiVerbGet}) {
    SCOPED_TRACE(verb);
    SScriptedReply huge;
    huge.m_nMadeBytes = size_t{300} << 20;
    m_server.AddReply(huge);
    const size_t before = ResidentBytes();
    EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelGetCombinedReportIds", {{"TM", "1"}}, verb), kIsapiRequestFailed);
    EXPECT_LT(ResidentBytes(), before + (size_t{100} << 20));
  }
}

TEST_F(TransferTest, CancelEndsAStalledOrSlowRequestAndTheWindowStaysLive) {
  const struct {
    const char* name;
    SScriptedReply reply;
    int verb;
  } cases[] = {
      {"stalled post", SScriptedReply{200, "", {}, size_t{1} << 20, milliseconds(0), true}, kIsapiVerbPost},
      {"stalled get", SScriptedReply{200, "", {}, size_t{1} << 20, milliseconds(0), true}, kIsapiVerbGet},
      {"slow post", SScriptedReply{200, "", {}, size_t{8} << 20, milliseconds(100), false}, kIsapiVerbPost},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_server.AddReply(c.reply);
    m_longestGap = {};
    m_lastEvent = {};
    m_shownAt = {};
    const Clock::time_point start = Clock::now();
    m_cancelAt = start + milliseconds(1500);
    EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelUploadCombinedReport", {{"TM", "1"}}, c.verb),
              kIsapiRequestFailed);
    const Clock::time_point end = Clock::now();
    EXPECT_LT(end - m_cancelAt, milliseconds(1000)) << "Cancel ends the request within a second";
    EXPECT_GE(m_shownAt - start, milliseconds(500)) << "the window waits half a second";
    EXPECT_LT(m_shownAt - start, milliseconds(1000));
    EXPECT_LT(m_longestGap, milliseconds(200)) << "the window thread handled its events all along";
  }
  m_cancelAt = Clock::time_point::max();
  // A quick request shows no window and answers.
  m_shownAt = {};
  m_server.AddReply("OK");
  EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelGetCombinedReportIds", {}, kIsapiVerbPost), "OK");
  EXPECT_EQ(m_shownAt, Clock::time_point());
}

}  // namespace
