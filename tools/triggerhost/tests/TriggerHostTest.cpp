/*
 * Runs the trigger host as a child process on a small triggering file and follows one input line
 * all the way: field, check, rule, action, log lines and the packet sent. It then checks that a
 * malformed line is reported without ending the host.
 */
#include <gtest/gtest.h>

#include <string>

#include "comm/testing/UdpPeers.h"
#include "platform/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(TriggerHostTest, AnInputLineThatFiresARulePrintsItsLogAndSendsItsPacket) {
  testing_support::ScopedDataRoot root;  // the child's data root too
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  std::filesystem::create_directories(root.Path() / "Common" / "Triggering");
  testing_support::WriteFile(
      root.Path() / "Common" / "Triggering" / "host.xml",
      platform::Format("<Root><Application name=\"Host\"><Ports><Port number=\"4\" value=\"%d\"/></Ports>"
                       "<Fields><Field name=\"Clock\" item=\"3\" length=\"4\" dataport=\"4\"/></Fields>"
                       "<Sequences><Sequence name=\"Goal\" library=\"Lib\"/></Sequences>"
                       "<Actions><Action name=\"Show\"><PlaySeq sign=\"2\" outputport=\"4\" seq=\"Goal\"/></Action></Actions>"
                       "<Checks><Check name=\"Noon\"><If field=\"Clock\" test=\"@eq\" value=\"1200\"/></Check></Checks>"
                       "<Rules><Rule name=\"R\"><When check=\"Noon\" action=\"Show\"/></Rule></Rules>"
                       "</Application></Root>",
                       number));
  testing_support::ChildProcess host(TRIGGERHOST_PATH, {"--destination", "127.0.0.2", "host.xml", "Host"});
  ASSERT_TRUE(host.WaitForOutput("port 4: UDP Port " + std::to_string(number))) << host.Text();
  // Port 4, start 2, data 1200: the four characters fill the field Clock (item 3, length 4) and
  // meet the test for 1200.
  ASSERT_TRUE(host.Type("4 2 1200\n"));
  EXPECT_TRUE(host.WaitForOutput("Triggering: \n\nWHEN CHECK='Noon' ACTION='Show' IS TRUE\n\n")) << host.Text();
  EXPECT_TRUE(host.WaitForOutput("Triggering: Action: Show, Sequence: Goal")) << host.Text();
  const auto received = capture.WaitFor(1);
  ASSERT_EQ(received.size(), 1u);
  // Skips the first 13 bytes of the packet and compares the next 9.
  EXPECT_EQ(received[0].m_bytes.substr(13, 9), "02000000N") << "sign 2, continuous, frame 0, drive N";
  // Does not begin with a number, so reading the port id fails.
  ASSERT_TRUE(host.Type("no line\n"));
  EXPECT_TRUE(host.WaitForOutput("not \"<port id> <start> <data>\": no line")) << host.Text();
  EXPECT_EQ(host.Finish(), 0);
  // This line comes from the engine's shutdown, so it is looked for after the input has ended.
  EXPECT_TRUE(host.WaitForOutput("Triggering: Exiting")) << host.Text();
}

}  // namespace
