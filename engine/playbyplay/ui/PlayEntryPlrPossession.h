// A player cell with a possession button between the cell and the name,
// shown for the pairs and event kinds that list it: the button shows the
// cell's team and switches it.
#pragma once

#include "engine/playbyplay/ui/PlayEntryPlayer.h"

class CTavrixPlayEntryPossessionButton;

class CTavrixPlayEntryPlrPossession : public CTavrixPlayEntryPlayer {
 public:
  using CTavrixPlayEntryPlayer::CTavrixPlayEntryPlayer;

  void SetPossessionButton(CTavrixPlayEntryPossessionButton* button);
  void AddShowButtonPlay(int32_t play, int32_t subPlay) { m_arrShowButtonPlays.Add(play, subPlay); }
  void AddShowButtonEvent(int kind) { m_arrShowButtonEvents.push_back(kind); }
  // The player cell's layout with the button in the last 40 pixels of the name's place.
  void SetRowRect(const QRect& row, int width, int gap, float position);

  int ShowPlayer(const TPlrID& player, int check) override;
  void SwitchState(int kind) override;
  int EnableItem(int enable) override;
  int ShowItem(int showCommand) override;
  void SwitchState(int32_t play, int32_t subPlay) override;

  int m_bShowButtons = 0;
  UPlayTypeArray m_arrShowButtonPlays;
  std::vector<int> m_arrShowButtonEvents;
  QRect m_rcNameNarrow, m_rcButton, m_rcNameWide;

 protected:
  int ShowButton(int32_t play, int32_t subPlay) const { return m_arrShowButtonPlays.FindMatch(play, subPlay); }

 private:
  CTavrixPlayEntryPossessionButton* PossessionButton() const;
};
