#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "comm/testing/ErtdPackets.h"
#include "engine/liveoutputs/triggering/tests/TriggeringFixture.h"

namespace triggering_test {
namespace {

// Twenty rules on the item's first two digits; each plays, waits 0 or 1 s
// and plays again, so firings of one rule cancel its waits.
std::string StressFile(uint16_t port) {
  std::string checks;
  std::string rules;
  std::string actions;
  for (int i = 0; i < 20; ++i) {
    checks += platform::Format("<Check name=\"C%d\"><If field=\"Code\" test=\"@eq\" value=\"%02d\"/></Check>", i, i);
    actions += platform::Format(
        "<Action name=\"A%d\"><PlaySeq sign=\"%d\" outputport=\"1\" seq=\"S\"/><Wait duration=\"%d\"/>"
        "<PlaySeq sign=\"%d\" outputport=\"1\" seq=\"S\"/></Action>",
        i, i, i % 2, i + 20);
    rules += platform::Format("<Rule name=\"R%d\"><When check=\"C%d\" action=\"A%d\"/></Rule>", i, i, i);
  }
  return platform::Format("<Root><Application name=\"Stress\"><Ports><Port number=\"1\" value=\"%d\"/></Ports>"
                          "<Fields><Field name=\"Code\" item=\"1\" length=\"2\" dataport=\"1\"/></Fields>"
                          "<Sequences><Sequence name=\"S\" library=\"L\"/></Sequences>",
                          port) +
         "<Actions>" + actions + "</Actions><Checks>" + checks + "</Checks><Rules>" + rules +
         "</Rules></Application></Root>";
}

class TriggeringStressTest : public TriggeringTest {};

TEST_F(TriggeringStressTest, RulesFiringEveryFiveMillisecondsWhileTheFileIsReadAgain) {
  const uint16_t port = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(port);
  std::filesystem::create_directories(Folder());
  testing_support::WriteFile(Folder() / "stress.xml", StressFile(port));
  ReadAimed("stress.xml", "Stress");
  ASSERT_EQ(Boxes(), std::vector<std::string>());

  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int sent = 0;
  for (auto next = std::chrono::steady_clock::now(); next < end; next += std::chrono::milliseconds(5)) {
    std::this_thread::sleep_until(next);
    m_engine->AnalyzeData(platform::Format("%02d", (sent * 7) % 20), 1, 0);
    if (++sent % 200 == 0) ReadAimed("stress.xml", "Stress");
  }
  m_engine->Close();
  ASSERT_TRUE(m_log.WaitFor("Triggering: Exiting"));
  m_engine.reset();

  const auto received = capture.Received();
  // The port paces its datagrams and a reading replaces the ports with what
  // they still had queued, so fewer packets arrive than were played.
  EXPECT_GT(received.size(), 100u);
  for (const auto& datagram : received) {
    const std::string& bytes = datagram.m_bytes;
    ASSERT_EQ(bytes.size(), 90u);
    // Laid out again from its own digit and payload, it is the same packet.
    EXPECT_EQ(testing_comm::ErtdPacket(9, bytes.substr(13, 73), bytes[1] - '0'), bytes);
  }
}

}  // namespace
}  // namespace triggering_test
