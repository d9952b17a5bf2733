/*
 * These tests pass fixed texts to the FTP listing parser, the plain-name check and the mailto
 * builder and compare the results exactly. One listing mixes Unix-style and DOS-style lines, so a
 * single parse has to recognise both forms.
 */
#include "platform/net/FtpListing.h"

#include <gtest/gtest.h>

#include "platform/net/MailAddress.h"

namespace platform {
namespace {

TEST(FtpListingTest, TellsFoldersFromFilesInBothForms) {
  const std::string listing =
      "total 12\r\n"
      "drwxr-xr-x    2 owner    group        4096 Jan 01 12:00 Spring\r\n"
      "-rw-r--r--    1 owner    group       10240 Mar 14  2012 Spring  Season.mdb\r\n"
      "lrwxrwxrwx    1 owner    group           9 Jan 01 12:00 link -> Spring\r\n"
      "drwxr-xr-x    2 owner    group        4096 Jan 01 12:00 .\r\n"
      "01-31-13  10:00AM       <DIR>          Fall 2012\r\n"
      "01-31-13  10:05PM                 1234 00000001.pbp\r\n"
      "\r\n"
      "something else\n";
  // The "total" line, the link, the blank line and the unrecognised text give no entry, so nine
  // lines yield five entries.
  const std::vector<SFtpEntry> entries = ParseFtpListing(listing);
  std::vector<std::pair<std::string, bool>> found;
  for (const SFtpEntry& entry : entries) found.emplace_back(entry.m_sName, entry.m_bFolder);
  // Order counts in this comparison. The two blanks inside "Spring  Season.mdb" must survive, so a
  // name cannot be rebuilt from words split at blanks.
  EXPECT_EQ(found, (std::vector<std::pair<std::string, bool>>{{"Spring", true},
                                                               {"Spring  Season.mdb", false},
                                                               {".", true},
                                                               {"Fall 2012", true},
                                                               {"00000001.pbp", false}}));
}

TEST(FtpListingTest, PlainNamesStayInTheirFolder) {
  for (const char* name : {"Spring.mdb", "a b", "..x", "x.."}) EXPECT_TRUE(IsPlainFtpName(name)) << name;
  // Names made only of one or two dots are refused, while dots beside other characters, as in
  // "..x", are accepted. Both kinds of slash and both line break characters are refused anywhere
  // in the name.
  for (const char* name : {"", ".", "..", "../x", "a/b", "..\\x", "a\rb", "a\nb"})
    EXPECT_FALSE(IsPlainFtpName(name)) << name;
}

TEST(MailAddressTest, EveryPartIsEncoded) {
  EXPECT_EQ(MailtoAddress("support@example.com", "Debug Season Fall 2012"),
            "mailto:support@example.com?subject=Debug%20Season%20Fall%202012");
  // Unencoded, the "&" would start a second mailto field and the line break could start a new mail
  // header.
  EXPECT_EQ(MailtoAddress("a?cc=b@x", "s&body=x\r\nBcc: y"),
            "mailto:a%3Fcc%3Db@x?subject=s%26body%3Dx%0D%0ABcc%3A%20y");
}

}  // namespace
}  // namespace platform
