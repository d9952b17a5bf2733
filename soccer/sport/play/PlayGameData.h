// What a soccer play needs of the open game beyond the engine's game data:
// the open period, the CARDS and GOALS rows of card and goal plays, the
// period scores and the tweets a play asks for. One of the open game's roles
// (engine/foundation/opengame); while none is installed no game is open: the
// open period is 0 and every write fails.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/TmID.h"

class CVXSocSegment;

// One CARDS row as a card play writes it.
struct SVXSocCardRow {
  uint32_t m_nCompID = 0;
  uint32_t m_nPlrID = 0;
  int32_t m_nPeriod = 0;
  std::string m_sCardTime;  // the elapsed clock, minutes ":" seconds
  int32_t m_nCardType = 0;  // 0 yellow, 1 red
  std::string m_sCardDesc;
};

// One GOALS row as a goal play writes it.
struct SVXSocGoalRow {
  uint32_t m_nCompID = 0;
  uint32_t m_nPlrID = 0;
  int32_t m_nPeriod = 0;
  std::string m_sGoalTime;  // the elapsed clock, minutes ":" seconds
  uint32_t m_nAsst1ID = 0;
  uint32_t m_nAsst2ID = 0;
  std::string m_sGoalDesc;
};

class IVXSocPlayGameData {
 public:
  virtual ~IVXSocPlayGameData() = default;

  // The bodies below answer while no game is open: this base is the stand-in
  // for "no open game".

  // The open game's open period, 1 for the first; 0 when no game is open.
  virtual int GetOpenPeriod() const { return 0; }
  // Adds the row: 1 and its CARDID in `cardId`, or 0 when it was not added.
  virtual int AddCardRow(const SVXSocCardRow&, uint32_t&) { return 0; }
  // Deletes the row with that CARDID: 1, or 0 when it could not be deleted.
  virtual int DeleteCardRow(uint32_t) { return 0; }
  // Writes the row: 1 and its GOALID in `goalId`, or 0 (`goalId` then holds
  // whatever the write left). Without an open game nothing is written.
  virtual int AddGoalRow(const SVXSocGoalRow&, uint32_t&) { return 0; }
  // Deletes the row with that GOALID: 1, or 0 when it could not be deleted.
  virtual int DeleteGoalRow(uint32_t) { return 0; }
  // Adds n to the team's score of the period of the open game; 1 or 0.
  virtual int AddToPeriodScore(const TTmID&, int, int) { return 0; }
  // Asks the main window's tweets for the text of the situation (4 score,
  // 6 end of period, 2 game over) after the play.
  virtual void RequestTweet(CVXSocSegment&, int32_t) {}

  // The installed open game, or the stand-in for "no open game".
  static IVXSocPlayGameData& Get();
};
