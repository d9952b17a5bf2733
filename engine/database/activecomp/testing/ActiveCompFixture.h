// An open season with two teams and their rosters, the process's open game
// installed in all its roles, a play-by-play document attached to it, and a
// sport application that records the game dialogs it is asked for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"

namespace activecomp_testing {

namespace fs = std::filesystem;

class GameDialogApp : public CTavrixApp {
 public:
  GameDialogApp() : CTavrixApp(GTavrixNameGenerator::GetAppName()) {}
  int DoDlgGameFull(int mode, const std::string& season, uint32_t compId, platform::IMainWindow* parent) override {
    m_calls.push_back(platform::Format("%d %s %u %s", mode, season.c_str(), compId, parent ? "parent" : "none"));
    return 1;
  }
  std::vector<std::string> m_calls;
};

class ActiveCompTest : public competitions_testing::CompetitionsTest {
 protected:
  ActiveCompTest() {
    m_appInstalled = GTavrixAppClient::Install(&m_app);
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    m_homeKeeper = AddPlayer(m_home, "1", "Keeper", "Ann");
    m_visitorKeeper = AddPlayer(m_visitor, "1", "Goalie", "Bea");
  }
  ~ActiveCompTest() override {
    GTavrixActiveCompClient::SetSilentRebuild(0);
    Game()->CloseCompetition();
  }

  static CTavrixDBActiveComp* Game() { return GTavrixActiveCompClient::GetActiveComp(); }

  static fs::path PbpFile(uint32_t compId) {
    return GTavrixNameGenerator::GetPbpFilePath(compId, GTavrixNameGenerator::GetSeasonPath(kSeason));
  }

  // A play-by-play file of the game holding the given number of periods.
  static void WritePbpFile(uint32_t compId, int periods) {
    CTavrixPbpDoc document(0);
    CTavrixCompetition* root = document.GetCompetition();
    root->SetCOMPID(compId);
    for (int number = 1; number <= periods; ++number) root->AddPeriod(new CTavrixPeriod(number), nullptr);
    document.OnSaveDocument(PbpFile(compId));
  }

  // Jet SQL on the engine's own connection to the season, as another part of
  // the program would write.
  static void Execute(const std::string& sql) { GTavrixSeasonDBClient::GetSeasonDB()->Execute(sql); }

  std::string Stored(uint32_t compId, const std::string& column) const {
    return QueryOne(platform::Format("SELECT %s FROM COMPETITIONS WHERE COMPID=%u", column.c_str(), compId));
  }

  CScopedOpenGameRoles m_openGame{Game()->GetRoles()};  // before the document attaches itself
  GameDialogApp m_app;
  GTavrixAppClient::Registration m_appInstalled;
  CTavrixPbpDoc m_document;  // attaches itself to the open game
  CTavrixDBPlayerRec m_homeKeeper;
  CTavrixDBPlayerRec m_visitorKeeper;
};

}  // namespace activecomp_testing
