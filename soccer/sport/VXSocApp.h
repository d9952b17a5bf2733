// The soccer program's application: it starts the engine with the soccer
// names (sport code, abbreviation, interface program, rule names).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/app/TavrixApp.h"

class CVXSocApp : public CTavrixApp {
 public:
  static constexpr const char kTitle[] = "Tavrix Soccer";

  CVXSocApp();

  // The program's start-up; 1 when the main window is shown.
  int InitInstance() override;

  // A forfeited game is won 1-0 in the first period by the side that did not
  // forfeit (kind 1 the home side forfeits, 2 the visitor), with nothing in
  // later periods, and gives 1. When the forfeiting side already trails, only
  // the later periods are emptied and it gives 0; kind 0 changes nothing.
  int UpdateCompForfeitScores(int forfeitKind, int status, std::vector<uint32_t>& homeScores,
                              std::vector<uint32_t>& visitorScores,
                              const std::string& season) override;
};
