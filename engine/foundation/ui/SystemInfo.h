// The texts of the system-information dialog: figures of this computer read
// from Linux (/proc, statvfs, uname, getrlimit) and their formatting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class UQelSystemInfo {
 public:
  struct SDiskFigures {
    uint64_t totalBytes = 0;
    uint64_t freeBytes = 0;
  };
  struct SMemoryFigures {  // bytes
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
    uint64_t totalVirtual = 0;  // address space of this process
    uint64_t availableVirtual = 0;
  };

  // The used share shown as the two digits after the point of the share with
  // two decimals (0.456 gives "46", 0.05 gives "05"); a full share gives "100".
  static std::string UsedShareDigits(uint64_t used, uint64_t total);

  static std::string FormatDiskText(const SDiskFigures& disk);
  static std::string FormatMemoryText(const SMemoryFigures& memory);
  // The five parts of the computer text joined with CR LF.
  static std::string FormatComputerText(const std::string& user, const std::string& processorLine,
                                        const std::string& systemName,
                                        const std::string& systemVersion,
                                        const std::string& protocolList);

  // The short figures of the engine's About box: physical memory as
  // "%4.2f MB", the disk space free for this user as "%llu MB" (full size,
  // however large) or "Unavailable" when the disk could not be asked.
  static std::string FormatPhysicalMemory(uint64_t bytes);
  static std::string FormatFreeDiskSpace(std::optional<uint64_t> availableBytes);

  // The processor's model name followed by CR LF; empty when cpuinfo names none.
  static std::string ProcessorLine(const std::string& cpuinfo);
  // "\r\nProtocols Installed:\r\n" and a line per known protocol of /proc/net/protocols.
  static std::string ProtocolList(const std::string& protocols);
  // Figures of /proc/meminfo and /proc/self/status; the process's address space
  // is the user half of the virtual address width that cpuinfo reports.
  static SMemoryFigures ParseMemoryFigures(const std::string& meminfo,
                                           const std::string& selfStatus,
                                           const std::string& cpuinfo);

  // The figures of this computer; the disk is the one holding the folder.
  static SDiskFigures ReadDiskFigures(const std::filesystem::path& folder);
  static SMemoryFigures ReadMemoryFigures();
  // The bytes of the folder's disk this user may still write; none when unknown.
  static std::optional<uint64_t> ReadAvailableDiskBytes(const std::filesystem::path& folder);
  static std::string ReadComputerText();
};
