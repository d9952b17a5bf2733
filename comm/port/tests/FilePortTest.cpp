/*
 * Drives file ports against real files in temporary folders: blocks written to the output, an
 * input delivered on a change or at an interval, and sides that are missing, too large or refused.
 * A test prepares its port through the fixture, opens it and then polls, because reads and writes
 * happen apart from the test's own thread. Delivered blocks are gathered by a callback that has to
 * be set before Open. Failures are seen in the status text, the drop counts and a log in the
 * port's own sub-folder of the temporary folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "comm/port/CommPortEx.h"
#include "comm/port/tests/RecordingCallback.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WaitUntil;
using testing_support::WriteFile;

using Blocks = testing_port::RecordingCallback;

using Texts = std::vector<std::string>;

// The temporary folder of the ports, and a folder for their files.
class FilePortTest : public ::testing::Test {
 protected:
  // The name "Scores" becomes the sub-folder that the tests pass to Mirror, so the two must change
  // together. With an interval of 0 the input is delivered when it changes; with 2 it is read
  // again every two seconds even if it does not.
  void Setup(CVxCommPort& port, const std::string& in, const std::string& out, uint32_t interval = 0) {
    port.SetName("Scores");
    port.SetupFile((m_files / in).string(), interval, (m_files / out).string());
  }
  fs::path Mirror(const std::string& sub) const { return m_temp.Path() / "qel~tmp" / sub; }

  // Both folders belong to the fixture while the ports are locals of the test bodies, so a port is
  // destroyed before the folders it uses.
  testing_support::ScopedFolderVariable m_temp{"XDG_RUNTIME_DIR"};
  testing_support::TempFolder m_files;
};

TEST_F(FilePortTest, EachBlockReplacesTheOutputWholeAndAtOnce) {
  CVxCommPort port;
  Setup(port, "in.txt", "out.txt");
  // Replaces the default delay of 120, so the test need not wait that out for its blocks.
  port.SetWriteFileDelayTime(0);
  ASSERT_EQ(port.Open(), 1);  // the input is missing; the output opens
  EXPECT_EQ(port.GetPortStatus(), "In " + (m_files / "in.txt").string() + ", Out " + (m_files / "out.txt").string());

  std::atomic<bool> done{false};
  std::set<std::string> seen;
  // Samples the file while blocks are being replaced. The set belongs to this thread alone until
  // join, so it needs no lock.
  std::thread reader([&] {
    while (!done) {
      if (fs::exists(m_files / "out.txt")) seen.insert(ReadFile(m_files / "out.txt"));
    }
  });
  // The lengths alternate on purpose: "z" written in place over "xy" would leave "zy", and
  // appending would give "xyz". Either would fail the check below.
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(port.Write("xy", 2), 1);
    ASSERT_EQ(port.Write("z", 1), 1);
  }
  ASSERT_EQ(port.Write("done", 4), 1);
  // This is the last block queued, so once it is in the file the reader has had the whole run to
  // look at.
  EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_files / "out.txt") == "done"; }));
  done = true;
  reader.join();
  for (const std::string& content : seen) {
    EXPECT_TRUE(content == "xy" || content == "z" || content == "done" || content.empty()) << content;
  }
  // A shorter block leaves nothing of the longer one before it.
  ASSERT_EQ(port.Write("xy", 2), 1);
  ASSERT_EQ(port.Write("z", 1), 1);
  EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_files / "out.txt") == "z"; }));
  // A late write of the earlier "xy" would have time to land here and be caught by the second
  // read.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(ReadFile(m_files / "out.txt"), "z");
  EXPECT_EQ(port.GetDropCounts().m_nFailedFileWrites, 0u);
  EXPECT_TRUE(fs::exists(Mirror("Scores") / "~fioevent.log"));
}

TEST_F(FilePortTest, AChangedInputIsDeliveredOnceAndWhole) {
  WriteFile(m_files / "in.txt", "start");
  CVxCommPort port;
  Blocks blocks;
  Setup(port, "in.txt", "out.txt");
  port.SetCallback(&blocks);
  ASSERT_EQ(port.Open(), 1);
  ASSERT_TRUE(WaitUntil([&] { return blocks.Count() == 1; }));

  // Written in three pieces by one writer: one read once it is closed.
  {
    // Opened without O_CREAT, so the existing file is emptied and refilled in place. The pauses
    // leave it holding "aa" and then "aabb" for a while, and neither may be delivered.
    const int fd = open((m_files / "in.txt").c_str(), O_WRONLY | O_TRUNC);
    for (const char* piece : {"aa", "bb", "cc"}) {
      ASSERT_EQ(write(fd, piece, 2), 2);
      std::this_thread::sleep_for(10ms);
    }
    close(fd);
  }
  ASSERT_TRUE(WaitUntil([&] { return blocks.Count() == 2; }));
  // Replaced by a rename.
  WriteFile(m_files / "next.tmp", "renamed");
  // The new text is written under another name, so the input changes in a single step and no
  // writer ever closes "in.txt" itself.
  fs::rename(m_files / "next.tmp", m_files / "in.txt");
  ASSERT_TRUE(WaitUntil([&] { return blocks.Count() == 3; }));
  // Another file of the folder.
  WriteFile(m_files / "other.txt", "other");
  // There is no event to poll for when nothing should happen, so a fixed time is given for a wrong
  // fourth block to arrive.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(blocks.Get(), (Texts{"start", "aabbcc", "renamed"}));
}

TEST_F(FilePortTest, AnIntervalReadsTheInputAgainAndAgain) {
  WriteFile(m_files / "in.txt", "tick");
  CVxCommPort port;
  Blocks blocks;
  Setup(port, "in.txt", "out.txt", 2);
  port.SetCallback(&blocks);
  ASSERT_EQ(port.Open(), 1);
  // Three reads two seconds apart need about 4 s, so the limit is set above that.
  ASSERT_TRUE(WaitUntil([&] { return blocks.Count() == 3; }, 6s));
  const auto times = blocks.Times();
  // The bound is 100 ms under the two seconds, to allow for timing jitter. The file is never
  // touched, so equal content must not hold back a delivery.
  EXPECT_GE(times[1] - times[0], 1900ms);
  EXPECT_GE(times[2] - times[1], 1900ms);
  EXPECT_EQ(blocks.Get(), (Texts{"tick", "tick", "tick"}));
}

TEST_F(FilePortTest, AMissingInputIsReportedOnceAndReadWhenItAppears) {
  CVxCommPort port;
  Blocks blocks;
  Setup(port, "in.txt", "out.txt");
  port.SetCallback(&blocks);
  // One working side is enough for Open to return 1; the missing input shows up later in the
  // status.
  ASSERT_EQ(port.Open(), 1);
  ASSERT_TRUE(WaitUntil([&] { return port.GetPortStatus() == "Error reading file."; }));
  WriteFile(m_files / "in.txt", "here");
  ASSERT_TRUE(WaitUntil([&] { return blocks.Count() == 1; }));
  EXPECT_EQ(blocks.Get(), Texts{"here"});
  // The four attempts named in the log make up one failed read, so the count is 1 and not 4.
  EXPECT_EQ(port.GetDropCounts().m_nFailedFileReads, 1u);
  EXPECT_NE(ReadFile(Mirror("Scores") / "~fioevent.log").find("HandleReadFile() Open failed code=2, attempts=4"),
            std::string::npos);
}

TEST_F(FilePortTest, AnInputAboveTheLargestFileFailsAsAFailedRead) {
  // One byte over the limit, the smallest size that must be refused. No block may arrive, not even
  // a cut one.
  WriteFile(m_files / "in.txt", std::string(CVxCommFileIO::kMaxFileBytes + 1, 'b'));
  CVxCommPort port;
  Blocks blocks;
  Setup(port, "in.txt", "out.txt");
  port.SetCallback(&blocks);
  ASSERT_EQ(port.Open(), 1);
  ASSERT_TRUE(WaitUntil([&] { return port.GetPortStatus() == "Error reading file."; }));
  EXPECT_EQ(blocks.Count(), 0u);
  EXPECT_NE(ReadFile(Mirror("Scores") / "~fioevent.log").find("HandleReadFile() Error reading file code=27"),
            std::string::npos);
}

TEST_F(FilePortTest, SidesThatCannotBeHadFailTheOpen) {
  CVxCommPort both;
  // The output's folder does not exist and neither does the input file, so no side is left and
  // Open returns 0.
  Setup(both, "in.txt", "no/such/out.txt");
  EXPECT_EQ(both.Open(), 0);
  EXPECT_EQ(both.GetPortStatus(), "Error: Failed to open file mode");

  // Without a name, the sub-folder is named after the count of sides.
  CVxCommPort unnamed;
  unnamed.SetupFile((m_files / "out.txt").string(), 0);
  // The count is set after the port was made, so finding "_io1234" shows that the sub-folder's
  // name is formed later than construction.
  CVxCommFileIO::SetConstructedCount(1234);
  ASSERT_EQ(unnamed.Open(), 1);
  EXPECT_TRUE(fs::exists(Mirror("_io1234") / "~fioevent.log"));
  unnamed.Close();

  // A "qel~tmp" that is a link to somewhere else is never used.
  fs::remove_all(m_temp.Path() / "qel~tmp");
  fs::create_directory(m_files / "elsewhere");
  fs::create_directory_symlink(m_files / "elsewhere", m_temp.Path() / "qel~tmp");
  CVxCommPort linked;
  Setup(linked, "out.txt", "out.txt");
  EXPECT_EQ(linked.Open(), 0);
  // A port that followed the link would have left its sub-folder or log here.
  EXPECT_TRUE(fs::is_empty(m_files / "elsewhere"));
}

// A protocol port that records the frames its commands ran on.
class TextPort : public CVxCommPortEx {
 public:
  // Runs while the test thread may be calling Frames, hence the mutex. The frame is turned into
  // text at once, over its full length, because only the copy is kept.
  int ExecuteCommand(const CVxCommCmd&) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.push_back(Rx2String(0, static_cast<int>(m_frame.size())));
    return 1;
  }
  Texts Frames() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
  }

 private:
  std::mutex m_mutex;
  Texts m_frames;
};

TEST_F(FilePortTest, TextModeRunsTheTransactionsThatAcceptWithoutChecks) {
  WriteFile(m_files / "in.txt", "ab\tc\r\nsecond line here\n");
  TextPort port;
  Setup(port, "in.txt", "out.txt");
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.SetTextMode(1);
  port.SetLineLength(10);
  port.SetTabSize(4);
  CVxCommRxTrans trans;
  CVxCommCmd cmd;
  cmd.AddParam("show", -1);
  // The transaction is given a command but no sync, so nothing has to match before the command
  // runs.
  trans.AddCmd(-1, &cmd);
  port.AddTrans(-1, &trans);
  ASSERT_EQ(port.Open(), 1);
  ASSERT_TRUE(WaitUntil([&] { return !port.Frames().empty(); }));
  // With tabs of 4, "ab", a tab and "c" become "ab  c", which is filled with five spaces to the
  // line length of 10. The second line is cut after ten characters to "second lin", so the frame
  // holds 20 characters and no line ends.
  EXPECT_EQ(port.Frames()[0], "ab  c     second lin");
}

}  // namespace
