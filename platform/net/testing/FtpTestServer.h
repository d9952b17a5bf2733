// A small FTP server on 127.0.0.1 for the support exchange tests: one
// folder of the test stands for the server's "/", one login is accepted,
// and every command received is kept. It answers USER, PASS, PWD, CWD, TYPE,
// PORT, EPRT, LIST (the Unix form), RETR, STOR, MKD, SIZE and QUIT; data go
// in active mode only (the server connects back). Each control connection
// runs on its own thread.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ftp_testing {

class CFtpTestServer {
 public:
  CFtpTestServer(std::filesystem::path root, std::string user, std::string password);
  ~CFtpTestServer();
  CFtpTestServer(const CFtpTestServer&) = delete;
  CFtpTestServer& operator=(const CFtpTestServer&) = delete;

  // "ftp://127.0.0.1:<port>".
  std::string Address() const;
  // The commands received so far, in order, a password as "PASS ***".
  std::vector<std::string> Commands() const;
  // How many of the commands begin with the word.
  int Count(const std::string& word) const;
  // A line the listing of that folder ("/a/b") adds to its entries.
  void AddListingLine(const std::string& folder, const std::string& line);

 private:
  struct SSession;
  void AcceptLoop();
  void Serve(int control);
  void Record(const std::string& command);

  std::filesystem::path m_root;
  std::string m_user;
  std::string m_password;
  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::thread m_acceptor;
  mutable std::mutex m_mutex;
  std::vector<std::thread> m_sessions;
  std::vector<int> m_controls;
  std::vector<std::string> m_commands;
  std::map<std::string, std::vector<std::string>> m_extraLines;
};

}  // namespace ftp_testing
