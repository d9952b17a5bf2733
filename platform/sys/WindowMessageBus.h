// Registered messages between the programs of one user on this machine, in
// place of messages posted to every top-level window. Each member binds a
// Unix datagram socket in the user's message folder; a broadcast sends the
// message's name with wParam and lParam to every socket there, the sender's
// own included. A member's reader thread takes only datagrams of the same
// user (the kernel's sender credentials), well formed and naming a message
// this process has registered, and posts them in the order received.
//
// The folder is "tavrix-messages" in $XDG_RUNTIME_DIR, else
// "/tmp/tavrix-messages-<user id>"; it is made with mode 0700 and refused when
// another user owns it, it is no folder, or others may enter it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/sys/SignalFd.h"

namespace platform {

// The user's message folder, made when missing; empty when refused.
std::filesystem::path PrepareWindowMessageFolder();

// Sends the registered message to every member; false when the number has no
// name or the folder is refused. A member whose queue stays full for a short
// while misses the message; a socket nobody reads any more is removed.
bool BroadcastWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

struct SWindowMessage {
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
  bool operator==(const SWindowMessage&) const = default;
};

class CWindowMessageBus {
 public:
  using Delivery = std::function<bool(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  // Messages received go to `deliver` (the main window unless told otherwise).
  explicit CWindowMessageBus(Delivery deliver = {});
  ~CWindowMessageBus();
  CWindowMessageBus(const CWindowMessageBus&) = delete;
  CWindowMessageBus& operator=(const CWindowMessageBus&) = delete;

  // Binds this member's socket and starts its reader; false when the folder
  // is refused or the socket cannot be made. True when joined already.
  bool Join();
  // Stops the reader and removes the socket.
  void Leave();
  bool IsJoined() const { return m_fd >= 0; }
  // This member's socket; empty while not joined.
  const std::filesystem::path& GetSocketPath() const { return m_socketPath; }

  // The datagram of a message name with its parameters.
  static std::string EncodeDatagram(const std::string& name, uintptr_t wParam, intptr_t lParam);
  // The message a received datagram carries, or nothing: a sender without
  // credentials or of another user, a malformed datagram, an unknown name.
  static std::optional<SWindowMessage> DecodeDatagram(const std::string& datagram,
                                                      std::optional<uint32_t> senderUid);

 private:
  void Read();

  Delivery m_deliver;
  int m_fd = -1;
  std::filesystem::path m_socketPath;
  SignalFd m_stop;
  std::thread m_reader;
};

}  // namespace platform
