// The open game's competition as the season records ask for it.
#pragma once

#include "engine/database/teams/OpenGame.h"
#include "engine/foundation/types/CompID.h"

namespace open_game {

// Id 0 when no game is open.
inline TCompID OpenCompID() {
  return ITavrixOpenGame::IsGameOpen() ? ITavrixOpenGame::Get().GetOpenCompID() : TCompID();
}

}  // namespace open_game
