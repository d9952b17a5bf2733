// One FTP session over libcurl, as the support exchange uses it: a login,
// a current folder, listings, folders made, files put and got. Transfers are
// binary and in active mode (the server connects back for every transfer).
// An "ftps://" address takes TLS from the first byte, with the server's
// certificate and host name always verified; "ftp://" is plain. Names are
// percent-encoded into the addresses libcurl is given, so no name changes
// which folder or command a request names. The password goes to libcurl
// alone: it is never part of an address or of an error text.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/FtpListing.h"

namespace platform {

class CFtpConnection {
 public:
  CFtpConnection(std::string user, std::string password);
  ~CFtpConnection();
  CFtpConnection(const CFtpConnection&) = delete;
  CFtpConnection& operator=(const CFtpConnection&) = delete;

  // True for an "ftp://" or "ftps://" address with a host (and a port, when
  // it names one, from 1 to 65535).
  static bool IsFtpAddress(const std::string& address);

  // Connects to the address's host and port and logs in; the current folder
  // is then "/".
  bool Open(const std::string& address);
  // An absolute path ("/a/b") or one below the current folder; false, the
  // current folder unchanged, when the server has no such folder.
  bool SetCurrentDirectory(const std::string& path);
  const std::string& GetCurrentDirectory() const { return m_sCurrent; }
  // The current folder's folders and plain files, read afresh.
  bool List(std::vector<SFtpEntry>& entries);
  // A folder of that plain name in the current folder.
  bool CreateDirectory(const std::string& name);
  // The local file under a plain name in the current folder.
  bool PutFile(const std::filesystem::path& local, const std::string& name);
  // The current folder's file of that plain name into the local file, which
  // is replaced at once and whole, or left as it was (also when the file is
  // larger than maxBytes).
  bool GetFile(const std::string& name, const std::filesystem::path& local, uint64_t maxBytes = UINT64_MAX);

  // Why the last operation failed; "" after a success.
  const std::string& GetErrorText() const { return m_sError; }
  // libcurl's code of the last operation (0 after a success).
  int GetLastCode() const { return m_nLastCode; }
  // Transfers end within 100 ms once the flag turns true (it outlives the connection).
  void SetAbortFlag(const std::atomic<bool>* abort) { m_pAbort = abort; }

 private:
  struct SCurl;

  // The address of a folder (ending in "/") or of a file in it.
  std::string AddressOf(const std::string& folder, const std::string& name = {}) const;
  std::string Encode(const std::string& text) const;
  // Runs one request on the session's handle (a libcurl easy handle), reset
  // to the common options first and then set by `setup`.
  bool Perform(const std::string& address, const std::function<bool(void* curl)>& setup);
  bool Fail(const std::string& reason);

  std::string m_sUser;
  std::string m_sPassword;
  std::string m_sBase;  // scheme, host and port
  std::string m_sCurrent = "/";
  std::string m_sError;
  int m_nLastCode = 0;
  const std::atomic<bool>* m_pAbort = nullptr;
  SCurl* m_pCurl;
};

}  // namespace platform
