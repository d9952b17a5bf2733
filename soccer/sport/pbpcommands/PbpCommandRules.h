// When the play-by-play view's editing commands are offered: by what is
// selected in the play-by-play tree (a play and its type, an event, its
// kind and whether it has plays, a period, nothing) and whether the game is
// finished. Starting line-ups (plays 12, events 8 and 9) and period ends
// (plays 13) are edited through their own dialogs, not these commands.
#pragma once

#include <cstdint>

class CTavrixPlaybyPlayMediator;
class ITavrixEditableObject;

struct SVXSocPbpSelection {
  enum eKind { kNothing, kPlay, kEvent, kPeriod, kOther };

  eKind m_eKind = kNothing;
  int32_t m_nType = 0;       // the play's type or the event's kind
  bool m_bHasPlays = false;  // an event with plays

  static SVXSocPbpSelection Of(ITavrixEditableObject* selected);

  // A play that is neither a starter nor an end of period.
  bool IsEditablePlay() const;
  bool IsEmptyEvent() const { return m_eKind == kEvent && !m_bHasPlays; }
  // An event that is no starting line-up.
  bool IsEditableEvent() const;
};

class UVXSocPbpCommandRules {
 public:
  static bool CanInsertPlay(const SVXSocPbpSelection& selected, bool finished);
  static bool CanAddPlay(const SVXSocPbpSelection& selected, bool finished);
  // Once the game is finished, only its end can be deleted.
  static bool CanDeletePlay(const SVXSocPbpSelection& selected, bool finished);
  static bool CanDeleteEvent(const SVXSocPbpSelection& selected, bool finished);
  static bool CanInsertPeriod(const SVXSocPbpSelection& selected, bool finished);
  static bool CanDeletePeriod(const SVXSocPbpSelection& selected, bool finished);
  static bool CanInsertSub(const SVXSocPbpSelection& selected, bool finished);

  // Insert Play (before the selected play) and Add Play (after the selected
  // play, or after the last play of the selected event): a dummy play of the
  // active team, entered through the mediator. Only plays of an event take
  // one. 1 when the mediator entered it; a play the tree did not take is
  // deleted.
  static int InsertDummyPlay(CTavrixPlaybyPlayMediator& mediator, ITavrixEditableObject* selected, bool after);
};
