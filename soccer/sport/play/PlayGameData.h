// What a soccer play needs of the open game beyond the engine's game data:
// the open period and the CARDS rows of card plays. The open game registers
// its implementation with SetGameData; until one is registered no game is
// open: the open period is 0 and every CARDS write fails.
#pragma once

#include <cstdint>
#include <string>

// One CARDS row as a card play writes it.
struct SVXSocCardRow {
  uint32_t m_nCompID = 0;
  uint32_t m_nPlrID = 0;
  int32_t m_nPeriod = 0;
  std::string m_sCardTime;  // the elapsed clock, minutes ":" seconds
  int32_t m_nCardType = 0;  // 0 yellow, 1 red
  std::string m_sCardDesc;
};

class IVXSocPlayGameData {
 public:
  virtual ~IVXSocPlayGameData() = default;

  // The open game's open period, 1 for the first; 0 when no game is open.
  virtual int GetOpenPeriod() const = 0;
  // Adds the row: 1 and its CARDID in `cardId`, or 0 when it was not added.
  virtual int AddCardRow(const SVXSocCardRow& row, uint32_t& cardId) = 0;
  // Deletes the row with that CARDID: 1, or 0 when it could not be deleted.
  virtual int DeleteCardRow(uint32_t cardId) = 0;

  // The registered implementation, or the stand-in for "no open game".
  static IVXSocPlayGameData& Get();
  static void SetGameData(IVXSocPlayGameData* gameData) { m_pGameData = gameData; }

 private:
  static inline IVXSocPlayGameData* m_pGameData = nullptr;
};
