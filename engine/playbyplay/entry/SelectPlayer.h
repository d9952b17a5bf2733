// The player-selection dialog the entry cells open for a jersey number worn
// by several players or by none. The program installs it; without one every
// choice is cancelled.
#pragma once

#include <string>

#include "engine/foundation/types/PlrID.h"

class CTavrixDBPlayerRec;
class TPlrIDArray;

class ITavrixSelectPlayer {
 public:
  virtual ~ITavrixSelectPlayer() = default;
  // One of the players (empty caption and message: the dialog's own texts);
  // an id of 0 when cancelled.
  virtual TPlrID DoGetPlayer(const TPlrIDArray& players, const std::string& caption, const std::string& message) = 0;
  // A player chosen from the team or added from the record (team and typed
  // jersey filled in): -1 when cancelled, 0 without a dialog for a jersey
  // that is empty after trimming.
  virtual TPlrID DoAddOrSelectPlayer(CTavrixDBPlayerRec& player, const std::string& caption) = 0;

  static ITavrixSelectPlayer* Get() { return m_pInstalled; }
  // Returns the one it replaces.
  static ITavrixSelectPlayer* Install(ITavrixSelectPlayer* dialog) {
    ITavrixSelectPlayer* previous = m_pInstalled;
    m_pInstalled = dialog;
    return previous;
  }

 private:
  static inline ITavrixSelectPlayer* m_pInstalled = nullptr;
};
