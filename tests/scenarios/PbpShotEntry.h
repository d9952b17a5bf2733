// Steps shared by the tests that enter a play-by-play game in the soccer main
// window: the line-ups, the starters entered through the view, and a shot
// placed on the field, given its jersey and entered, checked everywhere it
// shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/playbyplay/PbpDoc.h"
#include "soccer/ui/pbp/SocViewPbp.h"

namespace pbp_testing {

// A team's line-up: its keeper, then ten outfield players with jerseys 2 to
// 11 made by addPlayer(team, jersey, last name) -> the player's id.
template <class AddPlayer>
std::vector<uint32_t> MakeLineup(uint32_t team, uint32_t keeper, AddPlayer addPlayer) {
  std::vector<uint32_t> lineup{keeper};
  for (int jersey = 2; jersey <= 11; ++jersey)
    lineup.push_back(addPlayer(team, std::to_string(jersey), "Player" + std::to_string(jersey)));
  return lineup;
}

// Enters both line-ups as starters through the view's mediator, the keeper first.
void EnterStarters(CVXSocViewPbp& view, const std::vector<uint32_t>& home, const std::vector<uint32_t>& visitor);

// Checks that the view's mediator, editor and entry bar are the process's and
// its starters are on the field; then clicks the left quarter of the field,
// types jersey 9 and Enter, and checks the shot in the game's document, in the
// play-by-play file, on the field, in the tree, the home list and the line score.
void EnterAShotOnTheField(CVXSocViewPbp& view, CTavrixPbpDoc& document, const std::filesystem::path& pbpFile,
                          uint32_t homeTeam, const std::vector<uint32_t>& homeLineup);

}  // namespace pbp_testing
