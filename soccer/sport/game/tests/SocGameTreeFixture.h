// A soccer game tree for the tests: the two teams of SocTeamsFixture with
// thirty players each, and a recording stand-in for the open game's tables,
// open period and status.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "soccer/sport/game/GameTables.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/testing/SocTeamsFixture.h"

// Records every call as a line of text, e.g. "status 0", "numperiods 1".
// It plays both soccer roles of the open game while it lives.
class CGameTablesDouble : public IVXSocGameTables, public IVXSocPlayGameData {
 public:

  int SetStatusAndSaveRecord(int32_t status) override {
    return Log("status " + std::to_string(status)), 1;
  }
  void ClearInGame() override { Log("clear in game"); }
  void SetOpenPeriod(int period) override {
    m_nOpenPeriod = period;
    Log("open period " + std::to_string(period));
  }
  bool HasPeriodScore(int period) override {
    return std::find(m_scores.begin(), m_scores.end(), period) != m_scores.end();
  }
  void AddPeriodScore(int period) override {
    m_scores.push_back(period);
    Log("add score " + std::to_string(period));
  }
  void DeletePeriodScore(int period) override {
    std::erase(m_scores, period);
    Log("delete score " + std::to_string(period));
  }
  int32_t GetNumPeriods() override { return m_nNumPeriods; }
  void SetNumPeriods(int32_t overtimes) override {
    m_nNumPeriods = overtimes;
    Log("numperiods " + std::to_string(overtimes));
  }
  int GetOpenPeriod() const override { return m_nOpenPeriod; }

  void Log(const std::string& line) { m_log.push_back(line); }

  int m_nOpenPeriod = 1;
  int32_t m_nNumPeriods = 0;
  std::vector<int> m_scores;
  std::vector<std::string> m_log;

 private:
  CScopedOpenGameRoles m_installed{CTavrixOpenGameRoles().Add<IVXSocGameTables, IVXSocPlayGameData>(this)};
};

class SocGameTreeFixture : public SocTeamsFixture {
 protected:
  SocGameTreeFixture() {
    // Players 101..130 play for the home team, 201..230 for the visitor.
    for (uint32_t n = 1; n <= 30; ++n) {
      m_data.m_players[100 + n] = {kHome, "H", "Player", std::to_string(n)};
      m_data.m_players[200 + n] = {kVisitor, "V", "Player", std::to_string(n)};
    }
  }

  CVXSocPeriod* AddPeriod() {
    auto* period = new CVXSocPeriod(0);
    m_game.AddPeriod(period, nullptr);
    return period;
  }
  static CVXSocEvent* AddEvent(CVXSocPeriod* period, eEventClass eventClass, uint32_t team = 0) {
    auto* event = new CVXSocEvent(eventClass, 1, TTmID(team));
    period->AddEvent(event, nullptr);
    return event;
  }
  static CVXSocSegment* Add(CVXSocEvent* event, CVXSocSegment* play) {
    event->AddObject(play, nullptr);
    return play;
  }
  // The statistics writes of one column as (player, value) pairs.
  std::vector<std::pair<uint32_t, int32_t>> Writes(const std::string& column) const {
    std::vector<std::pair<uint32_t, int32_t>> writes;
    for (const CGameDataDouble::SWrite& write : m_data.m_writes)
      if (write.m_sColumn == column) writes.emplace_back(write.m_nPlayer, write.m_nValue);
    return writes;
  }

  CGameTablesDouble m_tables;
};
