// The open game's season, as the layers below the open game ask for it (the
// rules of the open season, the season update refused while one of its games
// is open).
#pragma once

#include <string>

class ITavrixOpenGameSeason {
 public:
  virtual ~ITavrixOpenGameSeason() = default;

  // 1 while a competition is open.
  virtual int IsCompOpen() const = 0;
  // The season the open game works in; it stays when the competition is closed.
  virtual std::string GetOpenSeason() const = 0;

  // The installed open game's season, or the stand-in for "no open game": no
  // competition open, season "".
  static ITavrixOpenGameSeason& Get();
};
