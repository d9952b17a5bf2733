// The engine's welcome page, shown while no game is open (view slot 11).
#pragma once

#include "engine/shell/views/TavrixView.h"

class CTavrixViewWelcome : public CTavrixView {
 public:
  static constexpr int IDD = 5001;
  CTavrixViewWelcome();
};
