// The quick-display tests' world: a season with two rosters and a game open,
// the answer block of this test run, a main frame that records the requests
// handed to it, and items written to "QuickDisplay.ini".
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/liveoutputs/MappedFile.h"
#include "engine/liveoutputs/QuickDisplayItem.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace quickdisplay_testing {

class RecordingFrame : public ITavrixLiveOutputFrame {
 public:
  void SetPending801(const std::string& request) override { m_requests.push_back(request); }
  void SetSameMachineMessageMode(int mode, int broadcast) override {
    m_modes.push_back(platform::Format("%d %d", mode, broadcast));
  }
  std::vector<std::string> m_requests;
  std::vector<std::string> m_modes;
};

class QuickDisplayTest : public activecomp_testing::ActiveCompTest {
 protected:
  QuickDisplayTest() {
    CTavrixMainPortEx::SetBlockNameSuffix("-qd-" + std::to_string(getpid()));
    GTavrixNameGenerator::SetSportCode("SO");
    platform::AppProfile::SetIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() / "profile.ini");
  }
  ~QuickDisplayTest() override {
    platform::AppProfile::SetIniPath(m_previousProfile);
    m_block.Close();
    CTavrixMainPortEx::SetBlockNameSuffix("");
  }

  // The interface program's answer in the block TAVRIX_802.
  void Answer(const std::string& text) {
    if (!m_block.IsMapped())
      m_block.Create(CTavrixMainPortEx::Block802Name(), INVALID_HANDLE_VALUE, CTavrixMainPortEx::kBlockSize,
                     PAGE_READWRITE);
    m_block.Replace(text.data(), static_cast<uint32_t>(text.size()));
  }

  static void WriteInterface(const std::string& formats) {
    testing_support::WriteFile(CTavrixQuickDisplayItem::GetQdInterfaceFileName(), formats);
  }
  // Formats Plain (none), Player (Nickname, Number), Three (Nickname, Number,
  // LastName); display ports A and B.
  static void WriteConfiguration() {
    WriteInterface(
        "[Formats]\nCount=3\nFormat1=Player\tNickname\tNumber\nFormat2=Plain\nFormat3=Three\tNickname\tNumber\t"
        "LastName\n");
    testing_support::WriteFile(CTavrixQuickDisplayItem::GetQdItemFileName(),
                               "[DispPorts]\nCount=2\nPort1=B\nPort2=A\n");
  }

  static CTavrixQuickDisplayItem SaveItem(uint32_t number, const std::string& name, const std::string& format = "Plain",
                                          const std::string& port = "A", platform::StringArray params = {}) {
    CTavrixQuickDisplayItem item;
    item.SetId(number);
    item.m_strName = name;
    item.m_strLibrary = "LIB";
    item.m_strSequence = "SEQ";
    item.m_strFormat = format;
    item.m_strPort = port;
    item.m_astrParams = std::move(params);
    EXPECT_EQ(item.ItemSave(), 1);
    return item;
  }

  // Opens a game of the two teams with the home number 12 in it.
  void OpenGame() {
    m_homeSmith = AddPlayer(m_home, "7", "Smith", "John");
    m_homeJones = AddPlayer(m_home, "12", "Jones", "Al");
    const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY);
    Execute(platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, INGAME) VALUES (%u, %u, 1, 1)",
                             m_homeJones.GetAutoNumber(), game.GetAutoNumber()));
    ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    m_prompt->Clear();  // the game has no play-by-play file yet
  }

  // The change messages posted to the main window, as "wParam lParam".
  std::vector<std::string> Posted(uint32_t message) const {
    std::vector<std::string> posted;
    for (const auto& post : m_prompt->PostedSoFar())
      if (post.message == message) posted.push_back(platform::Format("%zu %zd", post.wParam, post.lParam));
    return posted;
  }

  RecordingFrame m_frame;
  GTavrixLiveOutputFrame::CRegistration m_frameInstalled = GTavrixLiveOutputFrame::Install(&m_frame);
  CTavrixDBPlayerRec m_homeSmith;
  CTavrixDBPlayerRec m_homeJones;

 private:
  std::filesystem::path m_previousProfile = platform::AppProfile::GetIniPath();
  CQLMappedFileT<char, CTavrixMainPortEx::kBlockSize> m_block;
};

}  // namespace quickdisplay_testing
