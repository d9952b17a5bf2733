// The soccer "Game Information" dialog: the engine's game dialog with the
// soccer fields of a game (arena, three referees, the tournament and the
// number of overtimes in place of the number of periods). The soccer
// application runs it through its game-dialog hook.
#pragma once

#include <cstdint>
#include <string>

#include "engine/admin/games/ui/DlgGameFull.h"

class CVXSocCompRec;

class CVXSocDlgGameFull : public CTavrixDlgGameFull {
 public:
  using CTavrixDlgGameFull::CTavrixDlgGameFull;

  void LimitTextLength() override;
  void ResetFields(eFieldSet fields) override;
  void OnButtonSaveGame() override;

 protected:
  void OnInitDialog() override;

 private:
  CVXSocCompRec& SocRecord();
  // The soccer columns of the game chosen in the Game ID list.
  void LoadSelectedGame();
};
