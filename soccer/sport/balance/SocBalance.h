// One team's balance in a game: its goals, shots on goal and shots fit
// together, its goalkeepers' saves match the opponent's shots on goal minus
// goals, and, for a game entered by game totals, the team totals entered per
// period (PERIODTOTALS) add up to the sums of its players' statistics. Each
// check compares two texts; the texts and marks are keyed by the balance
// page's control ids. Nothing is written.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

// The game whose statistics are checked.
struct SVXSocBalanceGame {
  std::string m_season;
  uint32_t m_compId = 0;
  uint8_t m_entryMode = 0;
  int m_openPeriod = 0;
};

// The game open for entry (a zero COMPID when none is open).
SVXSocBalanceGame GetOpenBalanceGame();

class CVXSocBalance {
 public:
  enum EMark { kNoMark, kPass, kFail };

  // The ids of the twenty texts and of the ten marks.
  static const std::array<int, 20> kTextIds;
  static const std::array<int, 10> kMarkIds;

  // Checks the home team of the game when the id is its home team's,
  // otherwise the visiting team.
  CVXSocBalance(const SVXSocBalanceGame& game, uint32_t team);

  // The checked team's abbreviation.
  const std::string& GetTitle() const { return m_title; }
  // The text of a text id; empty when the database gave nothing.
  std::string GetText(int id) const;
  EMark GetMark(int id) const;

 private:
  void LoadPlayerSums(uint32_t own, uint32_t opponent);
  void LoadPeriodTotals(uint32_t own);
  void Mark(int icon, bool pass) { m_marks[icon] = pass ? kPass : kFail; }
  int Number(int id) const;

  SVXSocBalanceGame m_game;
  std::string m_title;
  std::map<int, std::string> m_texts;
  std::map<int, EMark> m_marks;
};
