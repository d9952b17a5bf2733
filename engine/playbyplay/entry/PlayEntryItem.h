// The contract of every control of the play entry bar: the bar tells each
// item the event kind and the (play, sub-play) pair being entered, and the
// item decides from its lists whether it is shown, enabled and required.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/entry/PlayTypeArray.h"

class ITavrixPlayEntryItem {
 public:
  enum : int { SW_HIDE = 0, SW_SHOW = 5 };

  virtual ~ITavrixPlayEntryItem() = default;

  virtual void AddDisablePlays(int32_t play, int32_t subPlay) { m_arrDisabledPlays.Add(play, subPlay); }
  virtual void AddPlay(int32_t play, int32_t subPlay) { m_arrPlays.Add(play, subPlay); }
  // Clears the item's value.
  virtual void EmptyItem() = 0;
  virtual int EnableItem(int enable) { return m_bEnabled = enable; }
  // The team with possession when the item is the offence's, else its opponent.
  virtual const TTmID& GetTeamID() const;
  virtual int IsItemEnabled() const { return m_bEnabled; }
  // Ignored in find mode.
  virtual void SetEditMode(int edit) {
    if (!m_bFindMode) m_bEditMode = edit;
  }
  // Leaving find mode also forgets the item's part in the search.
  virtual void SetFindMode(int find) {
    m_bFindMode = find;
    if (!find) m_bUsedInFind = 0;
  }
  virtual void SetOffense(int offense) { m_bOffense = offense; }
  // The item becomes the offence's for the active team or an invalid one.
  virtual void SetTeam(const TTmID& team);
  // SW_SHOW or SW_HIDE; TRUE when shown.
  virtual int ShowItem(int showCommand) = 0;
  virtual void SwitchState(int32_t play, int32_t subPlay) = 0;
  virtual int IsDisabledPlay(int32_t play, int32_t subPlay) const {
    return m_arrDisabledPlays.FindMatch(play, subPlay);
  }
  virtual int IsDisabledEvent(int kind) const { return Holds(m_arrDisabledEvents, kind); }

  void AddEvent(int kind) { m_arrEvents.push_back(kind); }
  void AddDisabledEvent(int kind) { m_arrDisabledEvents.push_back(kind); }
  void SetRequired(int required) { m_bRequired = required; }
  void SetOptional(int optional) { m_bOptional = optional; }
  // Always when required, never when optional, else when the pair is listed.
  int IsRequired(int32_t play, int32_t subPlay) const;
  int IsEditMode() const { return m_bEditMode; }
  int IsFindMode() const { return m_bFindMode; }
  int IsOffense() const { return m_bOffense; }
  // Shown for a listed kind (always when required), enabled unless the kind
  // is also a disabled one: EnableItem, then ShowItem.
  void SwitchState(int kind);

  int m_bUsedInFind = 0;
  UPlayTypeArray m_arrPlays;
  UPlayTypeArray m_arrDisabledPlays;
  std::vector<int> m_arrEvents;
  std::vector<int> m_arrDisabledEvents;
  int m_bRequired = 0;
  int m_bOptional = 0;
  int m_bEnabled = 1;
  int m_bOffense = 1;
  int m_bEditMode = 0;
  int m_bFindMode = 0;

 protected:
  static bool Holds(const std::vector<int>& kinds, int kind);

 private:
  mutable TTmID m_team;  // the answer of GetTeamID
};
