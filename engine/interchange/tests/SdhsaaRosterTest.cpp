// The state association roster download against a recording server on
// 127.0.0.1: the request a team's code and the season's gender make, the
// page's rows as a native roster file, its import, and every failure.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/centralsync/service/IsapiPost.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/interchange/SdhsaaRoster.h"
#include "engine/interchange/tests/ImportFixture.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "tests/support/TempFolder.h"

namespace import_testing {
namespace {

using isapi_testing::CIsapiTestServer;
using isapi_testing::SScriptedReply;
using ::testing::ElementsAre;

constexpr char kRosterPath[] = "/SchoolZone/Athletics/Tavrix/Roster.aspx";
// The title line that must come before the rows. Title and rows each end with a <br>, and the
// values stand in this order, separated by tabs.
constexpr char kTitle[] = "LightJersey\tDarkJersey\tFirst\tLast\tPosition\tYear<br>";
// The HTML page that follows the last row; its start marks the end of the records, and a reply
// without it is refused.
constexpr char kEndOfRecords[] = "<!DOCTYPE html><html><body>SDHSAA</body></html>";

// A port of 127.0.0.1 that takes connections and never answers them.
class CSilentListener {
 public:
  // No code accepts a connection. The kernel completes the handshake for sockets waiting in the
  // listen queue, so a client connects, sends its request and then waits until its own time-out.
  CSilentListener() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in the address is still zero, which lets bind pick a free one; getsockname below
    // reads back which.
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(m_socket, 4), 0);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
  }
  ~CSilentListener() { close(m_socket); }
  CSilentListener(const CSilentListener&) = delete;
  CSilentListener& operator=(const CSilentListener&) = delete;
  std::string Address() const { return platform::Format("http://127.0.0.1:%u", m_port); }

 private:
  int m_socket;
  uint16_t m_port = 0;
};

// Gives each test a recording server, a settings file in the temporary folder that points to it,
// and a team with code SDA1234 and no players but its pseudo-player. A test scripts a reply, calls
// Download(), and looks at the messages, the stream file and the roster rows.
class SdhsaaRosterTest : public ImportTest {
 protected:
  SdhsaaRosterTest() : m_team(AddTeam("Lincoln", "Patriots", "LIN")) {
    // The download takes its server address from this file's Preferences, so the path has to be
    // set before a test calls Download().
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportCode("SO");
    SetServer(m_server.Address(""));
    SetCode("SDA1234");
    m_prompt->Clear();
  }
  // The sport code and the settings path are global and would otherwise carry over into the next
  // test.
  ~SdhsaaRosterTest() override {
    GTavrixNameGenerator::SetSportCode("SO");
    platform::AppProfile::SetIniPath({});
  }

  // An ASSERT macro returns from the function it stands in, so the helper must return void. A
  // failure here ends the helper, not the test that called it.
  void SetServer(const std::string& address) {
    ASSERT_TRUE(platform::IniFile(m_root.Path() / "Tavrix Soccer.ini")
                    .WriteString("Preferences", sdhsaa::kAddressSetting, address));
  }
  // Changes both the row and m_team, because Download() passes m_team itself to the import.
  void SetCode(const std::string& code) {
    m_team.m_sTeamCode = code;
    ASSERT_EQ(m_team.SetRecord(), 1);
  }
  int Download() {
    CTavrixImportExportFile file;
    return file.ImportSdhsaaRoster(m_team, kSeason);
  }
  // The reply must be queued before the request goes out, as the download has finished when
  // ImportSdhsaaRoster returns.
  int Download(const std::string& reply) {
    m_server.AddReply(reply);
    return Download();
  }
  // The team's players but its pseudo-player, in PLRID order: active or
  // not, then the downloaded columns.
  std::vector<std::string> Players() const {
    return Rows(SeasonFile(kSeason),
                "SELECT PLRACTIVE <> 0, NUMBER, MISCLINE4, FIRSTNAME, LASTNAME, POSITION, YEAR FROM ROSTERS WHERE "
                "TMID = " + std::to_string(m_team.m_ulTmID) + " AND NUMBER <> 'TM' ORDER BY PLRID");
  }
  // The native roster file that the download makes from the page before importing it. It stays on
  // disk, so a test can read it afterwards.
  static std::string StreamFile() {
    return testing_support::ReadFile(GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_from_stream.txt");
  }

  CIsapiTestServer m_server;
  CTavrixDBTeamRec m_team;
};

// Soccer and basketball have a parameter for each gender; football and volleyball give one here
// even for gender 1. An empty parameter means that the sport is not offered.
TEST(SdhsaaRosterPageTest, TheSportParameterFollowsTheSportAndGender) {
  const struct {
    const char* sport;
    int gender;
    const char* parameter;
  } cases[] = {{"SO", 0, "BSOC"}, {"SO", 1, "GSOC"}, {"BB", 0, "BBB"}, {"BB", 1, "GBB"},
               {"FB", 1, "FB"},   {"VB", 1, "VB"},   {"BA", 0, ""},    {"IH", 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(sdhsaa::SportParameter(c.sport, c.gender), c.parameter) << c.sport;
  // The id is the number after the letters; a code without digits gives 0.
  EXPECT_EQ(sdhsaa::SchoolId("SDA1234"), 1234);
  EXPECT_EQ(sdhsaa::SchoolId("SDA"), 0);
  // The slash at the end of the server address is dropped, so the path does not begin with two.
  EXPECT_EQ(sdhsaa::RosterPageAddress("http://host:81/", "GBB", 7), "http://host:81" + std::string(kRosterPath) +
                                                                        "?Sp=GBB&SID=7");
}

// Neither reply holds a title line or rows, so both downloads return 0, but the server has
// recorded the requests by then. The second shows that the season's default gender is read anew
// for each download.
TEST_F(SdhsaaRosterTest, TheRequestNamesTheSportAndSchool) {
  EXPECT_EQ(Download(kEndOfRecords), 0);
  SetDefaultGender(1, kSeason);
  EXPECT_EQ(Download(kEndOfRecords), 0);
  const std::vector<isapi_testing::SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].m_method, "GET");
  EXPECT_EQ(requests[0].m_path, std::string(kRosterPath) + "?Sp=BSOC&SID=1234");
  EXPECT_EQ(requests[1].m_path, std::string(kRosterPath) + "?Sp=GSOC&SID=1234");
}

// Three refusals that come before any connection is made. Each case undoes the previous one, so
// that one thing at a time is wrong and the messages come in the order of the cases.
TEST_F(SdhsaaRosterTest, NothingIsAskedForAnUnofferedSportABigCodeOrNoServer) {
  GTavrixNameGenerator::SetSportCode("BA");
  EXPECT_EQ(Download(), 0);
  GTavrixNameGenerator::SetSportCode("SO");
  SetCode("SDA40000");
  EXPECT_EQ(Download(), 0);
  SetCode("SDA1234");
  SetServer("");
  EXPECT_EQ(Download(), 0);
  EXPECT_THAT(m_prompt->Texts(),
              ElementsAre("SDHSAA doesn't currently offer this sport. Or feature not currently available from SDHSAA "
                          "server.",
                          "Error: Team code too large for SDSHAA SID parameter.  Download not attempted.",
                          "Error: No address is set for the SDHSAA roster server.  Fill in the setting \"SDHSAA "
                          "Roster Address\" of the Preferences.  Download not attempted."));
  EXPECT_EQ(m_server.ConnectionCount(), 0u);
}

// Covers the shaping of the jersey number: "7" is padded to " 7", "123" stays, "1234" is cut to
// "12" and an empty one becomes two spaces. The dark jersey goes into MISCLINE4 behind its label,
// empty values are read back as a space, and spaces before the title do no harm.
TEST_F(SdhsaaRosterTest, TheRowsBecomeTheRosterOfATeamWithoutPlayers) {
  const std::string reply = std::string("  ") + kTitle +
                            "7\t17\tAl\tAbel\tF\tSR<br>"
                            "123\t\tBo\tBaird\t\tJR<br>"
                            "1234\t4\tCy\tCole\tD\t<br>"
                            "a line without any tab<br>"
                            "\t8\tDi\tDunn\tG\tFR<br>" +
                            kEndOfRecords;
  EXPECT_EQ(Download(reply), 1);
  EXPECT_TRUE(m_chooser.m_calls.empty()) << "a team with its pseudo-player alone takes every player unasked";
  EXPECT_TRUE(m_prompt->Texts().empty());
  const std::vector<std::string> players = Players();
  ASSERT_EQ(players.size(), 4u);
  EXPECT_THAT(players, ElementsAre("1| 7|Alternate Jersey: 17|Al|Abel|F|SR", "1|123|Alternate Jersey: |Bo|Baird| |JR",
                                   "1|12|Alternate Jersey: 4|Cy|Cole|D| ", "1|  |Alternate Jersey: 8|Di|Dunn|G|FR"));

  // The intermediate file shows what the importer was given: each record has the season's own TMID
  // and is marked active.
  const std::string file = StreamFile();
  EXPECT_THAT(file, ::testing::HasSubstr("{ROSTERS\tPLRID\tTMID\tPLRACTIVE\tNUMBER\tMISCLINE4\tFIRSTNAME\tLASTNAME\t"
                                         "POSITION\tYEAR}\r\n"));
  const std::string tmid = std::to_string(m_team.m_ulTmID);
  for (const std::string& record : {"[1\t" + tmid + "\t1\t 7\t", "[2\t" + tmid + "\t1\t123\t",
                                    "[3\t" + tmid + "\t1\t12\t", "[5\t" + tmid + "\t1\t  \t"})
    EXPECT_THAT(file, ::testing::HasSubstr(record));
  // The line without a tab makes no record but still uses up its number, so Di Dunn after it is
  // record 5 and not 4.
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("[4\t")));
}

// The page's title is the same for each sport, so the columns must come from the sport code. The
// header is written even when no row follows the title, and the result of the download does not
// matter here.
TEST_F(SdhsaaRosterTest, TheRosterColumnsFollowTheSport) {
  const struct {
    const char* sport;
    const char* columns;
  } cases[] = {{"BB", "POSITION\tHEIGHT\tYEAR}"}, {"FB", "POSITION\tHEIGHT\tWEIGHT\tYEAR}"}, {"VB", "POSITION\tHEIGHT\tYEAR}"}};
  for (const auto& c : cases) {
    GTavrixNameGenerator::SetSportCode(c.sport);
    Download(std::string(kTitle) + kEndOfRecords);
    EXPECT_THAT(StreamFile(), ::testing::HasSubstr(std::string("\tLASTNAME\t") + c.columns)) << c.sport;
  }
}

// One ordinary player is enough to make the import resolve each record. The page's "7" is padded
// before the comparison, which is why it meets the stored " 7".
TEST_F(SdhsaaRosterTest, ATeamWithPlayersGoesThroughTheResolution) {
  AddPlayer(m_team.m_ulTmID, " 7", "Abel", "Al");
  m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(Download(std::string(kTitle) + "7\t\tAl\tAbel\tF\tSR<br>9\t\tEd\tEng\tM\tSO<br>" + kEndOfRecords), 1);
  ASSERT_EQ(m_chooser.m_calls.size(), 1u) << "Abel matches; Eng is asked about";
  EXPECT_EQ(m_chooser.m_calls[0].m_sItem, " 9\nEd\nEng");
  // Abel's position and year stay blank although the page has F and SR for him; Eng's row is
  // filled from the page because it is new.
  EXPECT_THAT(Players(), ElementsAre("1| 7| |Al|Abel| | ", "1| 9|Alternate Jersey: |Ed|Eng|M|SO"))
      << "the matched player keeps its values";
}

// Brackets delimit the records of the native file. Both are taken out of the value, so "x][9"
// arrives as "x9" and the fields after it keep their places.
TEST_F(SdhsaaRosterTest, AReservedCharacterFromTheServerStaysInItsValue) {
  EXPECT_EQ(Download(std::string(kTitle) + "5\t\tx][9\tFord\tM\tJR<br>" + kEndOfRecords), 1);
  EXPECT_THAT(Players(), ElementsAre("1| 5|Alternate Jersey: |x9|Ford|M|JR")) << "the \"]\" ends no record";
}

// Each case must return 0, raise exactly one message and leave the snapshot unchanged. A request
// that fails on its way shares the message of a page without an end; a page without its title has
// its own.
TEST_F(SdhsaaRosterTest, EveryFailureHasItsMessageAndLeavesTheSeason) {
  CIsapiTestServer tls(CIsapiTestServer::SELF_SIGNED_TLS);
  CSilentListener silent;
  // Shortens the wait for the silent listener. The setting is not the fixture's, so the value
  // returned here is put back at the end.
  const int32_t timeout = SetIsapiRequestTimeoutMs(500);
  const std::string noRecordEnd = "Error: End of Record character not found. Unexpected Format.  Import Failed.";
  // A complete page, so that the status 500 case can fail through its status alone.
  const std::string good = std::string(kTitle) + "7\t\tAl\tAbel\tF\tSR<br>" + kEndOfRecords;
  // In the same way the reply over the cap has both its title and its end, leaving its length as
  // the reason for the failure. The last case has the end and a piece of the title, but not the
  // title's beginning.
  const struct {
    const char* what;
    std::string server;
    SScriptedReply reply;
    std::string message;
  } cases[] = {
      {"no end of the records", m_server.Address(""), {200, std::string(kTitle) + "7\t\tAl\tAbel\tF\tSR<br>", {}},
       noRecordEnd},
      {"status 500", m_server.Address(""), {500, good, {}}, noRecordEnd},
      {"refused connection", platform::Format("http://127.0.0.1:%u", CIsapiTestServer::UnusedPort()), {}, noRecordEnd},
      {"time-out", silent.Address(), {}, noRecordEnd},
      {"over the cap", m_server.Address(""),
       {200, std::string(kTitle) + std::string(kIsapiMaxGetReplyBytes, 'x') + kEndOfRecords, {}}, noRecordEnd},
      {"self-signed server", tls.Address(""), {}, noRecordEnd},
      {"redirect to a file", m_server.Address(""), {302, "", {{"Location", "file:///etc/hostname"}}}, noRecordEnd},
      {"no start of the packet", m_server.Address(""), {200, std::string("DarkJersey<br>") + kEndOfRecords, {}},
       "Error: Start of packet not found. Unexpected Format.  Import Failed."},
  };
  const std::vector<std::string> before = Snapshot();
  for (const auto& c : cases) {
    m_prompt->Clear();
    SetServer(c.server);
    // Cases aimed at another address never reach this server; a reply queued for them would be
    // left over for the next case.
    if (c.server == m_server.Address("")) m_server.AddReply(c.reply);
    EXPECT_EQ(Download(), 0) << c.what;
    EXPECT_THAT(m_prompt->Texts(), ElementsAre(c.message)) << c.what;
    EXPECT_EQ(Snapshot(), before) << c.what;
  }
  SetIsapiRequestTimeoutMs(timeout);
}

// A directory of the same name stands where the stream file belongs, so opening it for writing
// fails. The page itself is good, so the message can come from nothing else.
TEST_F(SdhsaaRosterTest, AStreamFileThatCannotBeWrittenEndsTheDownload) {
  std::filesystem::create_directory(GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_from_stream.txt");
  const std::vector<std::string> before = Snapshot();
  EXPECT_EQ(Download(std::string(kTitle) + "7\t\tAl\tAbel\tF\tSR<br>" + kEndOfRecords), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Error: Failed to save temporary roster file.  Import Failed."));
  EXPECT_EQ(Snapshot(), before);
}

// Zorn is there so that the team has a player and the records are asked about. Abel takes the
// single answer; Eng finds none left, which counts as a Cancel. The download then reports failure,
// but Abel's row stays.
TEST_F(SdhsaaRosterTest, ACancelledPlayerKeepsOnlyThePlayersAddedBeforeIt) {
  AddPlayer(m_team.m_ulTmID, "99", "Zorn", "Zed");
  m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(Download(std::string(kTitle) + "7\t\tAl\tAbel\tF\tSR<br>9\t\tEd\tEng\tM\tSO<br>" + kEndOfRecords), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Error: Unable to import roster.  Import failed."));
  // The cancelled question is recorded as well.
  EXPECT_EQ(m_chooser.m_calls.size(), 2u);
  EXPECT_THAT(Players(), ElementsAre("1|99| |Zed|Zorn| | ", "1| 7|Alternate Jersey: |Al|Abel|F|SR"));
}

}  // namespace
}  // namespace import_testing
