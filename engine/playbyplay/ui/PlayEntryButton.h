// A play button of the play entry bar: it stands for a (play, sub-play)
// pair (or, as an event button, for an event kind), follows the entry item
// rules for what it shows, and checks itself when the bar's pair matches.
// A click tells the bar its pair or kind; a letter key fires it from the
// bar's keyboard table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/playbyplay/entry/PlayEntryItem.h"
#include "engine/ui/buttons/ButtonST.h"

class CTavrixPlayEntryButton : public CTavrixButtonST, public ITavrixPlayEntryItem {
 public:
  enum : int { VK_SHIFT = 16 };

  explicit CTavrixPlayEntryButton(QWidget* parent = nullptr);

  virtual int GetVirtualKey() const { return m_nVirtualKey; }
  virtual int SetVirtualKey(int key) { return m_nVirtualKey = key; }
  // With VK_SHIFT only while Shift is down, else only while it is up.
  virtual int PassesVirtualKey(bool shiftDown) const;
  virtual int GetExtraDataValue() const { return 0; }
  // Disables the buttons whose pair is not among the plays and sub-plays.
  virtual void DisableNonSimilarPlays(const std::vector<uint32_t>& plays, const std::vector<uint32_t>& subPlays);
  // Tells the bar the button's pair or kind (in set-up mode only toggles): TRUE when it did.
  virtual int BnClicked();
  virtual void SwitchState(int kind);
  virtual void SwitchState(int32_t play, int32_t subPlay, int kind);
  virtual void SwitchStateExtraData(int value, int first);
  // Fires the button for its accelerator: TRUE when it took the key.
  virtual int TranslateMsg(int key, bool shiftDown);

  void EmptyItem() override { m_tupPlays.Zero(); }
  int EnableItem(int enable) override;
  int IsItemEnabled() const override { return isEnabled(); }
  void SetFindMode(int find) override;
  int ShowItem(int showCommand) override;
  void SwitchState(int32_t play, int32_t subPlay) override { SwitchState(play, subPlay, -1); }

  void AddPlayTypes(int32_t play, int32_t subPlay) { m_tupPlays = TPlayTuple(play, subPlay); }
  void SetButtonText(const std::string& longText, const std::string& shortText);
  void SetChar(char key) { m_chKey = key; }
  void SetPlayTypeButton(int playType);
  void SetEventButton(int event);
  const TPlayTuple& GetPlays() const { return m_tupPlays; }
  // Takes the long caption when it fits in 100/80 of the width, then the place.
  void SetRectangle(const QRect& rect);
  static int SetSetUpButtonActive(int active) { return m_bSetUpButtonActive = active; }
  static int IsSetUpButtonActive() { return m_bSetUpButtonActive; }

  int m_bPlayTypeButton = 0;
  int m_bEventButton = 0;
  TPlayTuple m_tupPlays;
  char m_chKey = 0;
  int m_nVirtualKey = 0;
  std::string m_sShortText, m_sLongText;

 protected:
  // The width of a caption in the button's font.
  virtual int MeasureText(const std::string& text) const;
  // Shows or hides the button for the pair when its play list is not empty.
  void ShowForPair(int disabled, int32_t play, int32_t subPlay);

 private:
  static inline int m_bSetUpButtonActive = 0;
};
