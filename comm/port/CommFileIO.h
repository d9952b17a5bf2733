// One side of a file-mode port: the configured file path or URL, the login
// of its server, the read interval and the direction bits, stored with the
// port's settings; and, while the port is open, the side's channel. An input
// side delivers the whole file whenever it changes (or at each interval); an
// output side writes each block as the file's whole new content. An ftp:// or
// http:// side works on a local mirror in the user's private temporary folder
// and transfers it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/archive/Object.h"
#include "platform/sys/Handle.h"

class CVxCommThreadGate;
namespace platform {
class CFtpConnection;
}

// What a file side uses of its port.
class IVxCommFilePort {
 public:
  virtual ~IVxCommFilePort() = default;
  // The port's receive path, the file path as source.
  virtual int DeliverFileData(const char* bytes, int length, const char* source) = 0;
  virtual void SetFileStatus(const std::string& status) = 0;
};

class CVxCommFileIO : public platform::CObject {
  VX_DECLARE_SERIAL(CVxCommFileIO)

 public:
  static constexpr uint32_t kDirectionIn = 0x1;
  static constexpr uint32_t kDirectionOut = 0x2;
  // The record version written; the password is stored sealed from it on.
  static constexpr uint32_t kRecordVersion = 3;
  // The largest file or download read whole; a larger one fails the read.
  static constexpr uint64_t kMaxFileBytes = 16u << 20;
  static constexpr const char* kTempFolderName = "qel~tmp";
  static constexpr const char* kLogName = "~fioevent.log";

  // What a side dropped.
  struct DropCounts {
    uint64_t m_nFailedReads = 0;
    uint64_t m_nFailedWrites = 0;
    uint64_t m_nRefusedDownloads = 0;  // outside 200-299, or above the largest file
  };

  CVxCommFileIO();
  CVxCommFileIO(const CVxCommFileIO& other);
  ~CVxCommFileIO() override;
  // The settings only; nothing of an open side.
  CVxCommFileIO& operator=(const CVxCommFileIO& other);
  // Paths ignoring case; the rest exactly.
  bool operator==(const CVxCommFileIO& other) const;

  void Serialize(platform::CArchive& archive) override;

  const std::string& GetPath() const { return m_sPath; }
  void SetPath(const std::string& path) { m_sPath = path; }
  const std::string& GetUserName() const { return m_sUserName; }
  void SetUserName(const std::string& user) { m_sUserName = user; }
  const std::string& GetPassword() const { return m_sPassword; }
  void SetPassword(const std::string& password) { m_sPassword = password; }
  uint32_t GetPollInterval() const { return m_dwPollInterval; }
  void SetPollInterval(uint32_t seconds) { m_dwPollInterval = seconds; }
  uint32_t GetDirection() const { return m_dwDirection; }
  void SetDirection(uint32_t direction) { m_dwDirection = direction; }
  // The folder under "qel~tmp" for this side's mirror and log; empty names
  // it after the construction counter ("_io%03d").
  void SetTempSubFolder(const std::string& name) { m_sTempSubFolder = name; }

  // The channel. Open closes first; 1 when the side's file or server can be
  // had. The side opened first starts the log afresh, the other adds to it.
  // Close ends transfers under way within 100 ms.
  int Open(bool freshLog = true);
  void Close();
  // Ends a transfer under way and keeps any other from starting, until the next Open.
  void Abort();
  // The input side's watch, on the port's read thread until its stop event.
  int WatchAndRead(IVxCommFilePort& port, CVxCommThreadGate& gate, const platform::Handle& stop);
  // The block as the file's whole content, then uploaded; pauses end at `stop`.
  int Write(const char* bytes, int length, const platform::Handle& stop);
  // The local file read and written: the mirror of a URL, else the path.
  std::filesystem::path GetLocalPath() const;
  DropCounts GetDropCounts() const;

  // The process-wide count of sides constructed.
  static uint32_t GetConstructedCount() { return s_nConstructed; }
  // Tests set the count to see the sub-folder's name.
  static void SetConstructedCount(uint32_t count) { s_nConstructed = count; }

 private:
  struct Stamp;
  int ReadFile(IVxCommFilePort& port, const platform::Handle& stop);
  int Connect();
  bool IsInternet() const { return m_bInternet; }
  void Log(const std::string& line);
  std::filesystem::path TempFolder();
  static uint32_t PollThreadEntry(void* side);
  void RunPoll();
  bool Download();
  bool Upload(const char* bytes, int length);
  // One request to the URL; the body received goes to intoFd (-1: none).
  // True for a reply in 200-299.
  bool HttpRequest(const std::string& method, const char* body, int length, int intoFd, long& status,
                   bool& tooLarge);
  bool Pause(const platform::Handle& stop, uint32_t ms);

  // Settings.
  std::string m_sPath;
  std::string m_sUserName;
  std::string m_sPassword;
  uint32_t m_dwPollInterval = 0;
  uint32_t m_dwDirection = 0;
  std::string m_sTempSubFolder;

  // The open side.
  std::mutex m_logLock;
  int m_nLog = -1;
  bool m_bInternet = false;
  bool m_bFtp = false;
  std::string m_sBase;       // scheme, host and port of the URL
  std::string m_sUrlObject;  // its path
  std::string m_sRemoteName;
  std::vector<std::string> m_folders;  // entered on the FTP server, in order
  std::filesystem::path m_mirror;
  std::recursive_mutex m_connectLock;  // connects and transfers, one at a time
  std::unique_ptr<platform::CFtpConnection> m_pFtp;
  std::atomic<bool> m_bAbort{false};
  platform::Handle m_hStop;
  platform::Handle m_hPollThread;
  std::atomic<int> m_nLastCode{0};  // of the last transfer, for the log
  std::atomic<uint64_t> m_nFailedReads{0};
  std::atomic<uint64_t> m_nFailedWrites{0};
  std::atomic<uint64_t> m_nRefusedDownloads{0};

  static std::atomic<uint32_t> s_nConstructed;
};
