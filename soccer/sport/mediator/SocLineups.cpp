// Line-ups and substitutions of the soccer mediator: starting-line-up and
// substitution plays from the keypad and from the substitution dialog,
// line-ups edited in place or copied from the previous period, and
// substitutions inserted before a selected play.
#include <algorithm>

#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/mediator/EntryWrites.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/mediator/SocLineupDialogs.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr const char* kStartersEventError = "Cannot add starters event. Please contact Corvalen about this error.";
constexpr const char* kStartersSegmentError =
    "Cannot add starters segment. Please contact Corvalen about this error.";
constexpr const char* kSubstitutionEventError =
    "Cannot add substitution event. Please contact Corvalen about this error.";
constexpr const char* kSubstitutionSegmentError =
    "Cannot add substitution segment. Please contact Corvalen about this error.";
constexpr const char* kLineupsNotEntered = "The line-ups were not entered";
constexpr const char* kSubstitutionsNotEntered = "The substitutions were not entered";

// The event of a play, an event itself; null for anything else.
CTavrixEvent* EventOf(ITavrixEditableObject* object) {
  // A null object passes through both casts and gives null, which CollectOnFieldList takes as the
  // whole period.
  if (auto* play = dynamic_cast<CTavrixSegment*>(object)) return dynamic_cast<CTavrixEvent*>(play->GetParent());
  return dynamic_cast<CTavrixEvent*>(object);
}

int32_t StartOfPeriod(const ITavrixEditableObject* node) {
  return UVXSocPeriodTimes::StartOf(node ? node->GetPeriodNum() : 1);
}

// The stored clock of a shown clock time in the period (below 1: the open
// period), unless the season's clock counts up.
TTime StoredClock(TTime shown, int period) {
  if (!UVXSocClock::CountsUp()) UVXSocClock::ConvertClockTime(shown, UVXSocClock::kShownToStored, period);
  return shown;
}

// The keypad's main clock as stored; 0 without a keypad.
TTime LiveClock() {
  const ITavrixPlayEntryBar* bar = CTavrixPlaybyPlayMediator::GetDialog();
  return StoredClock(bar ? bar->GetMainPEDTimeClock() : TTime(0), 0);
}

}  // namespace

// The play comes back without a parent, so it belongs to the caller until it is added to an event.
CVXSocSegment* CVXSocPlaybyPlayMediator::NewTeamPlay(const TTmID& team, int32_t playType, int32_t subPlayType,
                                                     int32_t seconds, const TPlrID& player0) {
  auto* play = new CVXSocSegment(team, playType, subPlayType, seconds);
  play->SetPlayer(0, player0);
  return play;
}

// A parent means the tree holds the object, even if adding it reported a failure; deleting it then
// would leave the tree with a dangling pointer.
void CVXSocPlaybyPlayMediator::DeleteUnlinked(IQelLibEditableObject* object) {
  if (object && !object->GetParent()) delete object;
}

// Any team other than the home team counts as the visitor.
eEventClass CVXSocPlaybyPlayMediator::LineupClassOf(const TTmID& team) {
  return team == GActiveTeam::GetHomeTMID() ? kEventHomeStarters : kEventVisitorStarters;
}

// Takes over the play: with a full line-up it is deleted here, so the caller must not touch it
// after a 0. The check has to come before AddStarter, while the play is not yet counted among the
// players on the field.
int CVXSocPlaybyPlayMediator::AddStarterPlay(CVXSocSegment* play) {
  if (!play) return 0;
  if (auto* current = dynamic_cast<CVXSocEvent*>(GetCurrentEvent())) {
    CVXSocPlrIDArray onField;
    current->GetPlayersOnField(play->GetTMID(), onField);
    if (onField.IsLineupFull()) {
      delete play;
      return 0;
    }
  }
  if (!AddStarter(play)) return 0;
  auto* event = dynamic_cast<CTavrixEvent*>(play->GetParent());
  if (event) event->SetStats(1);
  RefreshInGameLists(event);
  return 1;
}

// Substitutions made at the same time share one event. The play joins when the current event holds
// substitutions and the last play of the period has the same time: after a play at 1200 seconds,
// another at 1200 joins it, while one at 1260 starts a new event.
int CVXSocPlaybyPlayMediator::AddSubstitutionPlay(CVXSocSegment* play) {
  if (!play) return 0;
  bool joins = false;
  const CTavrixEvent* current = GetCurrentEvent();
  if (current && current->GetEventType() == kEventSubstitutions && GetCurrentPeriod()) {
    const CTavrixEvent* last = GetCurrentPeriod()->GetTailEvent();
    const auto* lastPlay = last ? dynamic_cast<const CVXSocSegment*>(last->GetTailSegment()) : nullptr;
    joins = lastPlay && lastPlay->GetTime() == play->GetTime();
  }
  // The engine opens a substitutions event when none is current, and takes
  // it out again with the play when the play cannot be added.
  if (!joins) SetCurrentEvent(nullptr);
  return AddSub(play);
}

// Returns 1 only when both teams were applied and the writes committed. The && stops at the first
// team that fails, so the other one is then not attempted, but Commit is called either way.
int CVXSocPlaybyPlayMediator::ApplyStartersFromDialog(const SVXSocLineupRows& first, const SVXSocLineupRows& second,
                                                      int edit, CTavrixPeriod* period) {
  const CVXSocLineup firstList = BuildLineupFromRows(first);
  const CVXSocLineup secondList = BuildLineupFromRows(second);
  CTavrixEntryWrites writes(*this, kLineupsNotEntered);
  // The existing line-up events are handed over before EditStarters changes their plays.
  if (edit && period)
    for (const TTmID& team : {first.m_team, second.m_team}) writes.Keep(TeamLineupEvent(*period, team));
  const int applied =
      edit ? EditStarters(secondList, second.m_team, period) && EditStarters(firstList, first.m_team, period)
           : AddStartersEvent(firstList, first.m_team, true) && AddStartersEvent(secondList, second.m_team, true);
  return writes.Commit() ? applied : 0;
}

// Adds the event first and then one play per entry. An empty line-up still makes an event and
// counts as success. The first refused play ends the loop with 0, and the plays before it are not
// taken out here. Without the report switch a failure shows no message, which UsePreviousStarters
// relies on when it copies.
int CVXSocPlaybyPlayMediator::AddStartersEvent(const CVXSocLineup& lineup, const TTmID& team, bool report) {
  // A period never refuses an event: on a failed save it stays in the document.
  if (!AddEvent(new CVXSocEvent(LineupClassOf(team), kGroupLineup, team))) {
    if (report) platform::ShowMessage(kStartersEventError);
    return 0;
  }
  // Starters carry the start time of their period, not the time on the keypad.
  const int32_t start = StartOfPeriod(GetCurrentPeriod());
  for (const SVXSocLineupEntry& entry : lineup) {
    const int32_t position = CVXSocSegment::GetPositionSubType(entry.m_sPosition);
    if (!AddStarterPlay(NewTeamPlay(team, SOC_PLAY_STARTER, position, start, entry.m_player))) {
      if (report) platform::ShowMessage(kStartersSegmentError);
      return 0;
    }
  }
  return 1;
}

// Rewrites the team's line-up inside its existing event: the first play is kept and given the
// first entry, the others are deleted and made anew. It returns 0 without touching anything when
// the event, its first play or the new line-up is missing, so a line-up cannot be emptied this
// way.
int CVXSocPlaybyPlayMediator::EditStarters(const CVXSocLineup& lineup, const TTmID& team, CTavrixPeriod* period) {
  CTavrixEvent* event = period ? TeamLineupEvent(*period, team) : nullptr;
  if (!event || lineup.empty()) return 0;
  auto* kept = dynamic_cast<CVXSocSegment*>(event->GetHeadSegment());
  if (!kept) return 0;

  // The next play moves up after each deletion, so it is the one behind the kept play that goes
  // every time: 11 plays take 10 rounds. The count is read once, which ends the loop even if a
  // play cannot be deleted.
  for (int later = event->NumberOfSegments() - 1; later > 0 && kept->GetNext(); --later)
    DeleteObject(dynamic_cast<ITavrixEditableObject*>(kept->GetNext()));

  // The kept play's statistics are taken back while it changes players.
  const int32_t start = UVXSocPeriodTimes::StartOf(kept->GetPeriodNum());
  kept->SetStats(-1);
  // Changing the player before the statistics are taken back would subtract them from the wrong
  // player.
  kept->SetPlayer(0, lineup.front().m_player);
  kept->SetSubPlayType(CVXSocSegment::GetPositionSubType(lineup.front().m_sPosition));
  kept->SetTime(TTime(start));
  kept->Save();
  kept->SetStats(1);

  // Each entry goes directly behind the kept play, so they stand in reverse.
  for (auto entry = lineup.begin() + 1; entry != lineup.end(); ++entry) {
    // With entries A, B, C the event ends up as A, C, B.
    CVXSocSegment* play = NewTeamPlay(team, SOC_PLAY_STARTER, CVXSocSegment::GetPositionSubType(entry->m_sPosition),
                                      start, entry->m_player);
    if (!AddSegment(play, kept)) {
      DeleteUnlinked(play);
      platform::ShowMessage(kStartersSegmentError);
      return 0;
    }
    play->SetStats(1);
  }
  event->SetStats(1);
  RestoreState();
  return 1;
}

// Turns the rows of the dialog into substitution plays for both teams. Without the insert switch
// the plays are added at the live clock; with it they go before the stop event, which is the
// placeholder, at the given clock. A missing stop event means the comparison covers the whole
// period.
int CVXSocPlaybyPlayMediator::ApplySubstitutionsFromDialog(const SVXSocLineupRows& first,
                                                           const SVXSocLineupRows& second, int insert,
                                                           CTavrixPeriod* period, ITavrixEditableObject* stop,
                                                           const TTime& clock) {
  if (!period) return 0;
  CTavrixEntryWrites writes(*this, kSubstitutionsNotEntered);
  CTavrixEvent* stopEvent = EventOf(stop);
  if (insert) {
    if (!InsertSubstitutions(first, second, *period, stopEvent, clock) || !writes.Commit()) return 0;
    // The placeholder goes once every substitution is kept: while the
    // dialog stays open after a failure, it still marks the insertion point.
    if (stopEvent) DeleteObject(stopEvent);
    RestoreState();
    return 1;
  }
  const int applied = ApplyTeamSubstitutions(second, *period, stopEvent, nullptr) &&
                      ApplyTeamSubstitutions(first, *period, stopEvent, nullptr);
  return writes.Commit() ? applied : 0;
}

// Compares the wanted rows with the team's list on the field before the stop event and makes one
// play per difference. A player who stays but moves from D to M becomes a play with him both
// coming in and going out, which CollectOnFieldList later reads as a change of position.
int CVXSocPlaybyPlayMediator::ApplyTeamSubstitutions(const SVXSocLineupRows& rows, const CTavrixPeriod& period,
                                                     const CTavrixEvent* stop, const SInsertion* insertion) {
  // Only plays of the team change its list, so the other team's
  // substitutions made before do not matter.
  const SVXSocLineupChanges changes =
      ClassifyLineupChanges(BuildLineupFromRows(rows), CollectOnFieldList(period, rows.m_team, stop));
  for (size_t i = 0; i < changes.m_newForm.size(); ++i)
    if (!MakeSubstitution(changes.m_newForm[i], changes.m_oldForm[i], insertion)) return 0;
  return AddInOutSubstitutions(changes.m_comesIn, changes.m_goesOut, insertion);
}

// The lists are taken by value because pairs are removed as they are used. Goalkeepers are matched
// first: with a forward and a goalkeeper coming in for a goalkeeper and a defender, the
// goalkeepers form a pair and the forward then replaces the defender. By index alone the forward
// would replace the goalkeeper.
int CVXSocPlaybyPlayMediator::AddInOutSubstitutions(CVXSocLineup ins, CVXSocLineup outs,
                                                    const SInsertion* insertion) {
  const auto isGoalkeeper = [](const SVXSocLineupEntry& entry) {
    return platform::EqualsNoCase(entry.m_sPosition, "G");
  };
  for (auto in = ins.begin(); in != ins.end();) {
    auto out = isGoalkeeper(*in) ? std::find_if(outs.begin(), outs.end(), isGoalkeeper) : outs.end();
    // Field players, and a goalkeeper with no counterpart, wait for the pairing by index below.
    if (out == outs.end()) {
      ++in;
      continue;
    }
    if (!MakeSubstitution(*in, *out, insertion)) return 0;
    outs.erase(out);
    in = ins.erase(in);
  }

  // Stands for the missing side of a play; its invalid player makes MakeSubstitution take the team
  // from the other entry.
  const SVXSocLineupEntry none;
  if (ins.size() == outs.size()) {
    for (size_t i = 0; i < ins.size(); ++i)
      if (!MakeSubstitution(ins[i], outs[i], insertion)) return 0;
  } else if (ins.size() > outs.size()) {
    for (const SVXSocLineupEntry& in : ins)
      if (!MakeSubstitution(in, none, insertion)) return 0;
  } else {
    for (const SVXSocLineupEntry& out : outs)
      if (!MakeSubstitution(none, out, insertion)) return 0;
  }
  return 1;
}

// Makes one play, with the incoming player as player 0 and the outgoing one as player 1. The
// position is that of the incoming entry. Either side may be missing.
int CVXSocPlaybyPlayMediator::MakeSubstitution(const SVXSocLineupEntry& incoming, const SVXSocLineupEntry& outgoing,
                                               const SInsertion* insertion) {
  const TPlrID& lead = incoming.m_player.IsValid() ? incoming.m_player : outgoing.m_player;
  // With nobody on either side there is nothing to do, and 1 lets the caller carry on.
  if (!lead.IsValid()) return 1;
  const TTmID team = ITavrixPbpGameData::Get().GetPlayerTeam(lead);
  const int32_t position = CVXSocSegment::GetPositionSubType(incoming.m_sPosition);
  const auto newPlay = [&](const TTime& time) {
    CVXSocSegment* play = NewTeamPlay(team, SOC_PLAY_SUBSTITUTION, position, time.GetTotalSeconds(), incoming.m_player);
    play->SetPlayer(1, outgoing.m_player);
    return play;
  };

  if (!insertion) {
    if (AddSegment(newPlay(LiveClock()))) return 1;
    platform::ShowMessage(kSubstitutionSegmentError);
    return 0;
  }

  CTavrixEvent* after = insertion->m_pAfter;
  if (!after || !GetEditor()) return 0;
  // The first inserted substitution creates the event directly behind the anchor, and later ones
  // find it there as the anchor's next event. Both teams thus share one event, which carries the
  // team of the first play. Nothing else may be put behind the anchor in between.
  CTavrixEvent* event = m_bSubEventMade ? dynamic_cast<CTavrixEvent*>(after->GetNext()) : nullptr;
  if (!m_bSubEventMade) {
    event = NewSubsEvent(kEventSubstitutions, team);
    if (!AddEvent(event, after)) {
      DeleteUnlinked(event);
      platform::ShowMessage(kSubstitutionEventError);
      return 0;
    }
    m_bSubEventMade = 1;
  }
  // The period is passed explicitly because the insertion may lie in another period than the open
  // one, which LiveClock uses.
  CVXSocSegment* play = newPlay(StoredClock(insertion->m_clock, after->GetPeriodNum()));
  // Adding behind the tail keeps the plays in the order they were made.
  const int added = event && GetEditor()->AddSegment(play, event->GetTailSegment(), event);
  ResetPointers();
  if (added) return 1;
  DeleteUnlinked(play);
  platform::ShowMessage(kSubstitutionSegmentError);
  return 0;
}

// The anchor is the event before the placeholder, so the new event lands between the two. Without
// an anchor a substitution fails in MakeSubstitution. The flag is cleared before the run so that
// it starts a new event, and afterwards so that none is carried over.
int CVXSocPlaybyPlayMediator::InsertSubstitutions(const SVXSocLineupRows& first, const SVXSocLineupRows& second,
                                                  const CTavrixPeriod& period, CTavrixEvent* placeholder,
                                                  const TTime& clock) {
  const SInsertion insertion{placeholder ? dynamic_cast<CTavrixEvent*>(placeholder->GetPrev()) : nullptr, clock};
  m_bSubEventMade = 0;
  const int made = ApplyTeamSubstitutions(second, period, placeholder, &insertion) &&
                   ApplyTeamSubstitutions(first, period, placeholder, &insertion);
  m_bSubEventMade = 0;
  return made;
}

// Looks at the first two events of the previous period, where line-ups stand, and does nothing
// when there is no such period or it is empty.
void CVXSocPlaybyPlayMediator::UsePreviousStarters() {
  const CTavrixPeriod* current = GetCurrentPeriod();
  const auto* previous = current ? dynamic_cast<const CTavrixPeriod*>(current->GetPrev()) : nullptr;
  CTavrixEvent* first = previous ? previous->GetHeadEvent() : nullptr;
  if (!first) return;
  auto* second = dynamic_cast<CTavrixEvent*>(first->GetNext());
  CTavrixEntryWrites writes(*this, kLineupsNotEntered);
  CopyStartersEvent(first);
  if (second) CopyStartersEvent(second);
}

// Anything but a starting line-up is skipped. The jersey is left at 0, since AddStartersEvent
// reads just the player and the position.
void CVXSocPlaybyPlayMediator::CopyStartersEvent(CTavrixEvent* event) {
  if (!event || !event->IsStartingLineup()) return;
  CVXSocLineup lineup;
  for (auto* old = event->GetHeadSegment(); old; old = dynamic_cast<CTavrixSegment*>(old->GetNext()))
    lineup.push_back({old->GetPlayer(0), CVXSocSegment::GetPositionCode(old->GetSubPlayType()), 0});
  AddStartersEvent(lineup, event->GetTeamid(), false);
}

// Splits an event when needed: with plays P1, P2, P3 and P2 selected, P2 and P3 are detached, the
// substitutions event follows the one holding P1, and a new event behind it receives P2 and P3. On
// cancel, or with no line-up changed, they return to their old event.
void CVXSocPlaybyPlayMediator::InsertSubstitution(ITavrixEditableObject* selected) {
  // The substitutions go after `before`; a selected play that is not the
  // first of its event moves with its followers behind them.
  CTavrixEvent* before = nullptr;
  CTavrixSegment* cut = nullptr;
  if (auto* play = dynamic_cast<CVXSocSegment*>(selected)) {
    auto* event = dynamic_cast<CTavrixEvent*>(play->GetParent());
    if (event && play->GetPrev()) {
      before = event;
      cut = play;
    } else if (event) {
      before = dynamic_cast<CTavrixEvent*>(event->GetPrev());
    }
  } else if (auto* event = dynamic_cast<CVXSocEvent*>(selected)) {
    before = dynamic_cast<CTavrixEvent*>(event->GetPrev());
  }
  auto* period = before ? dynamic_cast<CTavrixPeriod*>(before->GetParent()) : nullptr;
  // An event must stand before the anchor, so the substitutions come third in the period at the
  // earliest. CollectOnFieldList skips the first two events and would not see them there.
  if (!period || !before->GetPrev() || !GetEditor()) return;

  IQelLibEditableObject* detached = cut ? DetachChain(cut) : nullptr;
  if (detached) UpdateEditor();
  // Remembered before the placeholder goes in, as it marks where the cut plays belong later.
  IQelLibEditableObject* following = before->GetNext();

  // The placeholder marks the insertion point: the line-ups are collected up to it, and the new
  // event is put before it.
  CTavrixEvent* placeholder = NewSubsEvent(kEventSubstitutions, TTmID());
  auto* placeholderPlay = new CVXSocSegment(GActiveTeam::GetActiveTMID(), SOC_PLAY_DUMMY, SOC_SUB_NONE, 0);
  // A placeholder that cannot be saved opens no dialog, and the cut plays
  // go back where they were.
  const bool placed = AddEvent(placeholder, before) || placeholder->GetParent();
  if (!placed) delete placeholder;
  int answer = platform::IDCANCEL;
  if (placed && GetEditor()->AddSegment(placeholderPlay, nullptr, placeholder)) {
    m_bDialogOpen = 1;
    // With no dialogs set the answer stays IDCANCEL, so the placeholder is removed and the cut
    // plays go back.
    if (m_pDialogs) answer = m_pDialogs->RunInsertSubstitutionDialog(period, placeholderPlay);
    m_bDialogOpen = 0;
  } else {
    DeleteUnlinked(placeholderPlay);
  }
  // After OK the placeholder is already gone, deleted by ApplySubstitutionsFromDialog; deleting it
  // again would use a dead pointer.
  if (placed && answer != platform::IDOK) {
    GetEditor()->DeleteObject(placeholder, 0);
    ResetPointers();
  }
  UpdateEditor();
  if (!detached) return;

  // A chain whose save fails stays in the tree, so that no play with its
  // statistics is lost; the next save writes it.
  if (answer == platform::IDOK && m_pDialogs->GetLineupChanged()) {
    // The event now before the remembered one is the last of those inserted. If the cut event
    // ended the period, the tail event takes that role.
    auto* last = dynamic_cast<CTavrixEvent*>(following ? following->GetPrev() : period->GetTailEvent());
    const auto* cutEvent = dynamic_cast<const CVXSocEvent*>(before);
    // The copy has the type, group and team of the cut event, so the moved plays stay in the same
    // kind of event.
    auto* copy = new CVXSocEvent(before->GetEventType(), cutEvent ? cutEvent->GetGroup() : 0, before->GetTeamid());
    if (!AddEvent(copy, last)) {
      DeleteUnlinked(copy);
      ReattachChain(before, detached);
    } else if (!copy->Prepend(detached) && !detached->GetParent()) {
      // A failed Prepend may still have linked the chain; it is reattached only when it has no
      // parent, as it would otherwise be linked twice.
      ReattachChain(copy, detached);
    }
  } else if (!before->Append(detached) && !detached->GetParent()) {
    ReattachChain(before, detached);
  }
  UpdateEditor();
}
