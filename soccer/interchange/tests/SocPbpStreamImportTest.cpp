#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "platform/archive/AtomicFile.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/testing/NewSocPlay.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::kHomeTeam;
using interchange_testing::kVisitorTeam;

constexpr uint32_t kImportedGame = 40;

// The stream file of the exporting season's game 500 between its teams 101 (home) and 102:
// an event of each team and one of a team the file does not carry. Player
// 199 is not in the file's ROSTERS section; CARDID 2 and GOALID 1 are the
// exporting season's rows.
void WriteExportedStream() {
  CTavrixPbpDoc document(0);
  document.GetCompetition()->SetCOMPID(500);
  auto* period = new CTavrixPeriod(1);
  document.GetCompetition()->AddPeriod(period, nullptr);
  auto* home = new CVXSocEvent(kEventStartOfPlay, 1, TTmID(101));
  period->AddEvent(home, nullptr);
  CVXSocSegment* goal = NewSocPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {111, 0, 199}, 300);
  goal->SetGoalID(1);
  home->AddObject(goal, nullptr);
  auto* visitor = new CVXSocEvent(kEventStartOfPlay, 1, TTmID(102));
  period->AddEvent(visitor, home);
  visitor->AddObject(NewSocPlay(SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {121, 2}, 600), nullptr);
  visitor->AddObject(NewSocPlay(SOC_PLAY_SHOT, SOC_SUB_WIDE, {199}, 700), nullptr);
  auto* unknown = new CVXSocEvent(kEventStartOfPlay, 1, TTmID(777));
  period->AddEvent(unknown, visitor);
  const fs::path stream = GTavrixNameGenerator::GetCommonTavrixAppPath() / CTavrixImportExportFile::kPbpStreamFileName;
  document.OnSaveDocument(stream);
}

// The import as the table import leaves it: teams 101 and 102 resolved to
// the season's 1 and 2, players 111 and 121 to 11 and 21, the game new.
class StreamImport : public CVXSocImportExportFile {
 public:
  StreamImport() {
    EXPECT_EQ(LoadEntireStream("<VXSOC\t5.10\tn\tCOMPETITIONS>\r\n{TEAMS\tTMID}\r\n[101]\r\n[102]\r\n"
                               "{ROSTERS\tPLRID}\r\n[111]\r\n[121]\r\n"),
              1);
    m_aImportTeams[0]->m_nImportId = 101;
    m_aImportTeams[0]->m_nDatabaseId = kHomeTeam;
    m_aImportTeams[1]->m_nImportId = 102;
    m_aImportTeams[1]->m_nDatabaseId = kVisitorTeam;
    m_sections.SetMasterValue(0, 0, kHomeTeam);
    m_sections.SetMasterValue(0, 1, kVisitorTeam);
    m_sections.SetMasterValue(1, 0, interchange_testing::kActivePlayer);
    m_sections.SetMasterValue(1, 1, interchange_testing::kKeeper);
    m_aCompIds.assign(1, kImportedGame);
  }
};

class SocPbpStreamImportTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  static fs::path GameFile() { return GTavrixNameGenerator::GetPbpFilePath(kImportedGame); }
  static fs::path Stream() {
    return GTavrixNameGenerator::GetCommonTavrixAppPath() / CTavrixImportExportFile::kPbpStreamFileName;
  }
  // Each node of the saved game as "root id", "event team" or "play players goal-link".
  static std::vector<std::string> Nodes() {
    CTavrixPbpDoc document(0);
    document.OnOpenDocument(GameFile());
    std::vector<std::string> nodes;
    UTavrixDocIterator walk(&document);
    for (IQelLibEditableObject* node = walk.GetCurrent(); node; node = walk.NextObject()) {
      if (auto* event = dynamic_cast<CVXSocEvent*>(node)) {
        nodes.push_back("event " + std::to_string(event->GetTeamid().GetValue()));
      } else if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
        std::string text = "play";
        for (int slot = 0; slot < 3; ++slot) text += " " + std::to_string(play->GetPlayer(slot).GetValue());
        nodes.push_back(text + " goal " + std::to_string(play->GetGoalID()));
      } else if (auto* root = dynamic_cast<CTavrixCompetition*>(node)) {
        nodes.push_back("root " + std::to_string(root->GetCOMPID()));
      }
    }
    return nodes;
  }

  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(SocPbpStreamImportTest, SavesTheGameUnderTheSeasonsIds) {
  WriteExportedStream();
  platform::ReplaceFileBytes(GameFile(), {'o', 'l', 'd'});
  StreamImport file;
  ASSERT_EQ(file.ImportTavrixSerializedPlayByPlay(), 1);
  EXPECT_EQ(Nodes(), (std::vector<std::string>{
                         "root 40",
                         "event 1",
                         "play 11 0 10 goal 0",  // 199 is not in ROSTERS: the home team's player
                         "event 2",
                         "play 21 0 0 goal 0",  // the card's CARDS link goes
                         "play 20 0 0 goal 0",
                         "event 1",  // a team the file does not carry: the first team
                     }))
      << "the file at the path replaced";
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SocPbpStreamImportTest, AStreamThatDoesNotLoadLeavesNoFile) {
  for (const std::string& stream : {std::string("not an archive"), std::string()}) {
    platform::ReplaceFileBytes(Stream(), std::vector<uint8_t>(stream.begin(), stream.end()));
    StreamImport file;
    EXPECT_EQ(file.ImportTavrixSerializedPlayByPlay(), 0);
    EXPECT_FALSE(fs::exists(GameFile()));
  }
  fs::remove(Stream());
  StreamImport file;
  EXPECT_EQ(file.ImportTavrixSerializedPlayByPlay(), 0) << "no stream file";
  EXPECT_FALSE(fs::exists(GameFile()));
}

}  // namespace
