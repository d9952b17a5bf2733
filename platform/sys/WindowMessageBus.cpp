/*
 * Carries registered window messages between processes as Unix datagrams. The sender turns its
 * message number into a name, and the receiver turns the name back into its own number, so the
 * programs need to share just the name. Join binds a socket and starts a thread in Read, which
 * passes what DecodeDatagram accepts to the delivery function; Leave stops that thread before it
 * gives up the socket. Broadcasting needs no membership, as it uses a socket of its own.
 */
#include "platform/sys/WindowMessageBus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"

namespace platform {

namespace {

constexpr char kMagic[4] = {'T', 'V', 'W', 'M'};
// The layout is 4 bytes of magic, 8 of wParam, 8 of lParam, then the name from byte 20 on, without
// a terminator. A valid datagram thus has 21 to 275 bytes.
constexpr size_t kHeaderSize = sizeof(kMagic) + 8 + 8;
constexpr size_t kMaxNameSize = 255;
constexpr const char* kSocketSuffix = ".sock";
// Applies to each send, so several members with full queues can hold up a broadcast for this long
// one after another.
constexpr int kSendTimeoutMs = 200;

// Writes the lowest byte first whatever the machine's byte order: 0x0102 becomes 02 01 and six
// zero bytes.
void PutUint64(std::string& out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t GetUint64(const std::string& in, size_t at) {
  uint64_t value = 0;
  // The step through unsigned char matters where char is signed: a byte of 0x80 or more would
  // otherwise spread ones over the higher bits.
  for (int i = 0; i < 8; ++i)
    value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

std::filesystem::path MessageFolderPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A relative value is ignored like a missing one, since it would name a different folder in each
  // working directory.
  if (runtime && runtime[0] == '/') return std::filesystem::path(runtime) / "tavrix-messages";
  return "/tmp/tavrix-messages-" + std::to_string(geteuid());
}

bool FillAddress(const std::filesystem::path& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // The terminating zero must fit too: with the 108 bytes Linux gives sun_path, a path may have at
  // most 107.
  if (text.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// A new socket number for this process: the process id and a count.
std::string NextSocketName() {
  // Atomic, so buses joining on different threads get different names. Process 4321 gets
  // 4321-1.sock, then 4321-2.sock.
  static std::atomic<uint32_t> count{0};
  return std::to_string(getpid()) + "-" + std::to_string(++count) + kSocketSuffix;
}

}  // namespace

std::filesystem::path PrepareWindowMessageFolder() {
  const std::filesystem::path folder = MessageFolderPath();
  // A folder that exists already is fine here; the checks below decide whether it is used.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  // lstat does not follow a symbolic link, so a link in the folder's place is refused as no
  // directory.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & (S_IXGRP | S_IXOTH)) != 0)
    return {};
  return folder;
}

bool BroadcastWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  const std::string name = CWindowMessageRegistry::GetWindowMessageName(message);
  if (name.empty()) return false;
  const std::filesystem::path folder = PrepareWindowMessageFolder();
  if (folder.empty()) return false;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const timeval timeout{0, kSendTimeoutMs * 1000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
  const std::string datagram = CWindowMessageBus::EncodeDatagram(name, wParam, lParam);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    sockaddr_un address;
    if (entry.path().extension() != kSocketSuffix || !FillAddress(entry.path(), address)) continue;
    // A refused connection means the file is there but no socket is bound to it. Other failures,
    // such as a full queue after the timeout, leave the file in place.
    if (sendto(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address),
               sizeof(address)) < 0 &&
        errno == ECONNREFUSED)
      unlink(entry.path().c_str());  // left by a program that ended without leaving
  }
  close(fd);
  // Tells that the message was sent out, not that a member received it.
  return true;
}

// The delivery function runs on the reader thread, so it must be fit to be called from there.
CWindowMessageBus::CWindowMessageBus(Delivery deliver)
    : m_deliver(deliver ? std::move(deliver) : Delivery(&PostToMainWindow)) {}

CWindowMessageBus::~CWindowMessageBus() { Leave(); }

bool CWindowMessageBus::Join() {
  if (IsJoined()) return true;
  const std::filesystem::path folder = PrepareWindowMessageFolder();
  if (folder.empty()) return false;
  const std::filesystem::path path = folder / NextSocketName();
  sockaddr_un address;
  if (!FillAddress(path, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int on = 1;
  unlink(path.c_str());  // a socket of an ended process that had this id
  // Credentials are switched on before bind gives the socket its address, so no datagram can
  // arrive without them.
  if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof(on)) != 0 ||
      bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return false;
  }
  // Set once everything has succeeded, so a failed Join leaves the bus not joined, and before the
  // thread starts, because Read uses it.
  m_fd = fd;
  m_socketPath = path;
  // Leave left the signal set; without the reset, the reader of a second Join would end at once.
  m_stop.Reset();
  m_reader = std::thread([this] { Read(); });
  return true;
}

// The reader must have ended before the socket is closed, or it could poll a number that has since
// gone to another file. Do not call this from the delivery function: it runs on the reader, and a
// thread cannot join itself.
void CWindowMessageBus::Leave() {
  if (!IsJoined()) return;
  m_stop.Set();
  if (m_reader.joinable()) m_reader.join();
  unlink(m_socketPath.c_str());
  close(m_fd);
  m_fd = -1;
  m_socketPath.clear();
}

std::string CWindowMessageBus::EncodeDatagram(const std::string& name, uintptr_t wParam, intptr_t lParam) {
  std::string datagram(kMagic, sizeof(kMagic));
  PutUint64(datagram, wParam);
  // Widened with its sign, so -1 travels as eight 0xFF bytes and comes back as -1.
  PutUint64(datagram, static_cast<uint64_t>(static_cast<int64_t>(lParam)));
  return datagram + name;
}

std::optional<SWindowMessage> CWindowMessageBus::DecodeDatagram(const std::string& datagram,
                                                                std::optional<uint32_t> senderUid) {
  if (!senderUid || *senderUid != geteuid()) return std::nullopt;
  // A datagram of exactly 20 bytes has an empty name and is refused as well.
  if (datagram.size() <= kHeaderSize || datagram.size() > kHeaderSize + kMaxNameSize ||
      datagram.compare(0, sizeof(kMagic), kMagic, sizeof(kMagic)) != 0)
    return std::nullopt;
  const std::string name = datagram.substr(kHeaderSize);
  if (name.find('\0') != std::string::npos) return std::nullopt;
  const uint32_t message = CWindowMessageRegistry::FindWindowMessage(name);
  // Zero stands for a name this process has not registered.
  if (message == 0) return std::nullopt;
  return SWindowMessage{message, static_cast<uintptr_t>(GetUint64(datagram, sizeof(kMagic))),
                        static_cast<intptr_t>(static_cast<int64_t>(GetUint64(datagram, sizeof(kMagic) + 8)))};
}

void CWindowMessageBus::Read() {
  // One byte more than the longest valid datagram: 276 bytes arrive whole and fail the size check,
  // and anything longer is flagged as truncated and dropped.
  char buffer[kHeaderSize + kMaxNameSize + 1];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
  // The stop signal is polled beside the socket, as poll has no timeout and would not notice Leave
  // otherwise.
  pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_stop.Fd(), POLLIN, 0}};
  while (!m_stop.IsSet()) {
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Looked at before the socket, so datagrams still queued at Leave are not delivered.
    if (waits[1].revents != 0) return;
    if ((waits[0].revents & POLLIN) == 0) continue;
    iovec data{buffer, sizeof(buffer)};
    // Filled in afresh on each pass, because recvmsg overwrites the control length and the flags.
    msghdr header{};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof(control);
    // Does not block if the datagram is gone after all, so the loop gets back to the stop signal.
    const ssize_t received = recvmsg(m_fd, &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (received < 0 || (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) continue;
    std::optional<uint32_t> senderUid;
    for (cmsghdr* part = CMSG_FIRSTHDR(&header); part; part = CMSG_NXTHDR(&header, part)) {
      if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_CREDENTIALS) {
        ucred credentials;
        std::memcpy(&credentials, CMSG_DATA(part), sizeof(credentials));
        senderUid = credentials.uid;
      }
    }
    if (const auto message = DecodeDatagram(std::string(buffer, static_cast<size_t>(received)), senderUid))
      m_deliver(message->message, message->wParam, message->lParam);
  }
}

}  // namespace platform
