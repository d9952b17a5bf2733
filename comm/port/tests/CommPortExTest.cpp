/*
 * Checks how a protocol port cuts bytes into frames, parses them and calls its handlers. A
 * recording subclass turns each handler call into a line of text, so a test compares lists of
 * strings. The framing and parsing tests feed bytes directly to a port that is never opened; the
 * loopback tests open UDP ports and must wait, because the calls then come from the port's own
 * thread. The last part covers default settings, copying and assignment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "comm/port/CommPortEx.h"
#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

using testing_comm::ErtdPacket;

// Each byte gives two digits and a blank, so expected texts end in a blank too. The loop variable
// is unsigned because a byte such as 0x85 would otherwise be widened as a negative number and
// print wrongly.
std::string Hex(const std::string& bytes) {
  std::string text;
  char digits[4];
  for (const unsigned char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02X ", c);
    text += digits;
  }
  return text;
}

// A protocol port that records each handler call as a line of text, and
// lets a test feed it bytes as the execute thread would.
class RecordingPort : public CVxCommPortEx {
 public:
  // Runs the framing on the calling thread, so Calls can be read as soon as this returns.
  void Feed(const std::string& bytes) {
    for (const char c : bytes) ProcessData(c);
  }
  // Skips the framing and hands the block straight to the text layout.
  void Text(const std::string& text) { ProcessTextMode(text.data(), static_cast<int>(text.size())); }
  // Makes the pending-frame check at once, so a test need not wait for the real time-out.
  void Timeout() { CheckPendingFrame(); }
  // Returns a copy made under the lock, since an open port may be adding calls at the same moment.
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  // Returns after 5 seconds with whatever has arrived, which may be fewer calls than asked for, so
  // callers compare the size before they index the result.
  std::vector<std::string> WaitForCalls(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_added.wait_for(lock, 5s, [&] { return m_calls.size() >= count; });
    return m_calls;
  }
  std::chrono::steady_clock::time_point LastCallTime() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastCall;
  }

 protected:
  int HandleSRtdData(int seq, int frame, int mode, const char* data, int length) override {
    return Record("srtd " + std::to_string(seq) + " " + std::to_string(frame) + " " + std::to_string(mode) +
                  " [" + std::string(data, static_cast<size_t>(length)) + "]");
  }
  int HandleERtdBlankSign(int seq, int sign) override {
    return Record("blank " + std::to_string(seq) + " " + std::to_string(sign));
  }
  int HandleERtdData(int seq, int lead, int last, int offset, const char* data, int length) override {
    return Record("data " + std::to_string(seq) + " " + std::to_string(lead) + " " + std::to_string(last) + " " +
                  std::to_string(offset) + " [" + std::string(data, static_cast<size_t>(length)) + "]");
  }
  // The packet's sequence number is left out of this line: seq 12 3 45 begins with the sign
  // number.
  int HandleERtdStartSequence(int, int sign, int mode, int count, const std::string& drive,
                              const std::string& library, const std::string& sequence) override {
    return Record("seq " + std::to_string(sign) + " " + std::to_string(mode) + " " + std::to_string(count) +
                  " [" + drive + "][" + library + "][" + sequence + "]");
  }
  int HandleERtdSignDimming(int seq, int sign, int level) override {
    return Record("dim " + Join({seq, sign, level}));
  }
  int HandleERtdSelectFrame(int seq, int sign, int frame) override {
    return Record("frame " + Join({seq, sign, frame}));
  }
  // Drive, library and sequence are run together in one bracket, so their padding shows where one
  // name ends and the next begins.
  int HandleERtdCaptureData(int seq, int sign, const std::string& drive, const std::string& library,
                            const std::string& sequence, int frame, const std::string& drive2,
                            const std::string& library2, const std::string& sequence2, int frame2,
                            int finalDigit) override {
    return Record("capture " + Join({seq, sign, frame, frame2, finalDigit}) + " [" + drive + library + sequence +
                  "][" + drive2 + library2 + sequence2 + "]");
  }
  int HandleERtdStartSchedule(int seq, int sign, const std::string& drive, const std::string& library,
                              const std::string& schedule) override {
    return Record("schedule " + Join({seq, sign}) + " [" + drive + library + schedule + "]");
  }
  int HandleERtdEndSchedule(int seq, int sign) override { return Record("end " + Join({seq, sign})); }
  // Only entries 0 and 9 of each list are recorded, enough to show that both ends of the ten pairs
  // landed in the right list.
  int HandleERtdBlankRtd(int seq, int first, int second, const int32_t* firstList,
                         const int32_t* secondList) override {
    return Record("blankrtd " + Join({seq, first, second, firstList[0], firstList[9], secondList[0], secondList[9]}));
  }
  int HandleERTDRequestData(int seq, const std::string& firstName, const std::string& secondName, int offset,
                            const char* request, int flag, int sign, int mode, int count, const std::string& drive,
                            const std::string& library, const std::string& sequence, int frame) override {
    return Record("request " + Join({seq, offset, flag, sign, mode, count, frame}) + " [" + firstName + "][" +
                  secondName + "][" + request + "][" + drive + library + sequence + "]");
  }
  int HandleERTDRequestInterfaceCfg(int seq, const std::string& name) override {
    return Record("cfg? " + Join({seq}) + " [" + name + "]");
  }
  int HandleERTDInterfaceCfg(int seq, const std::string& name, const char* contents) override {
    return Record("cfg " + Join({seq}) + " [" + name + "][" + contents + "]");
  }
  int HandleERTDInterfaceSel(int seq, const std::string& name, const std::string& path, const char* contents) override {
    return Record("sel " + Join({seq}) + " [" + name + "][" + path + "][" + contents + "]");
  }
  int HandleTextRtd(const char* text, int length) override {
    return Record("text [" + std::string(text, static_cast<size_t>(length)) + "]");
  }
  int HandleRawData(char byte) override { return Record(std::string("raw ") + byte); }

 private:
  static std::string Join(std::initializer_list<int> numbers) {
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
  }
  // Adds the call and its time under one lock, then wakes WaitForCalls. The 1 it returns becomes
  // the result of the handler that called it.
  int Record(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    m_lastCall = std::chrono::steady_clock::now();
    m_added.notify_all();
    return 1;
  }
  // Guards the call list and the time of the last call, which the port's thread writes and the
  // test thread reads.
  std::mutex m_mutex;
  std::condition_variable m_added;
  std::vector<std::string> m_calls;
  std::chrono::steady_clock::time_point m_lastCall;
};

// CR opens a standard frame and SYN an enhanced one.
const std::string kCr = "\r";
const std::string kSyn = "\x16";

// Runs each byte stream through a port set to one protocol and compares the handler calls. The
// cases cover frames cut short by a new start byte, frames over the length limit, bytes between
// frames, and protocols that call no direct handler.
TEST(CommPortExFramingTest, FramesByProtocol) {
  struct Case {
    const char* what;
    int protocol;
    int direct;
    int longest;
    std::string bytes;
    std::vector<std::string> calls;
  };
  // The payload is one lead digit, one last-chunk digit, a five-digit offset, STX and the data.
  // The literal is split after \x02 because A and B are hex digits and would otherwise be read as
  // part of the escape.
  const std::string data = ErtdPacket(4, "000" "0000" "\x02" "AB");
  // In the standard frames the digits after CR are sequence, frame modulo 100, mode and the
  // frame's hundreds: 42322 is sequence 4, frame 23 + 200 = 223, mode 2, and 50720 is sequence 5,
  // frame 7, mode 2.
  const Case cases[] = {
      {"partial packet then a whole one", CVxCommPortEx::kEnhancedRtd, 1, 100,
       kSyn + std::string(20, 'x') + data, {"data 0 0 0 0 [AB]"}},
      {"a CR ends a pending standard frame", CVxCommPortEx::kStandardRtd, 1, 100,
       kCr + "42322  ab" + kCr + "50720  cd\x04", {"srtd 4 223 2 [ab]", "srtd 5 7 2 [cd]"}},
      {"over-long frame dropped", CVxCommPortEx::kEnhancedRtd, 1, 100,
       kSyn + std::string(149, 'x') + data, {"data 0 0 0 0 [AB]"}},
      {"raw transfer", CVxCommPortEx::kRawTransfer, 1, 100, "a\rb", {"raw a", "raw \r", "raw b"}},
      {"custom RTD goes to the transactions", CVxCommPortEx::kCustomRtd, 1, 100, data, {}},
      {"direct handling off", CVxCommPortEx::kCorvalenRtd, 0, 100, data, {}},
      {"Corvalen: a CR inside a SYN frame is data", CVxCommPortEx::kCorvalenRtd, 1, 100,
       ErtdPacket(4, "000" "0000" "\x02" "A\rB"), {"data 0 0 0 0 [A\rB]"}},
      {"Corvalen: both kinds", CVxCommPortEx::kCorvalenRtd, 1, 100,
       kCr + "10100  z\x04" + data, {"srtd 1 1 0 [z]", "data 0 0 0 0 [AB]"}},
      {"bytes outside frames", CVxCommPortEx::kEnhancedRtd, 1, 100, "junk" + data + "more",
       {"data 0 0 0 0 [AB]"}},
  };
  for (const Case& c : cases) {
    // A new port for each case keeps a frame left pending by one from running into the next.
    RecordingPort port;
    port.SetProtocol(c.protocol);
    port.SetHandleRtdDirect(c.direct);
    port.SetMaxTransLength(c.longest);
    port.Feed(c.bytes);
    EXPECT_EQ(port.Calls(), c.calls) << c.what;
  }
}

// The first time-out handles the frame with ab. The second finds nothing new and calls nothing.
// After c arrives the third hands over the whole frame again as abc, so a time-out must not
// discard the pending bytes.
TEST(CommPortExFramingTest, APendingStandardFrameIsHandledAtTheTimeOutOnlyWhenItGrew) {
  RecordingPort port;
  port.SetProtocol(CVxCommPortEx::kStandardRtd);
  port.SetHandleRtdDirect(1);
  port.Feed(kCr + "10100  ab");
  port.Timeout();
  port.Timeout();
  port.Feed("c");
  port.Timeout();
  EXPECT_EQ(port.Calls(), (std::vector<std::string>{"srtd 1 1 0 [ab]", "srtd 1 1 0 [abc]"}));
}

TEST(CommPortExFramingTest, BytesOutsideFramesAndOverlongFramesAreCounted) {
  RecordingPort port;
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.SetHandleRtdDirect(1);
  const std::string data = ErtdPacket(4, "000" "0000" "\x02" "AB");
  // No limit is set here, so the default of 100 applies. SYN and 149 fillers make 150 bytes, which
  // leaves 50 outside; with junk and more that is 4 + 50 + 4 = 58.
  port.Feed("junk" + kSyn + std::string(149, 'x') + data + "more");
  EXPECT_EQ(port.Calls(), (std::vector<std::string>{"data 0 0 0 0 [AB]"}));
  EXPECT_EQ(port.GetFrameDropCounts().m_nOverlongFrames, 1u);
  // junk, the 50 bytes after the frame reached 100, more
  EXPECT_EQ(port.GetFrameDropCounts().m_nBytesOutsideFrames, 58u);
}

TEST(CommPortExParseTest, PacketsChecksumsLengthsAndTypes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> calls;
  };
  // The smallest type 4 packet that is accepted: 13 bytes of head, 8 of fields and STX, and 4 of
  // trailer make 25. The case with one offset digit fewer has 24 and calls nothing.
  std::string shortData = ErtdPacket(4, "000" "0000" "\x02");
  // The names of a start sequence reach the handler with their padding. Type 101 data is laid out
  // in fields 40 characters wide: a at the left, bc at the right, d in the middle with 19 blanks
  // before it and 20 after. The text behind \x0e does not appear.
  const Case cases[] = {
      {"lower-case checksum", ErtdPacket(0, "07", 0, true), {"blank 0 7"}},
      {"type 4 of 25 bytes", shortData, {"data 0 0 0 0 []"}},
      {"type 4 of 24 bytes", ErtdPacket(4, "000" "000" "\x02"), {}},
      {"response calls nothing", ErtdPacket(900, "03"), {}},
      {"start sequence fields as read", ErtdPacket(2, "12" "3" "00045" "C" "lib     " "seq     "),
       {"seq 12 3 45 [C][lib     ][seq     ]"}},
      {"tab-separated data", ErtdPacket(101, "000" "0000" "\x02" "a\tbc\x0b" "d\x0e" "tail"),
       {"data 0 0 0 0 [a" + std::string(39, ' ') + std::string(38, ' ') + "bc" + std::string(19, ' ') + "d" +
        std::string(20, ' ') + "]"}},
  };
  for (const Case& c : cases) {
    RecordingPort port;
    port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
    port.SetHandleRtdDirect(1);
    port.Feed(c.bytes);
    EXPECT_EQ(port.Calls(), c.calls) << c.what;
  }
}

// With tab stops every 4 columns, the tab after ab adds two blanks and c lands in column 4,
// counted from 0. The line end then fills the line to its 10 characters with five blanks, and d
// starts the next line with no line break in the text.
TEST(CommPortExParseTest, TextModeLaysTheBlockOutInLines) {
  RecordingPort port;
  port.SetHandleRtdDirect(1);
  port.SetLineLength(10);
  port.SetTabSize(4);
  port.Text("ab\tc\r\nd");
  EXPECT_EQ(port.Calls(), (std::vector<std::string>{"text [ab  c     d]"}));
}

class CommPortExLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_number = testing_comm::FreeUdpPort();
    m_capture = std::make_unique<testing_comm::CapturePeer>(m_number);
    m_port.SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
    m_port.SetBroadcast(0);
    m_port.SetOutputAddrList("127.0.0.2");
    m_port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
    m_port.SetMaxTransLength(5000);
    m_port.SetHandleRtdDirect(1);
    ASSERT_EQ(m_port.Open(), 1);
  }
  uint16_t m_number = 0;
  std::unique_ptr<testing_comm::CapturePeer> m_capture;
  RecordingPort m_port;
};

TEST_F(CommPortExLoopbackTest, PacketsReachTheHandlersAndBadOnesAreAnswered) {
  testing_comm::SendingPeer raw(m_number);
  // A packet over three datagrams is joined by the framing.
  const std::string big(1000, 'b');
  // The packet is 13 + 8 + 1000 + 4 = 1025 bytes, sent as 400, 400 and 225. It passes only because
  // the fixture raised the length limit from 100 to 5000.
  ASSERT_TRUE(raw.Send(ErtdPacket(4, "010" "0000" "\x02" + big).substr(0, 400)));
  ASSERT_TRUE(raw.Send(ErtdPacket(4, "010" "0000" "\x02" + big).substr(400, 400)));
  ASSERT_TRUE(raw.Send(ErtdPacket(4, "010" "0000" "\x02" + big).substr(800)));
  const auto calls = m_port.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "data 0 0 1 0 [" + big + "]");

  std::string bad = ErtdPacket(0, "01", 3);
  // Changes the second checksum digit, the byte just before ETB, to one that is certain to differ,
  // so the framing stays whole and only the checksum is wrong.
  bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
  ASSERT_TRUE(raw.Send(bad));
  // The checksum is right but the type has no handler, which earns a different answer code from
  // the packet before it.
  ASSERT_TRUE(raw.Send(ErtdPacket(555, "00", 1)));
  const auto answers = m_capture->WaitFor(2);
  ASSERT_EQ(answers.size(), 2u);
  // The answer is a type 900 packet that repeats the sequence number of the packet it answers:
  // code 04 for the bad checksum of sequence 3, and below it code 03 for the unknown type of
  // sequence 1.
  EXPECT_EQ(Hex(answers[0].m_bytes), "16 33 30 30 30 30 30 30 30 01 39 30 30 30 34 04 38 35 17 ");
  EXPECT_EQ(Hex(answers[1].m_bytes), "16 31 30 30 30 30 30 30 30 01 39 30 30 30 33 04 38 32 17 ");
  std::string quiet = ErtdPacket(0, "01", 0);
  quiet[quiet.size() - 2] = quiet[quiet.size() - 2] == '0' ? '1' : '0';
  ASSERT_TRUE(raw.Send(quiet));
  // Waiting for a third answer that must not come takes the full 300 ms, which also gives the port
  // time to count the packet before the counters are read.
  EXPECT_EQ(m_capture->WaitFor(3, 300ms).size(), 2u) << "sequence 0 wants no answer";
  // The unanswered packet is counted as well: an answer depends on the sequence number, the
  // counter does not.
  EXPECT_EQ(m_port.GetFrameDropCounts().m_nBadChecksums, 2u);
  EXPECT_EQ(m_port.GetFrameDropCounts().m_nUnknownTypes, 1u);
}

TEST_F(CommPortExLoopbackTest, APendingStandardFrameIsHandledAfterItsTimeOut) {
  // The fixture opened the port for enhanced packets, so it is closed and opened again under the
  // standard protocol.
  m_port.Close();
  m_port.SetProtocol(CVxCommPortEx::kStandardRtd);
  ASSERT_EQ(m_port.Open(), 1);
  testing_comm::SendingPeer raw(m_number);
  const auto sent = std::chrono::steady_clock::now();
  // The frame has no EOT and no other frame follows it, so only the time-out can hand it over.
  ASSERT_TRUE(raw.Send(kCr + "20100  pending"));
  const auto calls = m_port.WaitForCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "srtd 2 1 0 [pending]");
  const auto waited = m_port.LastCallTime() - sent;
  EXPECT_GE(waited, 200ms);
  EXPECT_LT(waited, 1s);
}

// Cuts or fills a text to the width as the payload's Text does, so a long temporary path is
// shortened in the expected line as it is in the packet.
std::string Pad(const std::string& text, size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// A plain port A and protocol port B on one number, reaching each other
// through the loopback broadcast.
class CommPortExRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_number = testing_comm::FreeUdpPort();
    // The casts give both elements one pointer type; without them the list would hold two types
    // and the loop would not compile.
    for (CVxCommPort* port : {static_cast<CVxCommPort*>(&m_a), static_cast<CVxCommPort*>(&m_b)}) {
      port->SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
      // With the flag off the address list counts. Its one entry is the loopback broadcast
      // address, so what either port sends reaches both, the sender included.
      port->SetBroadcast(0);
      port->SetOutputAddrList("127.255.255.255");
    }
    m_b.SetProtocol(CVxCommPortEx::kEnhancedRtd);
    m_b.SetMaxTransLength(5000);
    m_b.SetHandleRtdDirect(1);
    ASSERT_EQ(m_a.Open(), 1);
    ASSERT_EQ(m_b.Open(), 1);
  }
  uint16_t m_number = 0;
  CVxCommPort m_a;
  RecordingPort m_b;
};

TEST_F(CommPortExRoundTripTest, EverySendersPacketReachesItsHandler) {
  testing_support::TempFolder folder;
  const std::string path = (folder / "interface.cfg").string();
  // The temporary stream is destroyed at the end of the statement, so the file is written and
  // closed before a sender reads it.
  std::ofstream(path) << "abc";
  const std::string lib = Pad("lib", 32);
  const std::string seq = Pad("seq", 32);
  struct Case {
    std::function<int()> send;
    std::string call;
  };
  // Each case pairs a sender on A with the line B must record. Senders called with longNames 0
  // give names padded to 8, while the request and interface packets use 32 throughout. Offset 970
  // is where a third chunk of 485 bytes would start.
  const std::vector<Case> cases = {
      {[&] { return m_a.ERTDBlankSign(1, 5); }, "blank 1 5"},
      {[&] { return m_a.ERTDSignDimming(2, 6, 7); }, "dim 2 6 7"},
      {[&] { return m_a.ERTDStartSeq(3, 12, 3, 45, "C", "lib", "seq", 0); }, "seq 12 3 45 [C][lib     ][seq     ]"},
      {[&] { return m_a.ERTDSelectFrame(4, 9, 123); }, "frame 4 9 123"},
      // Chunks out of order arrive each with its own offset, as they came.
      {[&] { return m_a.ERTDSendData(5, "AB", 2, 1, 1, 970); }, "data 5 1 1 970 [AB]"},
      {[&] { return m_a.ERTDSendData(5, "CD", 2, 1, 0, 0); }, "data 5 1 0 0 [CD]"},
      {[&] { return m_a.ERTDCaptureRTD(6, 3, "D", "l1", "s1", 11, "E", "l2", "s2", 22, 1, 0); },
       "capture 6 3 11 22 1 [Dl1      s1      ][El2      s2      ]"},
      {[&] { return m_a.ERTDStartSchedule(7, 4, "F", "lib", "sch", 0); }, "schedule 7 4 [Flib     sch     ]"},
      {[&] { return m_a.ERTDEndSchedule(8, 5); }, "end 8 5"},
      {[&] {
         // The lists run from 1 to 10 and from 11 to 20, so the recorded ends 1 10 11 20 would
         // show a swapped or shifted pair.
         return m_a.ERTDBlankData(9, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
       },
       "blankrtd 9 1 2 1 10 11 20"},
      {[&] { return m_a.ERTDRequestData(1, "first", "second", 5, "text", 1, 2, 3, 4, "G", "lib", "seq", 6); },
       "request 1 5 1 2 3 4 6 [" + Pad("first", 32) + "][" + Pad("second", 32) + "][text][G" + lib + seq + "]"},
      {[&] { return m_a.ERTDRequestInterfaceCfg(2, "cfg"); }, "cfg? 2 [" + Pad("cfg", 32) + "]"},
      {[&] { return m_a.ERTDSendInterfaceCfg(3, "cfg", path); }, "cfg 3 [" + Pad("cfg", 32) + "][abc]"},
      {[&] { return m_a.ERTDSendInterfaceSel(4, "cfg", path); },
       "sel 4 [" + Pad("cfg", 32) + "][" + Pad(path, 32) + "][abc]"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    ASSERT_EQ(c.send(), 1) << c.call;
    expected.push_back(c.call);
    // One at a time: each block takes its 10 ms pause before the next leaves.
    ASSERT_EQ(m_b.WaitForCalls(expected.size()).size(), expected.size()) << c.call;
  }
  // Compares the full list once more, so an extra call or a wrong order fails even though each
  // count was reached.
  EXPECT_EQ(m_b.Calls(), expected);
}

TEST_F(CommPortExRoundTripTest, AnAnswerOnTheBroadcastIsHeardAndNotAnswered) {
  m_a.Close();  // A only listens: its receive list is polled
  ASSERT_EQ(m_a.Open(), 1);
  std::string bad = ErtdPacket(0, "01", 3);
  bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
  // Write sends the bytes as they are, so the wrong checksum reaches B unchanged.
  ASSERT_EQ(m_a.Write(bad.data(), static_cast<int>(bad.size())), 1);
  // A hears its own packet, then B's answer, and nothing more.
  const std::string answer = "\x16" "30000000\x01" "90004\x04" "85\x17";
  // Reading goes on until 300 ms pass without a byte, so a further answer within that time would
  // show up in the comparison.
  std::string heard;
  char byte = 0;
  while (m_a.ReadCharTimed(byte, 300)) heard.push_back(byte);
  EXPECT_EQ(Hex(heard), Hex(bad + answer));
  EXPECT_EQ(m_b.GetFrameDropCounts().m_nBadChecksums, 1u);
  // B hears its own answer on the broadcast. A type 900 packet must count neither as unknown nor
  // as bad, or the port would go on answering itself.
  EXPECT_EQ(m_b.GetFrameDropCounts().m_nUnknownTypes, 0u);
}

}  // namespace


namespace {

TEST(CommPortExSettingsTest, DefaultsAssignmentAndFileSetup) {
  const CVxCommPortEx fresh;
  EXPECT_EQ(fresh.GetProtocol(), CVxCommPortEx::kCorvalenRtd);
  // The text table is indexed by the protocol number, so its order must follow the numbering of
  // the protocols.
  EXPECT_STREQ(CVxCommPortEx::m_aszProtocolText[fresh.GetProtocol()], "Corvalen RTD");
  EXPECT_EQ(fresh.GetMaxTransLength(), 100);
  EXPECT_EQ(fresh.GetTextMode(), 0);
  EXPECT_EQ(fresh.GetLineLength(), -1);
  EXPECT_EQ(fresh.GetTabSize(), 8);
  EXPECT_EQ(fresh.GetRxCustomStandard(), 0);
  EXPECT_EQ(fresh.GetHandleRtdDirect(), 0);

  CVxCommPortEx source;
  source.SetName("Source");
  source.SetProtocol(CVxCommPortEx::kRawTransfer);
  source.SetMaxTransLength(5000);
  source.SetupFile("in.txt", 3, 1, 40, 4, "out.txt");
  // Copying a protocol port takes both parts: the name, type and output file of the base port, and
  // the protocol, length limit and text layout, where SetupFile's 1, 40 and 4 return as text mode,
  // line length and tab size.
  CVxCommPortEx copy(source);
  EXPECT_EQ(copy.GetName(), "Source");
  EXPECT_EQ(copy.GetProtocol(), CVxCommPortEx::kRawTransfer);
  EXPECT_EQ(copy.GetMaxTransLength(), 5000);
  EXPECT_EQ(copy.GetType(), CVxCommPort::kFile);
  EXPECT_EQ(copy.GetTextMode(), 1);
  EXPECT_EQ(copy.GetLineLength(), 40);
  EXPECT_EQ(copy.GetTabSize(), 4);
  EXPECT_EQ(copy.GetFileOut().GetPath(), "out.txt");

  // The comparison is the base port's: protocol settings do not count.
  copy.SetProtocol(CVxCommPortEx::kStandardRtd);
  EXPECT_TRUE(copy == source);
  // From a plain port only the base part comes.
  CVxCommPort plain;
  plain.SetName("Plain");
  // The name is replaced, while the protocol set on the copy just before stays as it was.
  copy = plain;
  EXPECT_EQ(copy.GetName(), "Plain");
  EXPECT_EQ(copy.GetProtocol(), CVxCommPortEx::kStandardRtd);
}

}  // namespace
