/*
 * Exercises Submit Season and Retrieve Season against a local FTP server whose files lie in a
 * temporary folder, so results are checked by comparing folders on disk. The fixture stores the
 * server's address and password in the settings before a page is made, and each test then shows
 * the page, selects a season and clicks. Besides files and messages, the tests count FTP commands
 * at the server, which shows how far an exchange went: USER for a login, STOR for a sent file,
 * RETR for a fetched one.
 */
#include "platform/net/testing/FtpTestServer.h"
#include "engine/admin/utilities/ui/tests/UtilitiesFixture.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"

namespace utilities_testing {
namespace {

using testing_support::ReadFile;
using testing_support::SaveScreenshot;
using testing_support::WriteFile;

constexpr char kPassword[] = "s3cr3t7";
constexpr char kSportFolder[] = "tavrix/debug/SO";

// The season "Spring" with a play-by-play file and rules, the support server
// with its sport folder, and the support settings pointing at it.
class SupportExchangeTest : public UtilitiesFixture {
 protected:
  SupportExchangeTest() : m_server(m_serverRoot.Path(), "tavrix", kPassword) {
    MakeSeason("Spring");
    // The explicit length keeps what follows the embedded zero, which would otherwise end the
    // string after "plays". The ten bytes are five letters, the zero, CR, LF, 0xFF and the
    // literal's own terminator. Such bytes show up a transfer that alters line ends or stops at a
    // zero.
    WriteFile(SeasonFolder() / "00000001.pbp", std::string("plays\0\r\n\xff", 10));
    WriteFile(SeasonFolder() / "Rules.ini", "; Rules Files for Tavrix Soccer\n");
    fs::create_directories(m_serverRoot / kSportFolder);
    Store("Support FTP Address", m_server.Address());
    Store("Support FTP Password", kPassword);
    Store("Support Mail Address", "help desk@example.com");
  }
  static fs::path SeasonFolder() { return GTavrixNameGenerator::GetSeasonPath("Spring"); }
  fs::path Remote() const { return m_serverRoot.Path() / kSportFolder / "Spring"; }
  // Selecting comes first because the buttons are disabled while no season is selected. The page
  // must already be shown.
  void Run(const char* button) {
    Select("Spring");
    Click(button);
  }

  // Declared before the server, which takes this folder's path in its constructor; members are
  // destroyed in reverse, so the server goes before its folder.
  testing_support::TempFolder m_serverRoot;
  ftp_testing::CFtpTestServer m_server;
};

TEST_F(SupportExchangeTest, SubmitPutsTheSeasonFolderOnTheServerOnce) {
  // The open season database is closed while its file is sent.
  OpenSeason("Spring");
  // This row is written through the open database, so finding it in the server's copy proves that
  // the change had reached the file when it was sent.
  GTavrixSeasonDBClient::GetSeasonDB()->Execute("INSERT INTO TEAMS (ABBREV) VALUES ('SENT')");
  ShowPage();
  Run("6113");
  EXPECT_EQ(m_prompt->Texts(), Texts{});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Spring");
  EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
  // The season is open again after the submit, as the two checks above show. It is closed here
  // before the files are compared byte by byte.
  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(Column(Remote() / "Spring.mdb", "SELECT ABBREV FROM TEAMS"), Texts{"SENT"});
  EXPECT_EQ(ReadFolder(Remote()), ReadFolder(SeasonFolder()));
  // The three files are Spring.mdb, 00000001.pbp and Rules.ini. The count also rules out two empty
  // folders passing as equal.
  EXPECT_EQ(ReadFolder(Remote()).size(), 3u);
  EXPECT_EQ(m_opened, Texts{"mailto:help%20desk@example.com?subject=Debug%20Season%20Spring"});
  EXPECT_EQ(Text("6561"), "Completed");
  EXPECT_GE(m_server.Count("EPRT") + m_server.Count("PORT"), 1) << "active mode";
  EXPECT_EQ(m_server.Count("PASV") + m_server.Count("EPSV"), 0);
  SaveScreenshot(*m_tabs, "SupportExchangeTest.SubmitPutsTheSeasonFolderOnTheServerOnce");
  // The password typed into the settings was sealed there at its first use.
  EXPECT_EQ(Stored("Support FTP Password").rfind("sealed:", 0), 0u);
  EXPECT_EQ(ReadFile(platform::AppProfile::GetIniPath()).find(kPassword), std::string::npos);

  // The second submit finds the season's folder already there. An unchanged STOR count shows that
  // it is refused before a file is sent, not after overwriting some.
  const int stored = m_server.Count("STOR");
  Run("6113");
  EXPECT_EQ(m_prompt->Texts(),
            Texts{"This season already exists on the FTP site.  Either rename the season and try again or contact "
                  "Corvalen to have the season removed!"});
  EXPECT_EQ(m_server.Count("STOR"), stored);
  EXPECT_EQ(Text("6561"), "Error Occurred");
}

TEST_F(SupportExchangeTest, NamesGoToTheServerAsTheyAre) {
  // The space, "#", "%20" and "?" all have a meaning in a URL. Decoding or cutting the name at one
  // of them would put the files in a folder of another name.
  const std::string season = "Fall #1 %20?";
  MakeSeason(season);
  WriteFile(GTavrixNameGenerator::GetSeasonPath(season) / "a b#c.txt", "notes");
  ShowPage();
  Select(season);
  Click("6113");
  EXPECT_EQ(m_prompt->Texts(), Texts{});
  EXPECT_EQ(ReadFolder(m_serverRoot.Path() / kSportFolder / season),
            ReadFolder(GTavrixNameGenerator::GetSeasonPath(season)));
  EXPECT_EQ(ReadFolder(m_serverRoot.Path() / kSportFolder / season).count("a b#c.txt"), 1u);
}

TEST_F(SupportExchangeTest, SubmitFailuresAreShown) {
  // Login still works, but the sport folder below "tavrix" is gone, so the failure comes after
  // connecting.
  fs::remove_all(m_serverRoot / "tavrix");
  ShowPage();
  Run("6113");
  ASSERT_FALSE(m_prompt->Texts().empty());
  EXPECT_EQ(m_prompt->Texts().back(), "Invalid FTP Debug Sport Code Directory");
  EXPECT_EQ(Text("6561"), "Error Occurred");
  EXPECT_EQ(m_opened, Texts{});

  struct Case {
    const char* address;
    bool refusedBeforeConnecting;
  };
  // Each address is stored while the page is open and takes effect at the next click, so the page
  // needs no rebuilding between cases.
  for (const Case& c : {Case{"not an address", true}, Case{"http://127.0.0.1/", true}, Case{"ftp://", true}}) {
    m_prompt->Clear();
    Store("Support FTP Address", c.address);
    Run("6113");
    EXPECT_EQ(m_prompt->Texts(), Texts{"invalid url"}) << c.address;
  }
  // The one login belongs to the first attempt, with the missing folder; the three malformed
  // addresses added none.
  EXPECT_EQ(m_server.Count("USER"), 1);
}

TEST_F(SupportExchangeTest, TlsIsRequiredOfAnFtpsAddress) {
  std::string address = m_server.Address();
  Store("Support FTP Address", "ftps" + address.substr(3));
  ShowPage();
  Run("6113");
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  // The address itself is accepted, so the one message comes from the connection and not from the
  // address check.
  EXPECT_NE(m_prompt->Texts()[0], "invalid url");
  EXPECT_EQ(m_server.Count("USER"), 0) << "nothing is sent without TLS";
  EXPECT_EQ(m_server.Count("PASS"), 0);
}

TEST_F(SupportExchangeTest, RetrieveBacksUpThenPutsTheServersFilesInPlace) {
  fs::create_directories(Remote());
  // Here the length 16 is exactly the text with its embedded zero, without the terminator. The
  // content is no real database, so retrieving must copy it without opening it as one.
  WriteFile(Remote() / "Spring.mdb", std::string("database \0 bytes", 16));
  WriteFile(Remote() / "00000002.pbp", "other plays");
  fs::create_directories(Remote() / "Images");
  // The listing names a file outside the season's folder. It must be reported as not downloaded
  // while the remaining files still arrive.
  m_server.AddListingLine("/tavrix/debug/SO/Spring", "-rw-r--r--    1 owner    group 3 Jan 01 12:00 ../x");
  RunSql(SeasonFile("Spring"), "INSERT INTO TEAMS (ABBREV) VALUES ('HOME')");
  ShowPage();
  // Given in advance, because the question about removing the season is asked during the click;
  // yes is what opens the mail address checked below.
  m_prompt->Answer(platform::IDYES);
  Run("6117");
  EXPECT_EQ(m_prompt->Texts(),
            (Texts{"Couldn't download ../x", "Do you wish to contact Tavrix to have the season removed from the FTP site?"}));
  // Equality also means that the local 00000001.pbp and Rules.ini are gone, as the server has
  // neither. The Images folder plays no part, since ReadFolder takes regular files alone.
  EXPECT_EQ(ReadFolder(SeasonFolder()), ReadFolder(Remote()));
  // The backup made first holds the season as it was.
  EXPECT_EQ(Column(BackupRoot() / "Spring" / "Spring.mdb", "SELECT ABBREV FROM TEAMS"), Texts{"HOME"});
  EXPECT_EQ(ReadFile(BackupRoot() / "Spring" / "00000001.pbp"), std::string("plays\0\r\n\xff", 10));
  EXPECT_FALSE(fs::exists(Common() / "x"));
  EXPECT_FALSE(fs::exists(m_root.Path() / "x"));
  EXPECT_EQ(m_opened, Texts{"mailto:help%20desk@example.com?subject=Successfully%20downloaded%2C%20please%20remove%20Spring"});
  EXPECT_EQ(Text("6561"), "Completed");
  EXPECT_EQ(Text("6121"), "Valid Backup");
}

TEST_F(SupportExchangeTest, RetrieveRefusals) {
  ShowPage();
  {
    // The double lives to the end of this block, so the season counts as open in a game for the
    // first click and no longer for the second.
    const COpenGameSeasonDouble game("Spring");
    Run("6117");
    EXPECT_EQ(m_prompt->Texts(), Texts{"Can not download into a season that is currently open!"});
    EXPECT_EQ(m_server.Count("USER"), 0);
  }
  m_prompt->Clear();
  // The server has no folder for the season yet, so this attempt connects and then finds nothing
  // to fetch.
  Run("6117");
  EXPECT_EQ(m_prompt->Texts(), Texts{"This season does not exist on the FTP site."});
  EXPECT_EQ(Text("6561"), "Error Occurred");

  // A backup that fails stops it before anything is deleted.
  fs::create_directories(Remote());
  WriteFile(Remote() / "Spring.mdb", "server");
  Store("Backup Externally", "1.000000");
  Store("Last Backup Path", (m_root.Path() / "gone").string());
  const Contents local = ReadFolder(SeasonFolder());
  // The page reads the backup mode and path when it is constructed, so the old one is dropped and
  // a new one made after the settings are stored.
  m_tabs.reset();
  ShowPage();
  m_prompt->Clear();
  Run("6117");
  ASSERT_FALSE(m_prompt->Texts().empty());
  EXPECT_EQ(m_prompt->Texts()[0],
            "Invalid backup path. If you are backing up to an external device, \nthen check if it is still connected.");
  // Both the unchanged local files and the missing RETR show that the failed backup ended the
  // command before either side was touched.
  EXPECT_EQ(ReadFolder(SeasonFolder()), local);
  EXPECT_EQ(m_server.Count("RETR"), 0);
}

TEST_F(SupportExchangeTest, AnEmptySeasonOnTheServerIsListedTwice) {
  fs::create_directories(Remote());
  ShowPage();
  Run("6117");
  EXPECT_EQ(m_prompt->Texts(), Texts{"No Files were retrieved from FTP site!"});
  // An empty listing is tried again over a new login before the season is reported as having no
  // files. The status still ends as "Completed".
  EXPECT_EQ(m_server.Count("USER"), 2) << "a second connection";
  EXPECT_EQ(m_opened, Texts{});
  EXPECT_EQ(Text("6561"), "Completed");
}

}  // namespace
}  // namespace utilities_testing
