/*
 * Serves a folder over FTP with one accepting thread and one thread for each control connection.
 * AcceptLoop lists the socket and starts Serve, which reads command lines, records them and
 * answers by verb until QUIT or the end of the connection. The session's own state stays on its
 * thread's stack, while the command log, the extra listing lines and the socket list are shared
 * under m_mutex. LIST, RETR and STOR connect to the address of the latest PORT or EPRT, so a
 * client has to send one of these first.
 */
#include "platform/net/testing/FtpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace ftp_testing {

namespace {

// One send may take only part of the bytes, so the loop goes on from where it stopped.
// MSG_NOSIGNAL turns a closed peer into a false result instead of a SIGPIPE that would end the
// test process.
bool SendAll(int socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t part = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (part <= 0) return false;
    sent += static_cast<size_t>(part);
  }
  return true;
}

bool Reply(int socket, const std::string& line) { return SendAll(socket, line + "\r\n"); }

// One command line without its CR LF; false when the connection ended.
bool ReadLine(int socket, std::string& buffer, std::string& line) {
  // What follows the line stays in the buffer for the next call, as one recv can bring several
  // commands or half of one: "PWD\r\nQU" yields "PWD" and keeps "QU".
  for (;;) {
    const size_t end = buffer.find("\r\n");
    if (end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 2);
      return true;
    }
    char chunk[512];
    const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(got));
  }
}

// The address "h1,h2,h3,h4,p1,p2" of PORT, or "|1|ip|port|" of EPRT.
bool ParseDataAddress(const std::string& verb, const std::string& argument, sockaddr_in& address) {
  address = {};
  address.sin_family = AF_INET;
  unsigned parts[6] = {};
  if (verb == "PORT") {
    if (std::sscanf(argument.c_str(), "%u,%u,%u,%u,%u,%u", &parts[0], &parts[1], &parts[2], &parts[3], &parts[4],
                    &parts[5]) != 6)
      return false;
    address.sin_addr.s_addr = htonl((parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3]);
    // The port comes as two bytes, high one first: "127,0,0,1,4,1" means 4 * 256 + 1 = 1025.
    address.sin_port = htons(static_cast<uint16_t>((parts[4] << 8) | parts[5]));
    return true;
  }
  std::vector<std::string> fields;
  std::stringstream pieces(argument.size() > 1 ? argument.substr(1) : "");
  for (std::string field; std::getline(pieces, field, argument[0]);) fields.push_back(field);
  if (fields.size() < 3 || fields[0] != "1" || inet_pton(AF_INET, fields[1].c_str(), &address.sin_addr) != 1)
    return false;
  address.sin_port = htons(static_cast<uint16_t>(std::stoi(fields[2])));
  return true;
}

// Only the kind, the size and the name come from the entry; the other columns are constant, so a
// listing does not depend on file times or owners.
std::string ListingLine(const fs::directory_entry& entry) {
  std::error_code error;
  const bool folder = entry.is_directory(error);
  const uintmax_t size = folder ? 0 : entry.file_size(error);
  return std::string(folder ? "drwxr-xr-x" : "-rw-r--r--") + "    1 owner    group " + std::to_string(size) +
         " Jan 01 12:00 " + entry.path().filename().string();
}

}  // namespace

// What one control connection remembers between commands. It is a local of Serve and so needs no
// lock; m_current is a path from the server's root that begins with "/".
struct CFtpTestServer::SSession {
  std::string m_current = "/";
  sockaddr_in m_data{};
  bool m_hasData = false;
  bool m_loggedIn = false;
  std::string m_user;
};

CFtpTestServer::CFtpTestServer(fs::path root, std::string user, std::string password)
    : m_root(std::move(root)), m_user(std::move(user)), m_password(std::move(password)) {
  m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0, so the system picks a free one, and getsockname then reads back which.
  // Servers in parallel tests therefore do not compete for a fixed port.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(m_listener, 8);
  ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
  m_port = ntohs(address.sin_port);
  // Started last, because AcceptLoop uses the listener at once and the mutex and vectors soon
  // after.
  m_acceptor = std::thread([this] { AcceptLoop(); });
}

CFtpTestServer::~CFtpTestServer() {
  // The acceptor ends first, so that m_sessions no longer grows while it is joined.
  m_stopping = true;
  m_acceptor.join();
  {
    std::lock_guard lock(m_mutex);
    // The shutdown wakes a session blocked in recv on its control connection. The lock must be
    // released before the joins, because Serve takes it once more on its way out.
    for (const int control : m_controls) ::shutdown(control, SHUT_RDWR);
  }
  for (std::thread& session : m_sessions) session.join();
  ::close(m_listener);
}

std::string CFtpTestServer::Address() const { return "ftp://127.0.0.1:" + std::to_string(m_port); }

std::vector<std::string> CFtpTestServer::Commands() const {
  std::lock_guard lock(m_mutex);
  return m_commands;
}

int CFtpTestServer::Count(const std::string& word) const {
  // Works on a copy, so the lock is not held while counting.
  const std::vector<std::string> commands = Commands();
  return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const std::string& command) {
    // "LIST" matches "LIST" and "LIST -a" but not "LISTING". Case matters, since lines are
    // recorded as the client sent them.
    return command == word || command.rfind(word + " ", 0) == 0;
  }));
}

void CFtpTestServer::AddListingLine(const std::string& folder, const std::string& line) {
  std::lock_guard lock(m_mutex);
  // The folder must be spelled as a session's current path, "/" or "/a/b" without a slash at the
  // end, or LIST will not find the line.
  m_extraLines[folder].push_back(line);
}

void CFtpTestServer::Record(const std::string& command) {
  std::lock_guard lock(m_mutex);
  m_commands.push_back(command);
}

void CFtpTestServer::AcceptLoop() {
  while (!m_stopping) {
    pollfd waiting{m_listener, POLLIN, 0};
    // The 20 ms limit lets the loop notice m_stopping even when no client comes.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int control = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (control < 0) continue;
    std::lock_guard lock(m_mutex);
    // Listed before the thread starts, so that the session finds its socket to remove when it
    // ends.
    m_controls.push_back(control);
    m_sessions.emplace_back([this, control] { Serve(control); });
  }
}

void CFtpTestServer::Serve(int control) {
  SSession session;
  std::string buffer, line;
  // The path of an argument from the session's folder; "" for one that
  // climbs out of the root.
  const auto resolve = [&](const std::string& argument) -> std::string {
    // From "/a", the argument "b//./c" gives "/a/b/c", while "/b" ignores the current folder. A
    // ".." part gives "" wherever it stands, even in "b/../c".
    const std::string joined = !argument.empty() && argument[0] == '/' ? argument : session.m_current + "/" + argument;
    std::string path;
    std::stringstream parts(joined);
    for (std::string part; std::getline(parts, part, '/');) {
      if (part == "..") return {};
      if (!part.empty() && part != ".") path += "/" + part;
    }
    return path.empty() ? "/" : path;
  };
  // The leading "/" is cut off because joining an absolute path would replace m_root. The path
  // must not be empty, as substr(1) would throw, so the commands test resolve's result first.
  const auto local = [&](const std::string& path) { return m_root / path.substr(1); };
  const auto openData = [&]() -> int {
    const int data = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!session.m_hasData || ::connect(data, reinterpret_cast<sockaddr*>(&session.m_data), sizeof session.m_data) != 0) {
      ::close(data);
      return -1;
    }
    return data;
  };

  Reply(control, "220 test server ready");
  while (ReadLine(control, buffer, line)) {
    const size_t blank = line.find(' ');
    std::string verb = line.substr(0, blank);
    std::transform(verb.begin(), verb.end(), verb.begin(), ::toupper);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    // Recorded before it is handled, so refused and unknown commands are counted too.
    Record(verb == "PASS" ? "PASS ***" : line);
    if (verb == "USER") {
      session.m_user = argument;
      Reply(control, "331 password please");
    } else if (verb == "PASS") {
      // The name is judged only here, together with the password; a wrong name still gets 331 from
      // USER.
      session.m_loggedIn = session.m_user == m_user && argument == m_password;
      Reply(control, session.m_loggedIn ? "230 logged in" : "530 login incorrect");
    } else if (verb == "QUIT") {
      Reply(control, "221 bye");
      break;
    } else if (!session.m_loggedIn) {
      // Placed before the remaining commands, so that each of them needs a login, while USER, PASS
      // and QUIT do not.
      Reply(control, "530 please log in");
    } else if (verb == "PWD") {
      Reply(control, "257 \"" + session.m_current + "\"");
    } else if (verb == "CWD") {
      const std::string path = resolve(argument);
      std::error_code error;
      const bool found = !path.empty() && fs::is_directory(local(path), error);
      if (found) session.m_current = path;
      Reply(control, found ? "250 folder changed" : "550 no such folder");
    } else if (verb == "TYPE") {
      Reply(control, "200 type set");
    } else if (verb == "PORT" || verb == "EPRT") {
      session.m_hasData = ParseDataAddress(verb, argument, session.m_data);
      Reply(control, session.m_hasData ? "200 data address taken" : "501 bad address");
    } else if (verb == "MKD") {
      const std::string path = resolve(argument);
      std::error_code error;
      // create_directory also answers false when the folder already exists or its parent is
      // missing, so both get 550.
      const bool made = !path.empty() && fs::create_directory(local(path), error);
      Reply(control, made ? "257 \"" + path + "\" made" : "550 not made");
    } else if (verb == "SIZE") {
      const std::string path = resolve(argument);
      std::error_code error;
      const bool file = !path.empty() && fs::is_regular_file(local(path), error);
      Reply(control, file ? "213 " + std::to_string(fs::file_size(local(path), error)) : "550 no such file");
    } else if (verb == "LIST") {
      std::string listing;
      std::error_code error;
      // Lists the current folder whatever the argument says.
      for (const fs::directory_entry& entry : fs::directory_iterator(local(session.m_current), error))
        listing += ListingLine(entry) + "\r\n";
      {
        // The lock covers only the copying of the extra lines, so a slow client does not hold up
        // other sessions during the send.
        std::lock_guard lock(m_mutex);
        for (const std::string& extra : m_extraLines[session.m_current]) listing += extra + "\r\n";
      }
      Reply(control, "150 listing");
      const int data = openData();
      const bool sent = data >= 0 && SendAll(data, listing);
      if (data >= 0) ::close(data);
      Reply(control, sent ? "226 done" : "425 no data connection");
    } else if (verb == "RETR") {
      const std::string path = resolve(argument);
      std::error_code error;
      if (path.empty() || !fs::is_regular_file(local(path), error)) {
        Reply(control, "550 no such file");
        continue;
      }
      std::ifstream file(local(path), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      Reply(control, "150 sending");
      const int data = openData();
      const bool sent = data >= 0 && SendAll(data, bytes);
      if (data >= 0) ::close(data);
      Reply(control, sent ? "226 done" : "425 no data connection");
    } else if (verb == "STOR") {
      const std::string path = resolve(argument);
      if (path.empty()) {
        Reply(control, "553 not allowed");
        continue;
      }
      Reply(control, "150 receiving");
      const int data = openData();
      std::string bytes;
      char chunk[4096];
      // In this transfer mode the end of the file is the client closing the data connection, so
      // the loop reads until recv gives 0. With no data connection it does not run.
      for (ssize_t got; data >= 0 && (got = ::recv(data, chunk, sizeof chunk, 0)) > 0;) bytes.append(chunk, got);
      if (data >= 0) ::close(data);
      std::ofstream(local(path), std::ios::binary) << bytes;
      Reply(control, data >= 0 ? "226 stored" : "425 no data connection");
    } else {
      Reply(control, "502 not implemented");
    }
  }
  ::close(control);
  std::lock_guard lock(m_mutex);
  m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

}  // namespace ftp_testing
