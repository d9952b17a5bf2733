/*
 * Checks the texts that UQelSystemInfo builds from plain figures and from input laid out like the
 * Linux proc files. The inputs are literals held in the tests, so the results do not depend on the
 * machine that runs them. Parsed results are handed on to the formatting functions, so the memory
 * and computer cases cover both steps, and the expected strings pin down tabs, line ends and
 * spacing.
 */
#include "engine/foundation/ui/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kMB = uint64_t{1} << 20;

// The share is rounded to a whole percent and padded to two digits: 456 of 1000 is 45.6% and gives
// "46", 50 gives "05". From 99.5% up the rounding yields three digits, so 999 gives "100", and a
// total of 0 gives "00" instead of a division by zero.
TEST(SystemInfoTest, UsedShareShowsTheTwoDigitsAfterThePoint) {
  struct SCase {
    uint64_t used, total;
    const char* digits;
  } const cases[] = {
      {456, 1000, "46"}, {50, 1000, "05"},  {0, 1000, "00"},    {994, 1000, "99"},
      {999, 1000, "100"}, {1000, 1000, "100"}, {0, 0, "00"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(UQelSystemInfo::UsedShareDigits(c.used, c.total), c.digits)
        << c.used << " of " << c.total;
}

TEST(SystemInfoTest, DiskTextGivesFreeTotalShareAndUsedInWholeMegabytes) {
  // The odd 12345 bytes show which way each figure goes: free space drops them and stays 544 MB,
  // while used space is 456 MB less 12345 bytes and so shows 455.
  const UQelSystemInfo::SDiskFigures disk{1000 * kMB, 544 * kMB + 12345};
  EXPECT_EQ(UQelSystemInfo::FormatDiskText(disk),
            "\tDisk Space:\r\n\r\n"
            "Disk Space Available: \t544 MB\r\n"
            "Total Disk Size: \t\t1000 MB\r\n"
            "Percent Used: \t\t46%\r\n"
            "Disk Space Used: \t\t455 MB");
}

TEST(SystemInfoTest, MemoryTextFromProcFiles) {
  const std::string meminfo =
      "MemTotal:        2048000 kB\nMemFree:          100000 kB\nMemAvailable:    1945600 kB\n";
  // VmSize is 1 GB, which is what separates total from available virtual memory below: 134217728 -
  // 1024 = 134216704 MB.
  const std::string status = "Name:\ttests\nVmSize:\t  1048576 kB\nVmRSS:\t 2000 kB\n";
  const std::string cpuinfo = "processor\t: 0\naddress sizes\t: 39 bits physical, 48 bits virtual\n";
  const UQelSystemInfo::SMemoryFigures memory =
      UQelSystemInfo::ParseMemoryFigures(meminfo, status, cpuinfo);
  // Half of the 48-bit address range counts as the total.
  EXPECT_EQ(memory.totalVirtual, uint64_t{1} << 47);
  EXPECT_EQ(UQelSystemInfo::FormatMemoryText(memory),
            "\tRAM Status:\r\n\r\n"
            "Total Physical RAM: \t2000\r\n"
            "Total Available RAM: \t1900\r\n"
            "Percent Used: \t\t05%\r\n"
            "Total Virtual RAM: \t\t134217728\r\n"
            "Available Virtual RAM: \t134216704\r\n");
}

TEST(SystemInfoTest, ComputerTextNamesUserProcessorSystemAndKnownProtocols) {
  const std::string cpuinfo =
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:  Example CPU @ 3.00GHz \n"
      "processor\t: 1\nmodel name\t: Example CPU @ 3.00GHz\n";
  // TCPv6 stands before TCP, and the list still names TCP\IP once; the PACKET and UDP rows add no
  // line.
  const std::string protocols =
      "protocol  size sockets  memory press maxhdr  slab module\n"
      "PACKET    1472      1      -1   NI       0   no   kernel\n"
      "UDP       1344      4       2   NI       0   yes  kernel\n"
      "TCPv6     2408      2       1   no     320   yes  kernel\n"
      "TCP       2240      3       1   no     320   yes  kernel\n";
  EXPECT_EQ(UQelSystemInfo::ProcessorLine(cpuinfo), "Example CPU @ 3.00GHz\r\n");
  EXPECT_EQ(UQelSystemInfo::ProcessorLine("processor\t: 0\n"), "");
  EXPECT_EQ(UQelSystemInfo::FormatComputerText("coach", UQelSystemInfo::ProcessorLine(cpuinfo),
                                               "Linux 6.1.0", "#1 SMP",
                                               UQelSystemInfo::ProtocolList(protocols)),
            "User: coach\r\nExample CPU @ 3.00GHz\r\n\r\nLinux 6.1.0\r\n#1 SMP\r\n"
            "\r\nProtocols Installed:\r\nTCP\\IP\r\n");
  EXPECT_EQ(UQelSystemInfo::ProtocolList(""), "\r\nProtocols Installed:\r\n");
}

}  // namespace
