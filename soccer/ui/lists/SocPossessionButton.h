// The possession button of the soccer entry bar: a click makes the other
// team active, then toggles the button's team.
#pragma once

#include "engine/playbyplay/ui/PlayEntryTeamButton.h"

class CVXSocPossessionButton : public CTavrixPlayEntryPossessionButton {
 public:
  using CTavrixPlayEntryPossessionButton::CTavrixPlayEntryPossessionButton;

 protected:
  void OnClicked() override;
};
