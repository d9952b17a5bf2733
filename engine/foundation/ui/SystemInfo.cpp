/*
 * Reads this computer's figures from Linux and turns them into the texts of the information boxes.
 * The Read functions do the system access and pass raw text or byte counts to the parsing and
 * formatting functions, which work on their arguments alone and so can be run on sample text.
 * Sizes stay in bytes until a Format function scales them. A failed read shows up as zero, empty
 * text or no value.
 */
#include "engine/foundation/ui/SystemInfo.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/text/Text.h"

namespace {

constexpr int kMegabyteShift = 20;
constexpr uint64_t kDefaultUserAddressBits = 47;

// Files under /proc report a size of zero, so the stream is copied to its end instead of being
// sized first. A file that cannot be opened gives an empty string, in which FieldValue finds
// nothing.
std::string ReadText(const char* path) {
  std::ifstream in(path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The text after "name:" on the first line that starts with the name.
std::string FieldValue(const std::string& text, std::string_view name) {
  // The trimmed text before the first colon must equal the whole name, and later colons stay in
  // the value. The first match wins, which suits cpuinfo, where the fields repeat for each
  // processor.
  for (const std::string& line : platform::Split(text, '\n')) {
    size_t colon = line.find(':');
    if (colon != std::string::npos && platform::Trim(line.substr(0, colon)) == name)
      return platform::Trim(line.substr(colon + 1));
  }
  return {};
}

// A "<number> kB" field in bytes.
uint64_t KilobyteField(const std::string& text, std::string_view name) {
  // The conversion stops at the blank before the unit, so "2048 kB" gives 2048 * 1024 = 2097152. A
  // missing field is an empty string and counts as 0.
  return std::strtoull(FieldValue(text, name).c_str(), nullptr, 10) * 1024;
}

uint64_t Megabytes(uint64_t bytes) { return bytes >> kMegabyteShift; }

std::string UserName() {
  if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
  const char* user = std::getenv("USER");
  return user ? user : "";
}

}  // namespace

std::string UQelSystemInfo::UsedShareDigits(uint64_t used, uint64_t total) {
  // Guards the division; the zeroed figures of a failed disk read end here and show as 00%.
  if (total == 0) return "00";
  // Rounding comes before the digits are cut out: 1 of 3 gives 0.33 and "33", while 996 of 1000
  // gives 1.00, which must become "100" because its decimals alone would read "00".
  std::string share = platform::Format("%.2f", static_cast<double>(used) / static_cast<double>(total));
  if (share.front() != '0') return "100";  // the share rounds to a whole
  return share.substr(share.find('.') + 1);
}

std::string UQelSystemInfo::FormatDiskText(const SDiskFigures& disk) {
  const uint64_t used = disk.totalBytes - disk.freeBytes;
  return "\tDisk Space:\r\n\r\n" +
         platform::Format("Disk Space Available: \t%llu MB",
                          static_cast<unsigned long long>(Megabytes(disk.freeBytes))) +
         platform::Format("\r\nTotal Disk Size: \t\t%llu MB",
                          static_cast<unsigned long long>(Megabytes(disk.totalBytes))) +
         platform::Format("\r\nPercent Used: \t\t%s%c",
                          UsedShareDigits(used, disk.totalBytes).c_str(), '%') +
         platform::Format("\r\nDisk Space Used: \t\t%llu MB",
                          static_cast<unsigned long long>(Megabytes(used)));
}

std::string UQelSystemInfo::FormatMemoryText(const SMemoryFigures& memory) {
  // Scaling comes before the narrowing to the 32 bits that %d prints: an address space of 2^47
  // bytes is 2^27 = 134217728 MB and fits, where the byte count would not.
  auto megabytes = [](uint64_t bytes) { return static_cast<int32_t>(Megabytes(bytes)); };
  const uint64_t used = memory.totalPhysical - memory.availablePhysical;
  return "\tRAM Status:\r\n\r\n" +
         platform::Format("Total Physical RAM: \t%d\r\n", megabytes(memory.totalPhysical)) +
         platform::Format("Total Available RAM: \t%d\r\n", megabytes(memory.availablePhysical)) +
         platform::Format("Percent Used: \t\t%s%c\r\n",
                          UsedShareDigits(used, memory.totalPhysical).c_str(), '%') +
         platform::Format("Total Virtual RAM: \t\t%d\r\n", megabytes(memory.totalVirtual)) +
         platform::Format("Available Virtual RAM: \t%d\r\n", megabytes(memory.availableVirtual));
}

std::string UQelSystemInfo::FormatComputerText(const std::string& user,
                                               const std::string& processorLine,
                                               const std::string& systemName,
                                               const std::string& systemVersion,
                                               const std::string& protocolList) {
  // ProcessorLine already ends a model name with CR LF, so the separator added here leaves a blank
  // line after it.
  return platform::Join({"User: " + user, processorLine, systemName, systemVersion, protocolList},
                        "\r\n");
}

std::string UQelSystemInfo::FormatPhysicalMemory(uint64_t bytes) {
  return platform::Format("%4.2f MB", static_cast<double>(static_cast<float>(bytes) / 1024.0f / 1024.0f));
}

std::string UQelSystemInfo::FormatFreeDiskSpace(std::optional<uint64_t> availableBytes) {
  if (!availableBytes) return "Unavailable";
  return platform::Format("%llu MB", static_cast<unsigned long long>(Megabytes(*availableBytes)));
}

std::string UQelSystemInfo::ProcessorLine(const std::string& cpuinfo) {
  std::string model = FieldValue(cpuinfo, "model name");
  return model.empty() ? std::string() : model + "\r\n";
}

std::string UQelSystemInfo::ProtocolList(const std::string& protocols) {
  struct SKnown {
    const char* name;
    const char* line;
  };
  static constexpr SKnown kKnown[] = {{"TCP", "TCP\\IP\r\n"}, {"IPX", "IPX\\SPX\r\n"}};
  std::string list = "\r\nProtocols Installed:\r\n";
  for (const std::string& row : platform::Split(protocols, '\n')) {
    // The first column is compared as a whole, so a row named TCPv6 adds nothing. A row without
    // blanks is taken entire, because find_first_of then returns npos.
    const std::string name = platform::Trim(row.substr(0, row.find_first_of(" \t")));
    for (const SKnown& known : kKnown)
      if (platform::EqualsNoCase(name, known.name)) list += known.line;
  }
  return list;
}

UQelSystemInfo::SMemoryFigures UQelSystemInfo::ParseMemoryFigures(const std::string& meminfo,
                                                                   const std::string& selfStatus,
                                                                   const std::string& cpuinfo) {
  SMemoryFigures figures;
  figures.totalPhysical = KilobyteField(meminfo, "MemTotal");
  figures.availablePhysical = KilobyteField(meminfo, "MemAvailable");
  // "address sizes : 46 bits physical, 48 bits virtual"
  uint64_t bits = kDefaultUserAddressBits;
  const std::string sizes = FieldValue(cpuinfo, "address sizes");
  const size_t comma = sizes.find(',');
  // For "48 bits virtual" the user half has one bit less, 47, which gives 2^47 bytes. Requiring
  // more than 1 keeps a missing or unreadable number from replacing the default with a negative
  // width.
  if (comma != std::string::npos && platform::AtoI(sizes.substr(comma + 1)) > 1)
    bits = platform::AtoI(sizes.substr(comma + 1)) - 1;
  figures.totalVirtual = uint64_t{1} << bits;
  const uint64_t inUse = KilobyteField(selfStatus, "VmSize");
  figures.availableVirtual = inUse < figures.totalVirtual ? figures.totalVirtual - inUse : 0;
  return figures;
}

UQelSystemInfo::SDiskFigures UQelSystemInfo::ReadDiskFigures(const std::filesystem::path& folder) {
  struct statvfs stats {};
  if (statvfs(folder.c_str(), &stats) != 0) return {};
  // Block counts are in units of f_frsize. f_bfree includes the blocks reserved for the superuser,
  // while ReadAvailableDiskBytes uses f_bavail, which leaves them out, so the two can differ for
  // the same folder.
  return {static_cast<uint64_t>(stats.f_blocks) * stats.f_frsize,
          static_cast<uint64_t>(stats.f_bfree) * stats.f_frsize};
}

std::optional<uint64_t> UQelSystemInfo::ReadAvailableDiskBytes(const std::filesystem::path& folder) {
  struct statvfs stats {};
  if (statvfs(folder.c_str(), &stats) != 0) return std::nullopt;
  return static_cast<uint64_t>(stats.f_bavail) * stats.f_frsize;
}

UQelSystemInfo::SMemoryFigures UQelSystemInfo::ReadMemoryFigures() {
  SMemoryFigures figures = ParseMemoryFigures(ReadText("/proc/meminfo"),
                                              ReadText("/proc/self/status"),
                                              ReadText("/proc/cpuinfo"));
  rlimit limit {};
  // A soft limit below the address width is the lower ceiling for this process. The amount in use
  // must be recovered before the total is replaced, as it derives from the old total: a 4 GB limit
  // with 1 GB in use leaves 3 GB.
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < figures.totalVirtual) {
    const uint64_t inUse = figures.totalVirtual - figures.availableVirtual;
    figures.totalVirtual = limit.rlim_cur;
    figures.availableVirtual = inUse < figures.totalVirtual ? figures.totalVirtual - inUse : 0;
  }
  return figures;
}

std::string UQelSystemInfo::ReadComputerText() {
  utsname names {};
  std::string systemName, systemVersion;
  if (uname(&names) == 0) {
    systemName = std::string(names.sysname) + " " + names.release;
    systemVersion = names.version;
  }
  return FormatComputerText(UserName(), ProcessorLine(ReadText("/proc/cpuinfo")), systemName,
                            systemVersion, ProtocolList(ReadText("/proc/net/protocols")));
}
