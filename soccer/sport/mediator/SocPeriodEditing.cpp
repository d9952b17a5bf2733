// Period editing of the soccer mediator: a period inserted before the
// selected play or event (the period split there, closed and given the
// line-ups on the field), and a selected period deleted with its plays or
// with its plays moved to the period before or after it.
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/mediator/SocLineupDialogs.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr const char* kPeriodSelected = "Please select a play, not a period!\nInsert Period failed!";
constexpr const char* kInvalidSelection = "Invalid object selected.\nInsert Period failed!";
constexpr const char* kPlaysEventFailed = "Failed to add Plays event.\nInsert Period failed!";
constexpr const char* kRemovePlays = "This action will permanently remove plays.\nDo you wish to continue?";

CTavrixEvent* NextEvent(const IQelLibEditableObject* object) {
  return dynamic_cast<CTavrixEvent*>(object->GetNext());
}

// The event itself, or the first event after it that is not a line-up.
CTavrixEvent* SkipLineups(CTavrixEvent* event) {
  while (event && event->IsStartingLineup()) event = NextEvent(event);
  return event;
}

// The period's last play (its closing play); null when it has none.
CTavrixSegment* ClosingPlay(CTavrixPeriod* period) {
  return period ? dynamic_cast<CTavrixSegment*>(period->GetLastChildLeaf()) : nullptr;
}

// Deleting the play through the mediator also deletes its period: the
// period holds nothing else.
bool EmptiesPeriod(const CTavrixSegment& play) {
  const IQelLibEditableObject* event = play.GetParent();
  const IQelLibEditableObject* period = event ? event->GetParent() : nullptr;
  return period && period->NumberOfObjects(0) == 1 && event->NumberOfObjects(0) == 1;
}

}  // namespace

void CVXSocPlaybyPlayMediator::ReattachChain(IQelLibEditableObject* parent, IQelLibEditableObject* chain) {
  if (IQelLibEditableObject* tail = parent->GetTailChild()) {
    tail->SetNext(chain);
    chain->SetPrev(tail);
  } else {
    parent->SetHeadChild(chain);
  }
  chain->SetParent(parent);
}

IQelLibEditableObject* CVXSocPlaybyPlayMediator::DetachChain(IQelLibEditableObject* first) {
  if (IQelLibEditableObject* previous = first->GetPrev())
    previous->SetNext(nullptr);
  else if (IQelLibEditableObject* parent = first->GetParent())
    parent->SetHeadChild(nullptr);
  first->SetPrev(nullptr);
  first->SetParent(nullptr);
  return first;
}

int CVXSocPlaybyPlayMediator::InsertPeriodBeforeSelection() {
  ITavrixEditableObject* selected = GetEditor() ? GetEditor()->GetSelectedObject() : nullptr;
  if (!selected) return 0;
  if (dynamic_cast<CTavrixPeriod*>(selected)) {
    platform::ShowMessage(kPeriodSelected);
    return 0;
  }
  CTavrixEvent* splitAt = nullptr;
  if (auto* event = dynamic_cast<CTavrixEvent*>(selected)) {
    splitAt = SkipLineups(event);
  } else if (auto* play = dynamic_cast<CTavrixSegment*>(selected)) {
    auto* event = dynamic_cast<CTavrixEvent*>(play->GetParent());
    if (event && (event->IsStartingLineup() || !play->GetPrev())) {
      splitAt = SkipLineups(event);
    } else if (event) {
      auto* plays = new CVXSocEvent(kEventStartOfPlay, kGroupPlays, event->GetTeamid());
      if (!AddEvent(plays, event)) {
        DeleteUnlinked(plays);
        platform::ShowMessage(kPlaysEventFailed);
        return 0;
      }
      IQelLibEditableObject* moved = DetachChain(play);
      if (!plays->Append(moved) && !moved->GetParent()) {
        // Not saved: the plays stay in their event, and nothing is split.
        ReattachChain(event, moved);
        UpdateEditor();
        return 0;
      }
      splitAt = plays;
    }
  }
  if (!splitAt) {
    platform::ShowMessage(kInvalidSelection);
    return 0;
  }
  SplitPeriodAt(splitAt);
  UpdateEditor();
  return GetDocument() ? GetDocument()->SaveDocument() : 0;
}

int CVXSocPlaybyPlayMediator::SplitPeriodAt(CTavrixEvent* event) {
  auto* oldPeriod = dynamic_cast<CTavrixPeriod*>(event->GetParent());
  if (!oldPeriod || !GetEditor()) return 0;
  auto* newPeriod = new CVXSocPeriod(0);
  if (!GetEditor()->AddPeriod(newPeriod, oldPeriod)) {
    DeleteUnlinked(newPeriod);
    return 0;
  }
  IQelLibEditableObject* moved = DetachChain(event);
  if (!newPeriod->Append(moved) && !moved->GetParent()) {
    // Not saved: the events stay in their period, behind an empty one.
    ReattachChain(oldPeriod, moved);
    return 0;
  }

  if (CTavrixEvent* last = oldPeriod->GetTailEvent()) {
    const int32_t end = UVXSocClock::CountsUp() ? 0 : UVXSocPeriodTimes::EndOf(oldPeriod->GetPeriodNum());
    auto* close = new CVXSocSegment(last->GetTeamid(), SOC_PLAY_END_OF_PERIOD, 0, end);
    if (GetEditor()->AddSegment(close, last->GetTailSegment(), last)) {
      AddStartersFromField(last, newPeriod, GActiveTeam::GetVisitorTMID());
      AddStartersFromField(last, newPeriod, GActiveTeam::GetHomeTMID());
    } else {
      DeleteUnlinked(close);
    }
  }

  // The plays that moved were clocked in the period before; they run on
  // from its end. Later periods were clocked in their own and keep theirs.
  const int32_t offset = UVXSocPeriodTimes::EndOf(oldPeriod->GetPeriodNum());
  for (CTavrixEvent* moved = newPeriod->GetHeadEvent(); moved; moved = NextEvent(moved)) {
    if (moved->IsStartingLineup()) continue;
    for (auto* play = moved->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext()))
      if (auto* soccer = dynamic_cast<CVXSocSegment*>(play)) soccer->SetTime(soccer->GetTime() + TTime(offset));
  }
  return 1;
}

void CVXSocPlaybyPlayMediator::AddStartersFromField(CTavrixEvent* oldEvent, CTavrixPeriod* newPeriod,
                                                    const TTmID& team) {
  const auto* event = dynamic_cast<const CVXSocEvent*>(oldEvent);
  CVXSocPlrIDArray players;
  if (!event || !newPeriod || !event->GetPlayersOnField(team, players)) return;

  CTavrixEvent* lineup = NewSubsEvent(LineupClassOf(team), team);
  if (!AddLineupEvent(*GetEditor(), lineup, newPeriod->GetHeadEvent(), newPeriod)) {
    DeleteUnlinked(lineup);
    return;
  }

  const int32_t start = UVXSocPeriodTimes::StartOf(newPeriod->GetPeriodNum());
  bool firstPlayer = true;
  for (int i = 0; i < players.GetSize(); ++i) {
    if (!players[i].IsValid()) continue;
    const int32_t position = firstPlayer ? SOC_SUB_POS_GOALKEEPER : SOC_SUB_POS_NONE;
    firstPlayer = false;
    CVXSocSegment* play = NewTeamPlay(team, SOC_PLAY_STARTER, position, start, players[i]);
    if (!GetEditor()->AddSegment(play, nullptr, lineup)) DeleteUnlinked(play);
  }
}

void CVXSocPlaybyPlayMediator::DeleteSelectedPeriod() {
  auto* period = GetEditor() ? dynamic_cast<CVXSocPeriod*>(GetEditor()->GetSelectedObject()) : nullptr;
  if (!period) return;
  const int number = period->GetPeriodNum();
  auto* previous = dynamic_cast<CTavrixPeriod*>(period->GetPrev());
  auto* next = dynamic_cast<CTavrixPeriod*>(period->GetNext());

  IVXSocLineupDialogs::eDeletePeriodChoice choice = IVXSocLineupDialogs::kDeletePlays;
  if (period->GetHeadEvent()) choice = m_pDialogs ? m_pDialogs->AskDeletePeriod() : IVXSocLineupDialogs::kCancel;
  if (choice == IVXSocLineupDialogs::kCancel) return;

  if (choice == IVXSocLineupDialogs::kMoveToPrevious || choice == IVXSocLineupDialogs::kMoveToNext) {
    const bool toPrevious = choice == IVXSocLineupDialogs::kMoveToPrevious;
    CTavrixPeriod* target = toPrevious ? previous : next;
    if (!target) return;
    // The closing play between the two periods goes first. When it was all
    // its period held, that period went with it and the periods are merged.
    CTavrixSegment* closing = ClosingPlay(toPrevious ? previous : period);
    const bool emptied = closing && EmptiesPeriod(*closing);
    if (closing) DeleteObject(closing);
    if (!emptied) {
      // The emptied period goes once its events are saved in the other one;
      // when they cannot be, they stay where they were.
      IQelLibEditableObject* events = DetachChain(period->GetHeadEvent());
      if (toPrevious ? target->Append(events) : target->Prepend(events))
        period->GetParent()->DeleteObject(period);
      else if (!events->GetParent())
        ReattachChain(period, events);
    }
  } else {
    if (platform::ShowMessage(kRemovePlays, {}, platform::MB_YESNO | platform::MB_DEFBUTTON2) != platform::IDYES)
      return;
    GetEditor()->DeletePeriod(period, 0);
    ResetPointers();
    if (previous && !next)
      if (CTavrixSegment* closing = ClosingPlay(previous)) DeleteObject(closing);
  }
  // Current positions and line-ups may have been in the deleted period.
  RestoreState();
  if (number == 1) ClearInGameLists();
  if (ITavrixPlayEntryBar* bar = GetDialog()) bar->SetEditMode(0, 1);
  UpdateEditor();
}
