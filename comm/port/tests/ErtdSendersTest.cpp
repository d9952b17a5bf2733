/*
 * Checks the packets a UDP port sends by capturing them on a local peer and comparing bytes. Each
 * test calls a sender on m_port, then takes the new datagrams with Next or One, which share the
 * count m_seen, so every send has to be collected before the next comparison. Expected packets are
 * spelled out byte by byte at first and then built with ErtdPacket. Senders return 1 when accepted
 * and 0 when refused, and the refusal tests also wait to see that nothing arrived.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "comm/port/CommPort.h"
#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

using testing_comm::ErtdPacket;

class ErtdSendersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_number = testing_comm::FreeUdpPort();
    // The peer listens before the port opens, so the first datagram has somewhere to arrive.
    m_peer = std::make_unique<testing_comm::CapturePeer>(m_number);
    m_port.SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
    m_port.SetBroadcast(0);
    m_port.SetOutputAddrList("127.0.0.2");
    ASSERT_EQ(m_port.Open(), 1);
  }
  // The datagrams that arrive after `count` more, or none when count is 0.
  std::vector<std::string> Next(size_t count) {
    const size_t wanted = m_seen + count;
    // For a count of 0 it waits 100 ms for one datagram too many, so silence costs that long.
    // Otherwise it waits up to 5 s and may return fewer than asked, or more if extra ones came.
    const auto got = m_peer->WaitFor(count ? wanted : m_seen + 1, count ? 5s : 100ms);
    std::vector<std::string> bytes;
    for (size_t i = m_seen; i < got.size(); ++i) bytes.push_back(got[i].m_bytes);
    m_seen = got.size();
    return bytes;
  }
  // Gives an empty string on a timeout, so a comparison fails instead of indexing an empty vector.
  std::string One() {
    const auto got = Next(1);
    return got.empty() ? std::string() : got[0];
  }

  uint16_t m_number = 0;
  std::unique_ptr<testing_comm::CapturePeer> m_peer;
  CVxCommPort m_port;
  size_t m_seen = 0;
};

// The two characters before 0x17 are the low byte of the sum of everything after 0x16 up to and
// including 0x04, in upper-case hex. The first packet adds up to 0x276 and so ends in "76"; the
// second gives 0x3EE and "EE".
TEST_F(ErtdSendersTest, PacketsByteForByte) {
  ASSERT_EQ(m_port.ERTDBlankSign(0, 1), 1);
  EXPECT_EQ(One(), Bytes({0x16, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x01, 0x30, 0x30,
                          0x30, 0x30, 0x31, 0x04, 0x37, 0x36, 0x17}));
  ASSERT_EQ(m_port.ERTDSendData(0, "AB", 2, 0, 0, 0), 1);
  EXPECT_EQ(One(), Bytes({0x16, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x01, 0x30, 0x30,
                          0x34, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x02, 0x41, 0x42, 0x04,
                          0x45, 0x45, 0x17}));
  // This data brings the sum to 0x40A, which shows that the checksum keeps its leading zero: "0A".
  ASSERT_EQ(m_port.ERTDSendData(0, "1n", 2, 0, 0, 0), 1);
  const std::string checksum0A = One();
  EXPECT_EQ(checksum0A.substr(checksum0A.size() - 7), Bytes({0x02, 0x31, 0x6E, 0x04, 0x30, 0x41, 0x17}));
}

TEST_F(ErtdSendersTest, EveryTypeMatchesItsLayout) {
  // Longer than both name fields: the short start packet cuts it to 8 characters and the long one
  // to 32.
  const std::string name40(40, 'N');
  struct Case {
    const char* what;
    std::function<int(CVxCommPort&)> send;
    std::string expected;
  };
  const std::string blanks77(77, ' ');
  // Numbers are padded with zeros on the left and names with blanks on the right. Blank data
  // always has ten pairs of five digits: {7, 8} with {9} gives 00007 00009, then 00008 00000, and
  // 80 zeros for the other eight pairs.
  const Case cases[] = {
      {"dimming", [](CVxCommPort& p) { return p.ERTDSignDimming(0, 2, 15); }, ErtdPacket(1, "0215")},
      {"start seq", [&](CVxCommPort& p) { return p.ERTDStartSeq(0, 1, 2, 3, "", "lib", name40, 0); },
       ErtdPacket(2, "01200003 lib     NNNNNNNN")},
      {"start long seq", [&](CVxCommPort& p) { return p.ERTDStartSeq(0, 1, 2, 3, "C:", "lib", name40, 1); },
       ErtdPacket(9, "01200003Clib" + std::string(29, ' ') + std::string(32, 'N'))},
      {"select frame", [](CVxCommPort& p) { return p.ERTDSelectFrame(0, 4, 12); }, ErtdPacket(3, "040012")},
      {"capture", [](CVxCommPort& p) { return p.ERTDCaptureRTD(0, 1, "A", "L1", "S1", 5, "B", "L2", "S2", 6, 7, 0); },
       ErtdPacket(5, "01AL1      S1      0005BL2      S2      00067")},
      {"schedule", [](CVxCommPort& p) { return p.ERTDStartSchedule(0, 3, "D", "lib", "sch", 0); },
       ErtdPacket(6, "03Dlib     sch     ")},
      {"end schedule", [](CVxCommPort& p) { return p.ERTDEndSchedule(0, 9); }, ErtdPacket(7, "09")},
      {"blank data", [](CVxCommPort& p) { return p.ERTDBlankData(0, 1, 2, {7, 8}, {9}); },
       ErtdPacket(8, "12" "0000700009" "0000800000" + std::string(80, '0'))},
      {"request data without sequence", [](CVxCommPort& p) {
         // The text before the items is 77 blanks, 5 digits, two names of 32, one digit, 8 blanks
         // and 0x02, 156 bytes in all; the items follow, joined by a tab.
         return p.ERTDRequestData(0, "Soccer", "Fmt", 12, std::vector<std::string>{"a", "b"}, 0, -1, 0, 0, "", "", "", 0);
       },
       ErtdPacket(801, blanks77 + "00012" + "Soccer" + std::string(26, ' ') + "Fmt" + std::string(29, ' ') +
                       "0" + std::string(8, ' ') + "\x02" "a\tb")},
      {"request configuration", [](CVxCommPort& p) { return p.ERTDRequestInterfaceCfg(0, "cfg"); },
       ErtdPacket(802, "cfg" + std::string(29 + 8, ' '))},
      {"response", [](CVxCommPort& p) { return p.ERTDSendResponse(3, 4); }, ErtdPacket(900, "04", 3)},
  };
  for (const Case& c : cases) {
    // Stops at a refused send, since One would otherwise wait its full 5 s for a packet that is
    // not coming.
    ASSERT_EQ(c.send(m_port), 1) << c.what;
    EXPECT_EQ(One(), c.expected) << c.what;
  }
  EXPECT_EQ(ErtdPacket(801, std::string(156, ' ')).size(), 173u);
}

// A number too wide for its field is refused, not cut: 100 for two digits, 100000 for five, 1000
// for three. The value 99999 is refused although it has only five digits. Empty data differs from
// these: it returns 1 and still sends nothing.
TEST_F(ErtdSendersTest, NumbersThatDoNotFitAndAnswersNotWantedSendNothing) {
  EXPECT_EQ(m_port.ERTDBlankSign(0, 100), 0);
  EXPECT_EQ(m_port.ERTDBlankSign(10, 1), 0);
  EXPECT_EQ(m_port.ERTDSelectFrame(0, 1, -1), 0);
  EXPECT_EQ(m_port.ERTDBlankData(0, 1, 2, {100000}, {}), 0);
  EXPECT_EQ(m_port.ERTDSendData(0, "x", 1, 0, 0, 99999), 0);
  EXPECT_EQ(m_port.ERTDSendResponse(0, 4), 0);
  EXPECT_EQ(m_port.ERTDSendData(0, "", 0, 0, 0, 0), 1);
  EXPECT_EQ(m_port.SendStandardRTD(1000, nullptr, 0), 0);
  EXPECT_TRUE(Next(0).empty());
}

TEST_F(ErtdSendersTest, DataInChunksOf485WithTheirOffsetsAndTheLastChunkFlag) {
  std::string block(1000, 'd');
  ASSERT_EQ(m_port.ERTDSendData(0, block.data(), 1000, 0, 1, 0), 1);
  const std::vector<std::string> got = Next(3);
  ASSERT_EQ(got.size(), 3u);
  // 1000 bytes split into 485, 485 and 30, and each chunk gains 25 bytes: 17 of packet frame, 7 of
  // digits and 0x02.
  const size_t sizes[] = {510, 510, 55};
  const char* offsets[] = {"00000", "00485", "00970"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(got[i].size(), sizes[i]);
    EXPECT_EQ(got[i].substr(15, 5), offsets[i]);
    // Only the final chunk carries the caller's last-chunk flag; the earlier ones have '0' even
    // though 1 was passed.
    EXPECT_EQ(got[i][14], i == 2 ? '1' : '0');
  }
  m_port.Close();
  m_port.SetBreakupPacketsFlag(0);
  ASSERT_EQ(m_port.Open(), 1);
  ASSERT_EQ(m_port.ERTDSendData(0, block.data(), 1000, 0, 0, 0), 1);
  const std::vector<std::string> whole = Next(3);
  ASSERT_EQ(whole.size(), 3u);
  // With the flag off the data stays one packet of 1000 + 25 bytes, which reaches the peer as
  // three datagrams, the last holding a single byte.
  EXPECT_EQ(whole[0].size() + whole[1].size() + whole[2].size(), 1025u);
  EXPECT_EQ(whole[2].size(), 1u);
}

TEST_F(ErtdSendersTest, InterfaceFilesAreReadWholeOrNotSentAtAll) {
  const testing_support::TempFolder folder;
  const std::string empty = (folder / "empty.cfg").string();
  // Creates a file that opens but holds nothing; unlike a missing file, it still gives a packet.
  std::ofstream(empty).close();
  ASSERT_EQ(m_port.ERTDSendInterfaceCfg(0, "cfg", empty), 1);
  const std::string packet = One();
  EXPECT_EQ(packet.size(), 58u);
  // The header takes 13 bytes and the name fields 40, so 0x02 stands at 53, directly followed by
  // 0x04 as there are no contents.
  EXPECT_EQ(packet.substr(53, 2), "\x02\x04");
  EXPECT_EQ(packet.back(), 0x17);
  const std::string contents = (folder / "sel.cfg").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // sender reads it.
  std::ofstream(contents) << "abc";
  ASSERT_EQ(m_port.ERTDSendInterfaceSel(0, "sel", contents), 1);
  EXPECT_EQ(One().size(), 90u + 3u);
  EXPECT_EQ(m_port.ERTDSendInterfaceCfg(0, "cfg", (folder / "missing").string()), 0);
  EXPECT_TRUE(Next(0).empty());
}

TEST_F(ErtdSendersTest, StandardFramesCountTheirSequenceFromTwo) {
  const unsigned char data[] = {'A', 'B'};
  ASSERT_EQ(m_port.SendStandardRTD(123, data, 2), 1);
  // After 0x0D and the sequence digit, the number goes out as tens, ones, a '2' and then hundreds:
  // 123 becomes "2321", and 7 below becomes "0720".
  EXPECT_EQ(One(), Bytes({0x0D, 0x32, 0x32, 0x33, 0x32, 0x31, 0x20, 0x20, 0x41, 0x42, 0x04}));
  ASSERT_EQ(m_port.SendStandardRTD(7, nullptr, 0), 1);
  EXPECT_EQ(One().substr(2, 4), "0720");
  for (int i = 3; i <= 9; ++i) ASSERT_EQ(m_port.SendStandardRTD(1, nullptr, 0), 1);
  const std::vector<std::string> frames = Next(7);
  ASSERT_EQ(frames.size(), 7u);
  // The two frames above used 2 and 3, so these seven run 4 to 9 and then go back to 1, not 0.
  EXPECT_EQ(frames.back()[1], '1');
}

TEST(ErtdPacketTest, BuildingInPlaceAddsSeventeenBytes) {
  // The payload is moved up to make room for the 13 bytes before it, with 4 more after it, so the
  // caller's buffer needs 17 bytes beyond the payload.
  char buffer[2 + 18] = {'0', '1'};
  int length = 2;
  ASSERT_EQ(CVxCommPort::ERTDBuildPacket(0, 0, buffer, length), 1);
  EXPECT_EQ(length, 19);
  EXPECT_EQ(std::string(buffer, 19), ErtdPacket(0, "01"));
  EXPECT_EQ(CVxCommPort::ERTDBuildPacket(10, 0, buffer, length), 0);
  CVxCommPort closed;
  EXPECT_EQ(closed.ERTDSendData(0, "AB", 2, 0, 0, 0), 0) << "a chunk that could not be queued";
}

}  // namespace
