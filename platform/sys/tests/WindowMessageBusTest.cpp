/*
 * Tests window messages broadcast between processes as Unix datagrams. Members own a socket in a
 * private folder, and a broadcast goes to the sockets found there; datagrams carry the message
 * name, which the receiver turns back into its number. The tests join recording members, send
 * through BroadcastWindowMessage or by raw socket, and compare the complete list received. To
 * prove that something was dropped, they send a valid marker after it and expect the marker alone.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/testing/MessageBusFixture.h"

namespace platform {
namespace {

// Registered here because the receiver drops names that its own process has not registered.
const uint32_t kOrder = CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_TEST_ORDER");
const uint32_t kMarker = CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_TEST_MARKER");

// The socket of the one member of the folder.
std::filesystem::path OnlySocket(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> sockets;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) sockets.push_back(entry.path());
  EXPECT_EQ(sockets.size(), 1u);
  // The check above does not end the function, so an empty folder still has to be handled.
  return sockets.empty() ? std::filesystem::path() : sockets.front();
}

// A datagram socket connected to the member's socket.
int ConnectTo(const std::filesystem::path& path) {
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and the copy stops one byte short, so the path keeps its closing
  // null.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  return fd;
}

void SendRaw(int fd, const std::string& datagram) {
  // A datagram is sent whole or not at all, and an empty string goes out as a datagram of length
  // 0.
  EXPECT_EQ(send(fd, datagram.data(), datagram.size(), 0), static_cast<ssize_t>(datagram.size()));
}

TEST(WindowMessageRegistryTest, NamesAreNumberedOnceWithoutCaseAndFoundBothWays) {
  const uint32_t number = CWindowMessageRegistry::RegisterWindowMessage("Registry_Test_Name");
  EXPECT_GE(number, kFirstRegisteredMessage);
  EXPECT_EQ(CWindowMessageRegistry::RegisterWindowMessage("REGISTRY_TEST_NAME"), number);
  EXPECT_EQ(CWindowMessageRegistry::FindWindowMessage("registry_test_name"), number);
  // The spelling of the first registration is the one kept; the later upper-case one only finds
  // its number.
  EXPECT_EQ(CWindowMessageRegistry::GetWindowMessageName(number), "Registry_Test_Name");
  EXPECT_EQ(CWindowMessageRegistry::FindWindowMessage("Registry_Test_Never"), 0u);
  EXPECT_EQ(CWindowMessageRegistry::GetWindowMessageName(0x87D0), "");
}

TEST(WindowMessageBusTest, EveryMemberGetsEachBroadcastInOrderTheSenderIncluded) {
  ScopedMessageFolder runtime;
  CRecordingBusMember first, other;
  ASSERT_TRUE(first.Join());
  ASSERT_TRUE(other.Join());
  std::vector<SWindowMessage> sent;
  for (uintptr_t i = 0; i < 40; ++i) {  // more than a socket queues at once
    // The second parameter runs from -1 to -40, which shows that the sign survives the transport.
    sent.push_back({kOrder, i, -static_cast<intptr_t>(i) - 1});
    ASSERT_TRUE(BroadcastWindowMessage(kOrder, i, -static_cast<intptr_t>(i) - 1));
  }
  EXPECT_EQ(first.Await(40), sent);
  // Both lists must match in content and order, although the sender is in the same process as the
  // members.
  EXPECT_EQ(other.Await(40), sent);
  struct stat info {};
  ASSERT_EQ(stat(runtime.MessageFolder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  other.Leave();  // its socket goes with it
  EXPECT_TRUE(BroadcastWindowMessage(kMarker, 1, 2));
  // Entry 41 follows the 40 orders from above.
  EXPECT_EQ(first.Await(41).back(), (SWindowMessage{kMarker, 1, 2}));
  // Counts the folder's entries: only the socket of the member that is still joined remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runtime.MessageFolder()), {}), 1);
}

TEST(WindowMessageBusTest, MalformedDatagramsAndUnknownNamesAreDropped) {
  ScopedMessageFolder runtime;
  CRecordingBusMember received;
  ASSERT_TRUE(received.Join());
  const int fd = ConnectTo(OnlySocket(runtime.MessageFolder()));
  const std::string good = CWindowMessageBus::EncodeDatagram("TAVRIX_TEST_ORDER", 7, 5);
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  // In turn: empty, four bytes alone, cut off after 20 bytes, a changed first byte, an
  // unregistered name, a name of 300 characters, and a registered name with a null byte behind it.
  // The count 18 takes in that null after the 17 letters, so it must not pass as the plain name.
  for (const std::string& bad :
       {std::string(), std::string("TVWM"), good.substr(0, 20), wrongMagic,
        CWindowMessageBus::EncodeDatagram("TAVRIX_NEVER_REGISTERED", 1, 1),
        CWindowMessageBus::EncodeDatagram(std::string(300, 'A'), 1, 1),
        CWindowMessageBus::EncodeDatagram(std::string("TAVRIX_TEST_ORDER\0", 18), 1, 1)})
    SendRaw(fd, bad);
  // Sent last on the same socket, so it arrives behind the bad datagrams; once it is there, they
  // have been dealt with. Its lower case also shows that names are matched without case.
  SendRaw(fd, CWindowMessageBus::EncodeDatagram("tavrix_test_marker", 3, 4));
  close(fd);
  EXPECT_EQ(received.Await(1), (std::vector<SWindowMessage>{{kMarker, 3, 4}}));
}

TEST(WindowMessageBusTest, OnlyTheSameUsersDatagramsAreTaken) {
  const std::string datagram = CWindowMessageBus::EncodeDatagram("TAVRIX_TEST_ORDER", 16, 5);
  EXPECT_EQ(CWindowMessageBus::DecodeDatagram(datagram, geteuid()), (SWindowMessage{kOrder, 16, 5}));
  EXPECT_FALSE(CWindowMessageBus::DecodeDatagram(datagram, geteuid() + 1));
  // A sender whose user is not known is refused like a foreign one.
  EXPECT_FALSE(CWindowMessageBus::DecodeDatagram(datagram, std::nullopt));
  // The decoding checks above run for every user; only the delivery from a real second user
  // depends on root.
  if (geteuid() != 0) GTEST_SKIP() << "sending as another user needs root";

  // A child that reached the socket, then became another user, sends.
  ScopedMessageFolder runtime;
  CRecordingBusMember received;
  ASSERT_TRUE(received.Join());
  const std::filesystem::path socketPath = OnlySocket(runtime.MessageFolder());
  const pid_t child = fork();
  if (child == 0) {
    // Connects while still root, as the folder's mode 0700 would keep the other user out.
    const int fd = ConnectTo(socketPath);
    // The group goes first, because after setuid the process may no longer change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // _exit leaves without running the exit handlers copied from the test process. The codes 2 and
    // 3 tell a failed change of user from a failed send.
    _exit(send(fd, datagram.data(), datagram.size(), 0) == static_cast<ssize_t>(datagram.size()) ? 0 : 3);
  }
  int status = -1;
  // Waiting for the child puts its datagram ahead of the marker, so a list with the marker alone
  // proves the refusal.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);  // the datagram was sent
  ASSERT_TRUE(BroadcastWindowMessage(kMarker, 0, 0));
  EXPECT_EQ(received.Await(1), (std::vector<SWindowMessage>{{kMarker, 0, 0}}));
}

TEST(WindowMessageBusTest, AFolderOthersMayEnterOrOfAnotherUserIsRefused) {
  ScopedMessageFolder runtime;
  const std::filesystem::path folder = runtime.MessageFolder();
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // Set by chmod because the umask cuts the mode given to mkdir. 0711 lets others pass through the
  // folder without listing it, and even that is too much.
  ASSERT_EQ(chmod(folder.c_str(), 0711), 0);
  CWindowMessageBus member;
  EXPECT_FALSE(member.Join());
  EXPECT_FALSE(BroadcastWindowMessage(kMarker, 0, 0));
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  // The same folder is accepted as soon as its mode is 0700, so nothing else caused the refusal.
  EXPECT_EQ(PrepareWindowMessageFolder(), folder);
  if (geteuid() == 0) {
    // The mode stays 0700, which leaves the foreign owner as the only reason to refuse.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(PrepareWindowMessageFolder().empty());
  }
  std::filesystem::remove(folder);
  // The link leads to an existing folder; it must be refused for being a link in the folder's
  // place.
  std::filesystem::create_directory_symlink(runtime.MessageFolder().parent_path(), folder);
  EXPECT_TRUE(PrepareWindowMessageFolder().empty());
}

TEST(WindowMessageBusTest, ASocketNobodyReadsIsRemovedByTheNextBroadcast) {
  ScopedMessageFolder runtime;
  ASSERT_FALSE(PrepareWindowMessageFolder().empty());
  const std::filesystem::path stale = runtime.MessageFolder() / "1-1.sock";
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, stale.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // Closing a bound socket leaves its file behind, just as a process that died would.
  close(fd);
  // The stale socket does not make the broadcast fail.
  EXPECT_TRUE(BroadcastWindowMessage(kMarker, 0, 0));
  EXPECT_FALSE(std::filesystem::exists(stale));
  // Datagrams carry a name, so a number without one cannot be sent.
  EXPECT_FALSE(BroadcastWindowMessage(0x87D0, 0, 0));  // no registered name
}

}  // namespace
}  // namespace platform
