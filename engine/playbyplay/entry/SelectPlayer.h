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
  // One of the players, chosen under the prompt: 1, or 0 when cancelled.
  virtual int DoGetPlayer(const TPlrIDArray& players, const std::string& prompt, TPlrID& chosen) = 0;
  // A player added from the preset record (team and jersey filled in) or
  // chosen from the team: 1, or 0 when cancelled.
  virtual int DoAddOrSelectPlayer(CTavrixDBPlayerRec& preset, const std::string& prompt, TPlrID& chosen) = 0;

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
