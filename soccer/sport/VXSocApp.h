// The soccer program's application: it starts the engine with the soccer
// names (sport code, abbreviation, interface program, rule names).
#pragma once

#include "engine/foundation/app/TavrixApp.h"

class CVXSocApp : public CTavrixApp {
 public:
  static constexpr const char kTitle[] = "Tavrix Soccer";

  CVXSocApp();

  // The program's start-up; 1 when the main window is shown.
  int InitInstance() override;
};
