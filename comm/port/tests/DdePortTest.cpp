/*
 * Drives DDE ports through open, update, delivery, disconnect and close without a real DDE server.
 * The fixture installs a scripted client through SetDdeClient, and a port's Open then connects,
 * requests first values and starts advise links against it. Later changes go the other way: Advise
 * calls the static CQlCommDDE::DdeCallback, which finds ports by topic and item. Tests then
 * compare the framed block, which is 0x02, one padded line per item in item order, and 0x03. The
 * client must be installed before a port opens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "comm/port/CommDde.h"
#include "comm/port/CommPortEx.h"
#include "comm/port/DdeClient.h"
#include "comm/port/tests/RecordingCallback.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using testing_support::WaitUntil;
using Texts = std::vector<std::string>;

// DDE servers from a script: each topic's items and their values.
class ScriptedServer : public IQlCommDdeClient {
 public:
  // Zero means no conversation. Handles count up from 1 and a failed connect uses none up, so
  // tests can predict them.
  uint32_t Connect(const std::string& server, const std::string& topic) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (server != "Scorer" || !m_topics.count(topic)) return 0;
    m_conversations[++m_nLast] = topic;
    return m_nLast;
  }
  // The handle leads to its topic and the topic to its items. False means the item has no value,
  // which is different from an empty value.
  bool Request(uint32_t conversation, const std::string& item, std::string& data) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto& items = m_topics[m_conversations[conversation]];
    const auto found = items.find(item);
    if (found == items.end()) return false;
    data = found->second;
    return true;
  }
  bool StartAdvise(uint32_t, const std::string& item) override { return item != m_sRefused; }
  void StopAdvise(uint32_t, const std::string& item) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped.push_back(item);
  }
  int Disconnect(uint32_t conversation) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_disconnected.push_back(conversation);
    return 1;
  }
  // Sends a change by topic and item, not by conversation handle. It leaves m_topics alone, so a
  // later Request still gives the scripted value.
  uint32_t Advise(const std::string& topic, const std::string& item, const std::string& value) {
    return CQlCommDDE::DdeCallback(CQlCommDDE::XTYP_ADVDATA, topic, item, value.c_str());
  }

  std::mutex m_mutex;
  std::map<std::string, std::map<std::string, std::string>> m_topics;
  std::map<uint32_t, std::string> m_conversations;
  uint32_t m_nLast = 0;
  std::string m_sRefused;
  Texts m_stopped;
  std::vector<uint32_t> m_disconnected;
};

class DdePortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // T1 and t1 differ only in case but hold different values for home, so mixing them up shows as
    // 12 in place of 55. The clock value ends in CR LF to show that line ends are dropped.
    m_server.m_topics["T1"] = {{"home", "12"}, {"away", "7"}, {"clock", "10:00\r\n"}};
    m_server.m_topics["T2"] = {{"home", "99"}};
    m_server.m_topics["t1"] = {{"home", "55"}};
    SetDdeClient(&m_server);
  }
  // m_server is a fixture member and dies after TearDown, so the pointer to it has to be withdrawn
  // here.
  void TearDown() override { SetDdeClient(nullptr); }
  // The width is passed as text because the port parses it itself; with the default "5" each line
  // takes six bytes, counting its newline.
  static void Setup(CVxCommPort& port, const std::string& topic, Texts items, const std::string& width = "5") {
    port.SetType(CVxCommPort::kDde);
    CQlCommDDE& dde = port.GetDde();
    dde.SetServer("Scorer");
    dde.SetTopic(topic);
    dde.SetItems(std::move(items));
    dde.SetFieldLength(width);
  }

  ScriptedServer m_server;
};

TEST(DdeValueTest, LinesAreCutAndPaddedToTheFieldLength) {
  struct Case {
    const char* data;
    std::string width;
    int32_t justification;
    std::string line;
  };
  // Centring puts the odd blank on the right: "ab" in 5 leaves 3 blanks, 1 before and 2 after.
  // Text ends at the first CR, then is cut or padded. A width that is not a number, is negative or
  // is too large counts as 0 and gives an empty line, while " 3x" still reads as 3.
  const std::vector<Case> cases{
      {"ab", "0", CQlCommDDE::kLeft, ""},
      {"ab", "5", CQlCommDDE::kCenter, " ab  "},
      {"ab", "5", CQlCommDDE::kRight, "   ab"},
      {"12\r\n34", "10", CQlCommDDE::kLeft, "12        "},
      {"abcdef\r", "4", CQlCommDDE::kLeft, "abcd"},
      {"ab", "abc", CQlCommDDE::kLeft, ""},
      {"ab", "-3", CQlCommDDE::kLeft, ""},
      {"ab", "99999999999", CQlCommDDE::kLeft, ""},
      {"ab", " 3x", CQlCommDDE::kLeft, "ab "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CQlCommDDE::ValueText(c.data, CQlCommDDE::FieldWidth(c.width), c.justification), c.line)
        << c.data << " " << c.width;
  }
}

TEST_F(DdePortTest, TheBlockHasOneLineForEachItemAndUpdatesRewriteOnlyTheirs) {
  CVxCommPort first, second, lower, blank;
  Setup(first, "T1", {"home", "missing", "clock"});
  Setup(second, "T2", {"home"});
  Setup(lower, "t1", {"home"});
  // Width 0 keeps the line count: three items still give three newlines, with nothing between
  // them.
  Setup(blank, "T1", {"home", "away", "clock"}, "0");
  for (CVxCommPort* port : {&first, &second, &lower, &blank}) ASSERT_EQ(port->Open(), 1);
  EXPECT_EQ(first.GetPortStatus(), "Server:Scorer Topic:T1");
  // An item the server gives nothing for keeps a blank line.
  EXPECT_EQ(first.GetDde().CopyBlock(), "\x02" "12   \n     \n10:00\n\x03");
  EXPECT_EQ(blank.GetDde().CopyBlock(), "\x02\n\n\n\x03");

  // The item had no value at open, yet its link was started, so a later update fills its line.
  EXPECT_EQ(m_server.Advise("T1", "missing", "3"), CQlCommDDE::DDE_FACK);
  EXPECT_EQ(m_server.Advise("T1", "clock", "9:59"), CQlCommDDE::DDE_FACK);
  // The literals are split after \x02 because a hex escape takes in every hex digit that follows,
  // so "\x0212" would not be 0x02 and then "12".
  EXPECT_EQ(first.GetDde().CopyBlock(), "\x02" "12   \n3    \n9:59 \n\x03");
  EXPECT_EQ(second.GetDde().CopyBlock(), "\x02" "99   \n\x03");
  EXPECT_EQ(lower.GetDde().CopyBlock(), "\x02" "55   \n\x03");
  // An item no port of the topic watches changes nothing, and is counted.
  EXPECT_EQ(m_server.Advise("T2", "away", "1"), 0u);
  EXPECT_EQ(second.GetDde().CopyBlock(), "\x02" "99   \n\x03");
  // The count is kept by the port whose topic matched, though the item did not.
  EXPECT_EQ(second.GetDropCounts().m_nUnmatchedDdeUpdates, 1u);
}

// A protocol port that keeps the bytes its execute thread is given.
class ExecutePort : public CVxCommPortEx {
 public:
  // Bytes arrive one at a time on the execute thread while the test thread reads them, so both
  // sides take the mutex.
  int ProcessData(char byte) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bytes.push_back(byte);
    return 1;
  }
  std::string Bytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
  }

 private:
  std::mutex m_mutex;
  std::string m_bytes;
};

TEST_F(DdePortTest, TheWholeBlockGoesToTheReceiverEveryTwoSeconds) {
  // Declared before the ports so that it is destroyed after them and outlives the port that holds
  // its address.
  testing_port::RecordingCallback callback;
  CVxCommPort called, polled;
  ExecutePort executed;
  Setup(called, "T1", {"home"});
  Setup(polled, "T2", {"home"});
  Setup(executed, "t1", {"home"});
  called.SetCallback(&callback);
  const auto start = std::chrono::steady_clock::now();
  for (CVxCommPort* port : {&called, &polled, static_cast<CVxCommPort*>(&executed)}) ASSERT_EQ(port->Open(), 1);
  EXPECT_EQ(called.Write("ignored", 7), 1);  // accepted, and nothing is sent

  const Texts blocks = callback.WaitFor(2, 6s);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], "\x02" "12   \n\x03");
  const auto times = callback.Times();
  // The first block also comes one interval after the open, not at once. The bound is 1900 ms
  // rather than 2000 to leave room for timer slack.
  EXPECT_GE(times[0] - start, 1900ms);
  EXPECT_GE(times[1] - times[0], 1900ms);
  char polledBlock[8] = {};
  // Eight bytes are one whole block: 0x02, five for the value, a newline and 0x03.
  EXPECT_EQ(polled.ReadBufTimed(polledBlock, 8, 100), 8);
  EXPECT_EQ(std::string(polledBlock, 8), "\x02" "99   \n\x03");
  // Sixteen bytes are two blocks, so the execute thread has to be fed more than once.
  EXPECT_TRUE(WaitUntil([&] { return executed.Bytes().size() >= 16; }));
  EXPECT_EQ(executed.Bytes().substr(0, 8), "\x02" "55   \n\x03");
}

// Both ports watch T1 with separate conversations, so the close may stop only the link for home.
TEST_F(DdePortTest, ClosingOnePortLeavesTheOthersLinked) {
  CVxCommPort first, second;
  Setup(first, "T1", {"home"});
  Setup(second, "T1", {"away"});
  ASSERT_EQ(first.Open(), 1);
  ASSERT_EQ(second.Open(), 1);
  first.Close();
  EXPECT_EQ(m_server.m_stopped, Texts{"home"});
  EXPECT_EQ(m_server.Advise("T1", "away", "8"), CQlCommDDE::DDE_FACK);
  EXPECT_EQ(second.GetDde().CopyBlock(), "\x02" "8    \n\x03");
}

TEST_F(DdePortTest, ADisconnectIsShownAndTheValuesStay) {
  auto recorder = std::make_shared<platform::PromptRecorder>();
  // The prompt is shared by the whole process, so the previous one is kept and put back at the
  // end.
  const auto previous = platform::InstallPrompt(recorder);
  CVxCommPort port;
  Setup(port, "T1", {"home"});
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(CQlCommDDE::DdeCallback(CQlCommDDE::XTYP_DISCONNECT, "T1", "", nullptr), 0u);
  EXPECT_EQ(recorder->Texts(), Texts{"The server has disconnected"});
  // A disconnect from the server does not close the port; it stays open with its last values.
  EXPECT_EQ(port.IsOpen(), 1);
  EXPECT_EQ(port.GetDde().CopyBlock(), "\x02" "12   \n\x03");
  platform::InstallPrompt(previous);
}

TEST_F(DdePortTest, ConnectsThatFailFailTheOpen) {
  CVxCommPort unknown, refused;
  Setup(unknown, "T9", {"home"});
  EXPECT_EQ(unknown.Open(), 0);
  EXPECT_EQ(unknown.GetPortStatus(), "Error: Failed to connect to Server:Scorer Topic:T9");
  // An advise link refused after the conversation opened: the open releases it.
  m_server.m_sRefused = "away";
  Setup(refused, "T1", {"home", "away"});
  EXPECT_EQ(refused.Open(), 0);
  // The handle is 1 because the T9 connect failed before a number was given out. The link for home
  // had already started when away was refused, so the open conversation has to be let go.
  EXPECT_EQ(m_server.m_disconnected, std::vector<uint32_t>{1});
  // Without a client that knows servers, every connect fails.
  SetDdeClient(nullptr);
  CVxCommPort port;
  Setup(port, "T1", {"home"});
  EXPECT_EQ(port.Open(), 0);
  EXPECT_EQ(port.GetPortStatus(), "Error: Failed to connect to Server:Scorer Topic:T1");
}

// One thread rewrites lines while another copies the block, and no copy may show a line half
// written or a changed size.
TEST_F(DdePortTest, CopiesDuringUpdatesAreAlwaysWhole) {
  Texts items;
  for (int i = 0; i < 20; ++i) items.push_back("item" + std::to_string(i));
  // With no scripted values all twenty lines start blank, so the block has its full size before
  // the first update.
  m_server.m_topics["T1"].clear();
  CVxCommPort port;
  Setup(port, "T1", items, "6");
  port.SetEnableRx(0);
  ASSERT_EQ(port.Open(), 1);
  std::atomic<bool> done{false};
  std::thread updater([&] {
    for (int n = 0; n < 10000; ++n) m_server.Advise("T1", items[static_cast<size_t>(n % 20)], std::to_string(n));
    done = true;
  });
  int copies = 0;
  while (!done) {
    const std::string block = port.GetDde().CopyBlock();
    // Two frame bytes plus 20 lines of 6 characters and a newline make 142, whatever the values
    // are.
    ASSERT_EQ(block.size(), 2u + 20u * 7u);
    ASSERT_EQ(block.front(), '\x02');
    ASSERT_EQ(block.back(), '\x03');
    ASSERT_EQ(std::count(block.begin(), block.end(), '\n'), 20);
    ++copies;
  }
  updater.join();
  EXPECT_GT(copies, 0);
  // The last update is n = 9999, and 9999 % 20 is 19, so it lands in the last line, which starts
  // at 1 + 19 * 7 = 134.
  EXPECT_EQ(port.GetDde().CopyBlock().substr(1 + 19 * 7, 7), "9999  \n");
}

}  // namespace
