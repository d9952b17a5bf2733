// A stand-in for the open game's season: a competition is open while the
// season a test sets is not empty. It plays the season role while it lives.
#pragma once

#include <string>
#include <utility>

#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"

class COpenGameSeasonDouble : public ITavrixOpenGameSeason {
 public:
  explicit COpenGameSeasonDouble(std::string season = {}) : m_sSeason(std::move(season)) {}

  int IsCompOpen() const override { return !m_sSeason.empty(); }
  std::string GetOpenSeason() const override { return m_sSeason; }

  std::string m_sSeason;

 private:
  CScopedOpenGameRoles m_installed{CTavrixOpenGameRoles().Add<ITavrixOpenGameSeason>(this)};
};
