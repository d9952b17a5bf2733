/*
 * Checks how the white-branding switch on the command line and the file "rb.ini" beside the
 * program fill the naming globals. The fixture points the test application at a program path in a
 * temporary folder, where a test writes its INI. Start then parses the arguments and loads the INI
 * in that order, because loading depends on the switch found by parsing.
 */
#include <gtest/gtest.h>

#include "engine/foundation/app/TavrixCommandLineInfo.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "tests/support/TempFolder.h"

namespace {

using app_testing::CTestApp;

class WhiteBrandingTest : public ::testing::Test {
 protected:
  WhiteBrandingTest() {
    Reset();
    m_app.SetModuleFileName((m_program / "vxsoc").string());
  }
  // The statics outlive the fixture, so they are cleared on both sides of a test.
  ~WhiteBrandingTest() override { Reset(); }

  static void Reset() {
    GTavrixNameGenerator::m_bWhiteBranding = 0;
    GTavrixNameGenerator::m_sWhiteBrandingAppTitle.clear();
    GTavrixNameGenerator::m_sWhiteBrandingSyncUrl.clear();
    GTavrixNameGenerator::m_sWhiteBrandingLocalUrl.clear();
  }

  CTavrixCommandLineInfo Start(std::vector<std::string> arguments) {
    m_app.SetCommandLine(std::move(arguments));
    CTavrixCommandLineInfo info;
    m_app.ParseCommandLine(info);
    m_app.LoadWhiteBrandingIni();
    return info;
  }

  testing_support::TempFolder m_program;
  CTestApp m_app;
};

TEST_F(WhiteBrandingTest, SwitchWithOnlyATitleKeepsTheBuiltInServiceAddress) {
  testing_support::WriteFile(m_program / "rb.ini", "[RM]\nQK=Foo\n");
  CTavrixCommandLineInfo info = Start({"wb"});
  EXPECT_EQ(GTavrixNameGenerator::m_bWhiteBranding, 1);
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingAppTitle, "Foo");
  // Just the end of the address is compared, so the test does not depend on the host.
  EXPECT_TRUE(platform::EndsWith(GTavrixNameGenerator::m_sWhiteBrandingSyncUrl,
                                 "/TavrixSync/TavrixSync.dll?WebCast2"));
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingLocalUrl, "");
  // A plain "wb" is also the name of a file to open.
  EXPECT_EQ(info.m_nShellCommand, platform::CCommandLineInfo::FileOpen);
  EXPECT_EQ(info.m_strFileName, "wb");
}

TEST_F(WhiteBrandingTest, AllThreeKeysAndAMissingTitle) {
  // QK, the title key, is left out, so the title falls back to "Tavrix Soccer". The blanks around
  // the ZN value check that it is trimmed.
  testing_support::WriteFile(m_program / "rb.ini",
                             "[RM]\nPB=http://sync.example/x\nZN= http://local/ \n");
  CTavrixCommandLineInfo info = Start({"/wb"});
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingAppTitle, "Tavrix Soccer");
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingSyncUrl, "http://sync.example/x");
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingLocalUrl, "http://local/");
  // With its slash the argument counts as a switch and not as a file name, unlike the plain "wb"
  // above.
  EXPECT_EQ(info.m_nShellCommand, platform::CCommandLineInfo::FileNew);
}

TEST_F(WhiteBrandingTest, OffWithCapitalsOrWithoutSwitchAndEmptyWithoutFile) {
  testing_support::WriteFile(m_program / "rb.ini", "[RM]\nQK=Foo\n");
  // The switch is matched with regard to case, so neither spelling turns branding on and the title
  // in the INI is not taken over.
  Start({"WB", "-Wb"});
  EXPECT_EQ(GTavrixNameGenerator::m_bWhiteBranding, 0);
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingAppTitle, "");

  std::filesystem::remove(m_program / "rb.ini");
  // Now the switch is on but the file is gone: even the built-in service address stays empty.
  Start({"-wb"});
  EXPECT_EQ(GTavrixNameGenerator::m_bWhiteBranding, 1);
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingAppTitle, "");
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingSyncUrl, "");
}

TEST_F(WhiteBrandingTest, LongValueIsCutAtTheBuffer) {
  testing_support::WriteFile(m_program / "rb.ini", "[RM]\nQK=" + std::string(3000, 'q') + "\n");
  Start({"/wb"});
  // Of the 3000 characters the first 2055 are kept and the other 945 dropped without an error.
  EXPECT_EQ(GTavrixNameGenerator::m_sWhiteBrandingAppTitle, std::string(2055, 'q'));
}

}  // namespace
