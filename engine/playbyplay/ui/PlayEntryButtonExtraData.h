// A play button that edits an extra-data value of its button set in place
// of entering a play: one value at a time (style 1) or a set of bits
// (style 0). Only the set's SwitchStateExtraData checks it.
#pragma once

#include "engine/playbyplay/ui/PlayEntryButton.h"

class CTavrixPlayEntryButtonSet;

class CTavrixPlayEntryButtonExtraData : public CTavrixPlayEntryButton {
 public:
  using CTavrixPlayEntryButton::CTavrixPlayEntryButton;
  using CTavrixPlayEntryButton::SwitchState;

  int GetExtraDataValue() const override { return m_nExtraData; }
  // Gives the set its new value (this button's, or the set's bits with this
  // button's toggled), then the focus back to the bar: always TRUE.
  int BnClicked() override;
  void SwitchState(int32_t play, int32_t subPlay, int kind) override;
  void SwitchState(int32_t play, int32_t subPlay) override { SwitchState(play, subPlay, -1); }
  void SwitchStateExtraData(int value, int first) override;

  int GetStyle() const { return m_nStyle; }
  void SetStyle(int style) { m_nStyle = style; }
  int GetUseDefault() const { return m_bUseDefault; }
  void SetUseDefault(int useDefault) { m_bUseDefault = useDefault; }
  void SetExtraDataValue(int value) { m_nExtraData = value; }
  void SetButtonSet(CTavrixPlayEntryButtonSet* set) { m_pButtonSet = set; }

 private:
  int m_nStyle = 1;
  int m_bUseDefault = 1;
  int m_nExtraData = 0;
  CTavrixPlayEntryButtonSet* m_pButtonSet = nullptr;  // not owned
};
