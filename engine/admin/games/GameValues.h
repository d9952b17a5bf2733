// What the game dialog shows of one game, as the save reads it: the
// selections (none when a list has no selection) and the typed texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/variant/OleDateTime.h"

struct STavrixGameValues {
  std::optional<uint32_t> m_home;
  std::optional<uint32_t> m_visitor;
  std::optional<uint32_t> m_compType;
  // Edit mode: the game chosen in the game list.
  std::optional<uint32_t> m_selectedGame;
  // The entry-mode selection's position and text; no position without one.
  std::optional<int> m_entryModeIndex;
  std::string m_sEntryModeText;
  // The forfeit selection's position: 0 none, 1 home, 2 visitor.
  int m_nForfeitIndex = 0;
  platform::COleDateTime m_date;
  platform::COleDateTime m_startTime;
  platform::COleDateTime m_endTime;
  std::string m_sAttendance;
  std::string m_sPeriods;
  std::string m_sTicketsSold;
  std::string m_sCity;
  std::string m_sState;
  std::string m_sHomeRecord;
  std::string m_sVisitorRecord;
  bool m_bNeutral = false;
  bool m_bSellOut = false;
  bool m_bNightGame = false;
  bool m_bWebcast = false;
};
