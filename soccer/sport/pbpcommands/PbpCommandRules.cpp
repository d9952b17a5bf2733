/*
 * Decides which play-by-play commands are available for the selected tree object, and adds a dummy
 * play next to it. Of reduces the selection to a kind, a type and whether an event has plays, so
 * the rules need no access to the tree. Each rule combines that value with whether the game is
 * finished.
 */
#include "soccer/sport/pbpcommands/PbpCommandRules.h"

#include <memory>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

SVXSocPbpSelection SVXSocPbpSelection::Of(ITavrixEditableObject* selected) {
  SVXSocPbpSelection selection;
  if (!selected) return selection;
  if (auto* play = dynamic_cast<CTavrixSegment*>(selected)) {
    selection.m_eKind = kPlay;
    selection.m_nType = play->GetPlayType();
  } else if (auto* event = dynamic_cast<CTavrixEvent*>(selected)) {
    selection.m_eKind = kEvent;
    selection.m_nType = event->GetEventType();
    selection.m_bHasPlays = event->GetHeadSegment() != nullptr;
  } else if (dynamic_cast<CTavrixPeriod*>(selected)) {
    selection.m_eKind = kPeriod;
  } else {
    // An object of another class still counts as a selection: CanInsertPeriod accepts it, while
    // the rules that ask for a play, an event or a period do not.
    selection.m_eKind = kOther;
  }
  return selection;
}

bool SVXSocPbpSelection::IsEditablePlay() const {
  // Starters and the end of a period are plays that these commands leave alone, so they can't be
  // inserted before, added after or deleted as plays.
  return m_eKind == kPlay && m_nType != SOC_PLAY_STARTER && m_nType != SOC_PLAY_END_OF_PERIOD;
}

bool SVXSocPbpSelection::IsEditableEvent() const {
  return m_eKind == kEvent && m_nType != kEventHomeStarters && m_nType != kEventVisitorStarters;
}

bool UVXSocPbpCommandRules::CanInsertPlay(const SVXSocPbpSelection& selected, bool finished) {
  return !finished && selected.IsEditablePlay();
}

bool UVXSocPbpCommandRules::CanAddPlay(const SVXSocPbpSelection& selected, bool finished) {
  return !finished && (selected.IsEditablePlay() || selected.IsEmptyEvent());
}

bool UVXSocPbpCommandRules::CanDeletePlay(const SVXSocPbpSelection& selected, bool finished) {
  // A finished game lets go only of its end: the play that ends the competition, or the event of
  // that type once it is empty.
  if (finished)
    return (selected.m_eKind == SVXSocPbpSelection::kPlay && selected.m_nType == SOC_PLAY_END_OF_COMPETITION) ||
           (selected.IsEmptyEvent() && selected.m_nType == kEventEndOfCompetition);
  return selected.IsEditablePlay() || selected.IsEmptyEvent();
}

bool UVXSocPbpCommandRules::CanDeleteEvent(const SVXSocPbpSelection& selected, bool finished) {
  return !finished && selected.IsEditableEvent();
}

bool UVXSocPbpCommandRules::CanInsertPeriod(const SVXSocPbpSelection& selected, bool finished) {
  return !finished && selected.m_eKind != SVXSocPbpSelection::kNothing;
}

bool UVXSocPbpCommandRules::CanDeletePeriod(const SVXSocPbpSelection& selected, bool finished) {
  return !finished && selected.m_eKind == SVXSocPbpSelection::kPeriod;
}

bool UVXSocPbpCommandRules::CanInsertSub(const SVXSocPbpSelection& selected, bool finished) {
  // An event that already has plays is enough here, whereas CanAddPlay accepts an event only when
  // it is empty.
  return !finished && (selected.IsEditablePlay() || selected.IsEditableEvent());
}

int UVXSocPbpCommandRules::InsertDummyPlay(CTavrixPlaybyPlayMediator& mediator, ITavrixEditableObject* selected,
                                           bool after) {
  auto* play = dynamic_cast<CTavrixSegment*>(selected);
  auto* event = dynamic_cast<CTavrixEvent*>(selected);
  // A play that does not hang in an event has no place for a neighbour.
  if (play && !dynamic_cast<CTavrixEvent*>(play->GetParent())) return 0;
  // Without a selected play only an event will do, and only for adding after; inserting before
  // needs a play to stand in front of.
  if (!play && !(after && event)) return 0;
  // The pointer frees the dummy on return unless it is released below. A dummy that has a parent
  // is released even when the mediator answers 0, since it would otherwise be deleted twice.
  auto dummy = std::make_unique<CVXSocSegment>(GActiveTeam::GetActiveTMID(), SOC_PLAY_DUMMY, SOC_SUB_NONE, 0);
  const int added = after ? mediator.AddSegment(dummy.get(), play ? play : event->GetTailSegment())
                          : mediator.InsertSegment(dummy.get(), play);
  // The tree owns a play it took in.
  if (added || dummy->GetParent()) dummy.release();
  return added;
}
