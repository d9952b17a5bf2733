// A season with two teams, an open-game slot and a record factory that hands
// out the engine's statistics record, whose team totals per period are only
// counted: the games of the game dialog's tests.
#pragma once

#include <string>

#include "engine/admin/games/GameValues.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/records/DBRecordFactory.h"
#include "engine/foundation/types/ListEntry.h"

namespace games_testing {

class GameRecord : public CTavrixDBCompStatsRec {
 public:
  explicit GameRecord(uint32_t key = 0) : CTavrixDBCompStatsRec(key) {}
  int AddPeriodTotalRecs() override {
    ++s_nTotalsAdded;
    return 1;
  }
  static inline int s_nTotalsAdded = 0;
};

class GameRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override { return new GameRecord; }
};

// Lists the three soccer entry modes.
class GamesApp : public activecomp_testing::GameDialogApp {
 public:
  int ListEntryModes(ListEntries& entries) override {
    entries = {{"Box score: Game Totals", 0}, {"Box score: Period by Period", 1}, {"Play-by-play: Simple mode", 2}};
    return 1;
  }
};

class GamesTest : public activecomp_testing::ActiveCompTest {
 protected:
  GamesTest() {
    GameRecord::s_nTotalsAdded = 0;
    m_gamesAppInstalled = GTavrixAppClient::Install(&m_gamesApp);
  }
  ~GamesTest() override = default;

  // The values of a new game of the fixture's teams in the entry mode, with
  // the periods typed.
  STavrixGameValues Values(int entryMode = EM_BOX_GAME_TOTALS, const std::string& periods = "2") const {
    STavrixGameValues values;
    values.m_home = m_home;
    values.m_visitor = m_visitor;
    values.m_compType = 2;
    values.m_entryModeIndex = entryMode;
    values.m_date = platform::COleDateTime(2024, 9, 14, 0, 0, 0);
    values.m_startTime = platform::COleDateTime(2024, 9, 14, 19, 5, 0);
    values.m_endTime = platform::COleDateTime(2024, 9, 14, 21, 0, 0);
    values.m_sPeriods = periods;
    return values;
  }

  // A PERIODS and a SEASON row of the game's home team in the period.
  void AddStatistics(uint32_t compId, int period) const {
    AddPeriod(compId, m_home, period, 1);
    Execute(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM) VALUES (%u, %u, %d)", compId,
                             m_homeKeeper.GetAutoNumber(), period));
  }

  int Count(const std::string& table, uint32_t compId) const {
    return std::stoi(QueryOne(platform::Format("SELECT COUNT(*) FROM %s WHERE COMPID=%u", table.c_str(), compId)));
  }

  GameRecordFactory m_factory;  // newest: the one the engine asks
  GamesApp m_gamesApp;
  GTavrixAppClient::Registration m_gamesAppInstalled;
};

}  // namespace games_testing
