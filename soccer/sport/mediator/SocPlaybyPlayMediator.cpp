/*
 * Takes the plays, events and periods entered for a game into the document tree, credits their
 * statistics and brings the panes into line. An entry runs from AddSegment to AddEvent and, for
 * the first event, to AddPeriod, which comes back through AddSegment to close the period before.
 * The current period, event and segment are shared by nearly everything here: they decide where
 * the next play lands and which players count as on the field, and showing an older play moves
 * them. Statistics go to the open period, so SetOpenPeriod comes before the crediting.
 */
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"

#include <optional>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/tree/UndoableObjectAction.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/mediator/EntryWrites.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/game/SocDocumentParser.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/mediator/SocLineupDialogs.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/play/Shot.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocGIPRec.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

const char* const kSubstitutionAfterStarters = "There cannot be a substitution event \ndirectly after the starters event.";
const char* const kRemoveEmptyPeriod = "There Is An Empty Period!  Should This Period Be Removed?";
const char* const kPlayNotEntered = "The play was not entered";
const char* const kPeriodNotEntered = "The period was not entered";

// Both casts turn null into null, so callers can pass GetParent() or GetPrev() straight in and
// test only the result.
CVXSocSegment* AsPlay(IQelLibEditableObject* object) { return dynamic_cast<CVXSocSegment*>(object); }
CTavrixEvent* AsEvent(IQelLibEditableObject* object) { return dynamic_cast<CTavrixEvent*>(object); }

// The period holds an event that is not a starting line-up.
bool HasEventBesidesStarters(const CTavrixPeriod* period) {
  // A null period gives false, so a substitution entered before any period is refused like one
  // that directly follows the line-ups.
  for (IQelLibEditableObject* node = period ? period->GetHeadChild() : nullptr; node; node = node->GetNext())
    if (const CTavrixEvent* event = AsEvent(node); event && !event->IsStartingLineup()) return true;
  return false;
}

// The period's last play; an event without plays (a crash can leave one in
// the file before its first play) is passed over.
const CVXSocSegment* LastPlayOf(const CTavrixPeriod& period) {
  for (IQelLibEditableObject* event = period.GetTailChild(); event; event = event->GetPrev())
    if (const CVXSocSegment* play = AsPlay(event->GetTailChild())) return play;
  return nullptr;
}

// The clock of a play as the keypad shows it.
TTime ShownClock(const CVXSocSegment& play) {
  // Only this copy is converted, and only for a count-down clock; the play keeps its stored time.
  TTime time = play.GetTime();
  if (!UVXSocClock::CountsUp()) UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 0);
  return time;
}

// A goalkeeper's WIN, LOSS or TIE of the game, in its row of period 1.
void WriteDecision(uint32_t goalkeeper, const char* column) {
  // Both 0 and the all-ones value mean that no goalkeeper is set, and then no row is written.
  if (goalkeeper == 0 || goalkeeper == 0xFFFFFFFFu) return;
  // Names and values pair up by position: competition 12 and goalkeeper 7 select the row COMPID
  // 12, PERIODNUM 1, PLRID 7. A column added to one list needs its value at the same place in the
  // other.
  const platform::StringArray names = {"COMPID", "PERIODNUM", "PLRID"};
  const platform::StringArray values = {std::to_string(GTavrixActiveCompClient::GetOpenCompIDValue()), "1",
                                        std::to_string(goalkeeper)};
  CTavrixDBSeasonSingleStat(column, 1, &names, &values).SetStat(TPlrID(goalkeeper), 1);
}

}  // namespace

// The first event of a game finds no period, so period 1 is added before the base class places the
// event.
int CVXSocPlaybyPlayMediator::AddEvent(CTavrixEvent* event) {
  if (!GetCurrentPeriod()) AddPeriod(new CVXSocPeriod(1));
  return CTavrixPlaybyPlayMediator::AddEvent(event);
}

// Closes the current period with an end-of-period play, then adds the new one. With 45-minute
// halves, adding period 2 closes period 1 at 2700 seconds. The closing play opens its event while
// the old period is still current, so AddEvent does not lead back here.
int CVXSocPlaybyPlayMediator::AddPeriod(CTavrixPeriod* period) {
  if (!period) return 0;
  CTavrixEntryWrites writes(*this, kPeriodNotEntered, period);
  CTavrixPeriod* previous = GetCurrentPeriod();
  if (previous && !AddSegment(new CVXSocSegment(GActiveTeam::GetHomeTMID(), SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE,
                                                UVXSocPeriodTimes::EndOf(previous->GetPeriodNum())))) {
    // The period before could not be closed.
    delete period;
    return 0;
  }
  if (!CTavrixPlaybyPlayMediator::AddPeriod(period)) return 0;
  // The open period must be the new one before SetStats runs, or the credit would go to the period
  // just closed.
  SetOpenPeriod(period->GetPeriodNum());
  period->SetStats(1);
  if (!writes.Commit()) return 0;
  if (IVXSocGameInProgressBar* bar = GetSocGIPBar()) bar->ShowPeriod(CVXSocPeriodNumbersNum(period->GetPeriodNum()));
  // A first period has nothing left over to clear. After a later one, the null current event makes
  // the next ordinary play open an event of its own instead of joining the closing event.
  if (previous) {
    ResetStarterEvents();
    ClearInGameLists();
    RefreshStatsLists();
    SetCurrentEvent(nullptr);
    SetCurrentSegment(nullptr);
  }
  return 1;
}

// Takes over the play given to it: several paths that return 0 have deleted it, so the caller must
// not use it afterwards. Starters finish early, substitutions go to AddSubstitutionPlay, and other
// plays first get an event and are then placed by AddPlayWithStats. The steps after that, from the
// field times to the panes, are common to substitutions and ordinary plays.
int CVXSocPlaybyPlayMediator::AddSegment(CTavrixSegment* segment) {
  CVXSocSegment* play = AsPlay(segment);
  if (!play) {
    // An entered play belongs to the mediator: one it refuses is discarded.
    delete segment;
    return 0;
  }
  CTavrixEntryWrites writes(*this, kPlayNotEntered, play);
  CVXSocEvent* opened = nullptr;  // the event the play opens, saved with it
  const bool newPlaysEvent = !GetCurrentEvent() || !GetCurrentEvent()->CanAcceptPlays();
  const bool lineupOrSubstitution = play->IsNormalSub();
  if (lineupOrSubstitution) {
    if (play->GetPlayType() == SOC_PLAY_STARTER) {
      // The commit is tried only when the starter was added. A starter leaves here, so it neither
      // becomes the current segment in this method nor triggers the field time calculation below.
      if (!AddStarterPlay(play) || !writes.Commit()) return 0;
      RefreshListsForPlay(play);
      return 1;
    }
    // A period that holds nothing but line-ups takes no substitution; the user is told and the
    // play is discarded.
    if (!HasEventBesidesStarters(GetCurrentPeriod())) {
      platform::ShowMessage(kSubstitutionAfterStarters);
      delete play;
      return 0;
    }
    if (!AddSubstitutionPlay(play)) return 0;
  } else {
    int eventAdded = 1;
    // The play's own save below writes the event it opens as well.
    const auto addEventForPlay = [this, &opened](CVXSocEvent* event) {
      IQelLibEditableObjectDocument::CHeldSaves held(GetDocument());
      const int added = AddEvent(event);
      // Remembered so that SettleEventOfRefusedPlay can save or remove this event if its play does
      // not get in. It stays null when the play joins an event that already existed.
      if (added) opened = event;
      return added;
    };
    switch (play->GetPlayType()) {
      case SOC_PLAY_END_OF_PERIOD:
        eventAdded = addEventForPlay(new CVXSocEvent(kEventEndOfPeriod, kGroupEnds, GActiveTeam::GetHomeTMID()));
        ClearInGameLists();
        break;
      case SOC_PLAY_END_OF_COMPETITION:
        eventAdded = EndCompetition(play);
        if (ITavrixPlayEntryBar* keypad = GetDialog()) keypad->StartNextPlay(play);
        break;
      case SOC_PLAY_TIMEOUT:
        eventAdded = addEventForPlay(new CVXSocEvent(kEventTimeOut, kGroupTimeouts, play->GetTMID()));
        break;
      default:
        // An ordinary play joins the current event while that accepts plays; otherwise it opens a
        // new one for its own team.
        if (newPlaysEvent)
          eventAdded = addEventForPlay(new CVXSocEvent(kEventStartOfPlay, kGroupPlays, play->GetTMID()));
        break;
    }
    if (!eventAdded) {
      // Its event could not be saved: the play would land in another one.
      delete play;
      return 0;
    }
  }

  // Set before the play is in the tree; AddPlayWithStats sets it back to null when the play cannot
  // be added.
  SetCurrentSegment(play);
  if (!lineupOrSubstitution && !AddPlayWithStats(play, opened, writes)) return 0;
  // Field times are worked out up to this play's stored clock: a play at 12:34 passes 12 * 60 + 34
  // = 754 seconds. The play is in the tree by now, and its event is credited next.
  CVXSocDocumentParser(GetDocument()).ComputeTimes(play->GetTime().GetTotalSeconds(), 0);
  if (ITavrixEditableObject* event = AsEvent(play->GetParent())) event->SetStats(1);
  if (!writes.Commit()) return 0;
  // The counters are shown for the event in any case, but the in-game lists are rebuilt only when
  // it holds substitutions, as other plays leave the same players on the field.
  if (CTavrixEvent* current = GetCurrentEvent()) ShowEventCounters(current, current->HasSubs());
  RefreshListsForPlay(play);
  // A play placed on the field is shown there with the period's others.
  CVXSocShot shot;
  shot.SetFromPlay(*play);
  if (shot.HasPosition()) RefreshField();
  SetActiveTeam(GActiveTeam::GetActiveTMID());
  return 1;
}

// Places the play, credits it and, when saves were held, writes the file last, so that a failed
// write can still be answered by taking the entry out. Returns 1 once the play is in and credited
// and no write has failed.
int CVXSocPlaybyPlayMediator::AddPlayWithStats(CVXSocSegment* play, CTavrixEvent* opened,
                                               CTavrixEntryWrites& writes) {
  CTavrixPbpDoc* document = GetDocument();
  // Only a file already written is saved after the writes: a first save
  // that finds no file keeps the play in the tree, uncredited.
  std::optional<IQelLibEditableObjectDocument::CHeldSaves> held;
  if (play->LinksARow() && document && !document->GetFilePath().empty()) held.emplace(document);
  ITavrixPbpEditor* editor = GetEditor();
  if (!editor || !editor->AddSegment(play, nullptr, nullptr)) {
    // The hold has to end before the opened event is settled, because that may save the document
    // itself.
    held.reset();
    // A play the event refused, or whose save failed, is not in the tree;
    // one in the tree that could not be saved (no file) stays there.
    SetCurrentSegment(nullptr);
    // The parent tells the two failures apart: a play that has one belongs to the tree, and
    // deleting it here would leave the tree pointing at freed memory.
    if (!play->GetParent()) {
      delete play;
      SettleEventOfRefusedPlay(opened);
    }
    return 0;
  }
  play->SetStats(1);
  // Without a hold, the editor's add has already done the saving, so there is nothing left to
  // write.
  if (!held) return 1;
  // Released first, since a save asked for under the hold would not reach the file and its result
  // would say nothing about the write.
  held.reset();
  if (document->SaveDocument()) return 1;
  // The file kept is the one before the play, as the tree is again once the
  // entry is taken out; the failed write was shown.
  IQelLibEditableObjectDocument::CHeldSaves unsaved(document);
  return writes.Abandon();
}

// Decides what becomes of an event opened for a play that did not get in. A null event means that
// the play opened none, so nothing is done; otherwise the document's last write result chooses
// between keeping the event and removing it.
void CVXSocPlaybyPlayMediator::SettleEventOfRefusedPlay(CTavrixEvent* event) {
  CTavrixPbpDoc* document = GetDocument();
  ITavrixPbpEditor* editor = GetEditor();
  if (!event || !document || !editor) return;
  if (!document->WriteFailed()) {
    // The event refused the play: it is saved alone, as it would have been.
    document->SaveDocument();
    return;
  }
  // The write failed: the event goes with the play, so the tree matches the file kept.
  IQelLibEditableObjectDocument::CHeldSaves held(document);
  editor->DeleteObject(event, 0);
  // The removed event may still be the current one, so the pointers are reset before anything can
  // follow them.
  ResetPointers();
}

// Adds the end-of-game event, after offering to remove a last period that has no events. The offer
// needs a period before it, so a game's only period is kept. With period 3 empty after period 2, a
// yes makes period 2 current and the game ends there.
int CVXSocPlaybyPlayMediator::EndCompetition(CVXSocSegment* play) {
  CTavrixPeriod* period = GetCurrentPeriod();
  auto* previous = period ? dynamic_cast<CTavrixPeriod*>(period->GetPrev()) : nullptr;
  if (previous && period->NumberOfEvents() == 0 &&
      platform::ShowMessage(kRemoveEmptyPeriod, {}, platform::MB_YESNO) == platform::IDYES) {
    // A removal that cannot be saved is undone, and the game not ended.
    CTavrixEntryWrites removal(*this, kPlayNotEntered);
    removal.KeepGame();
    // Moved to the previous period before the deletion, so that the current period never points at
    // the deleted one.
    SetCurrentPeriod(previous);
    if (ITavrixPbpEditor* editor = GetEditor()) editor->DeletePeriod(period, 1);
    if (GetDocument()->WriteFailed()) return removal.Abandon();
    // Statistics credited from here on belong to the period that is now last, not to the one
    // removed.
    SetOpenPeriod(GetCurrentPeriod()->GetPeriodNum());
  }
  const int added = AddEvent(new CVXSocEvent(kEventEndOfCompetition, kGroupEnds, TTmID()));
  ShowClock(ShownClock(*play));
  return added;
}

int CVXSocPlaybyPlayMediator::ClearCompTables() { return CTavrixPlaybyPlayMediator::ClearCompTables() ? 1 : 0; }

// Deletes upwards: removing the only play of the only event in a period takes the play, the event
// and the period. DeleteSelectedPeriod relies on this when it merges two periods. A null object,
// or one without a parent, counts as done and returns 1.
int CVXSocPlaybyPlayMediator::DeleteObject(ITavrixEditableObject* object) {
  if (!object || !object->GetParent()) return 1;
  int result = 1;
  // The object, then each parent it leaves without children (an event,
  // then its period); the root has no parent and stays.
  for (ITavrixEditableObject* target = object; target && target->GetParent();) {
    // Read before the deletion, since the target cannot be asked for its parent afterwards.
    auto* parent = dynamic_cast<ITavrixEditableObject*>(target->GetParent());
    result = CTavrixPlaybyPlayMediator::DeleteObject(target);
    // The climb ends at a failed deletion or at the first parent that still has children.
    if (!result || !parent || parent->GetHeadChild()) break;
    // Showing the play that follows may have opened another period: the
    // emptied parent takes its statistics back from its own period.
    SetOpenPeriod(parent->GetPeriodNum());
    target = parent;
  }
  RefreshStatsLists();
  return result;
}

// The base class sets up every game; the rest is for a game without items. With 45-minute halves a
// count-down clock starts from 2700 seconds, and one that counts up starts from 0. Keypad and bar
// get the same text so that they agree.
void CVXSocPlaybyPlayMediator::Initialize() {
  CTavrixPlaybyPlayMediator::Initialize();
  CTavrixPbpDoc* document = GetDocument();
  if (document && document->GetCompetition()->NumberOfItems() > 0) return;
  // A new game: a count-down clock starts at the length of a half.
  const std::string clock = TTime(UVXSocClock::CountsUp() ? 0 : UVXSocPeriodTimes::EndOf(1)).GetFormattedTime(':');
  SetEntryClockText(clock);
  if (ITavrixPlayEntryBar* keypad = GetDialog()) keypad->SetGIPTime(clock);
  UpdateGIPGameTime(clock);
  if (IVXSocGameInProgressBar* bar = GetSocGIPBar()) bar->ShowPeriod(CVXSocPeriodNumbersNum(1));
  if (CTavrixEvent* event = GetCurrentEvent()) {
    GIPRec gip;
    event->GetStartGIP(gip);
    event->SetGIPRec(gip);
  }
}

// Carries an edit to everything that depends on it. A play first sends its event through this same
// method, which passes the event's record on, and then refreshes the lists; the object itself is
// updated last.
void CVXSocPlaybyPlayMediator::OnObjectChanged(ITavrixEditableObject* object) {
  if (!object) return;
  if (CVXSocSegment* play = AsPlay(object)) {
    OnObjectChanged(AsEvent(play->GetParent()));
    UpdateStatsListsForPlay(*play);
    // The snapshot holds the play as it was before the edit. If player 7 was replaced by player 9,
    // the row of 9 is refreshed from the play and the row of 7 from the snapshot.
    if (IQelLibUndoableObjectAction* action = PeekAction())
      if (const CVXSocSegment* before = AsPlay(action->GetSnapshot())) UpdateStatsListsForPlay(*before);
    if (IsGoal(*play)) {
      if (ITavrixLineScore* lineScore = GetGameScore()) lineScore->UpdateStatsList();
    } else if (play->GetPlayType() == SOC_PLAY_SUBSTITUTION) {
      // The plays after a substitution in its event happen at its time.
      for (IQelLibEditableObject* node = play->GetNext(); node; node = node->GetNext())
        if (CVXSocSegment* following = AsPlay(node)) {
          // A substitution moved from 600 to 660 seconds takes the plays behind it in the same
          // event to 660 as well.
          following->SetTime(play->GetTime());
          following->UpdateObject();
        }
      RecalculateTimeOnField(play->GetTime().GetTotalSeconds());
      play->Save();
    }
  } else if (auto* event = dynamic_cast<CVXSocEvent*>(object)) {
    if (event->GetEventType() == kEventSubstitutions) {
      // The event's old statistics are taken back before the new ones are set, so that an edited
      // substitution is not counted twice.
      event->DeleteStats();
      event->SetStats(1);
    }
    event->PassGIPToNext();
    if (ITavrixLineScore* lineScore = GetGameScore()) lineScore->UpdateStatsList();
  }
  object->UpdateObject();
}

// Recomputes field times period by period. A period with another after it is computed to its full
// end, the last one only to its last play: with 45-minute halves and a last play at 3600 seconds,
// period 1 runs to 2700 and period 2 to 3600. A last period without plays gets 0.
void CVXSocPlaybyPlayMediator::RebuildSportStats() {
  if (CTavrixPbpDoc* document = GetDocument()) {
    CVXSocDocumentParser parser(document);
    for (CTavrixPeriod* period = document->GetCompetition()->GetHeadPeriod(); period;) {
      auto* next = dynamic_cast<CTavrixPeriod*>(period->GetNext());
      const int number = period->GetPeriodNum();
      if (next) {
        parser.ComputeTimes(UVXSocPeriodTimes::EndOf(number), number);
      } else {
        const CVXSocSegment* last = LastPlayOf(*period);
        parser.ComputeTimes(last ? last->GetTime().GetTotalSeconds() : 0, number);
      }
      period = next;
    }
  }
  WriteGoalkeeperDecision();
}

// With no play given, every row of both statistics lists is refreshed and not just those of one
// play.
void CVXSocPlaybyPlayMediator::RefreshAfterRebuild() { RefreshListsForPlay(nullptr); }

void CVXSocPlaybyPlayMediator::WriteGoalkeeperDecision() {
  CVXSocCompRec competition(GTavrixActiveCompClient::GetOpenCompIDValue());
  if (!competition.GetRecord()) return;
  WriteDecisionStats(competition.m_dwHomeGoalieID, competition.m_dwGuestGoalieID, competition.m_sGoalieDecision);
}

// H is a home win, V a win for the visitors and T a tie credited to both goalkeepers; any other
// text writes nothing.
void CVXSocPlaybyPlayMediator::WriteDecisionStats(uint32_t homeGoalie, uint32_t guestGoalie,
                                                  const std::string& decision) {
  if (decision == "H") {
    WriteDecision(homeGoalie, "WIN");
    WriteDecision(guestGoalie, "LOSS");
  } else if (decision == "V") {
    WriteDecision(guestGoalie, "WIN");
    WriteDecision(homeGoalie, "LOSS");
  } else if (decision == "T") {
    WriteDecision(homeGoalie, "TIE");
    WriteDecision(guestGoalie, "TIE");
  }
}

// Brings panes and pointers back to the state of the tree, after the base class has restored its
// own. It ends in one of two ways: with an event to continue, whose clock, period and counters are
// shown, or with none, where the keypad waits for the start of play.
void CVXSocPlaybyPlayMediator::RestoreState() {
  CTavrixPlaybyPlayMediator::RestoreState();
  CTavrixEvent* event = GetCurrentEvent();
  // A closed period has nobody on the field and takes no more plays, so it is treated as having no
  // current event. The next ordinary play then opens a new one.
  if (event && event->IsEndOfPeriod()) {
    if (GetCurrentPeriod()) SetOpenPeriod(GetCurrentPeriod()->GetPeriodNum());
    SetCurrentEvent(nullptr);
    SetCurrentSegment(nullptr);
    ClearInGameLists();
    event = nullptr;
  }
  ITavrixGameInProgressBar* bar = GetGIPDialog();
  if (event) {
    TTime time(bar ? bar->GetClockText() : std::string(), 0);
    // A clock at zero or below gives way to the current play's time: with the bar at 0:00 and the
    // play at 754 seconds, the bar is set to 12:34.
    if (time.GetTotalSeconds() <= 0)
      if (const CVXSocSegment* current = AsPlay(GetCurrentSegment())) {
        time = current->GetTime();
        UpdateGIPGameTime(time.GetFormattedTime(':'));
      }
    if (time.GetTotalSeconds() < 0) time = TTime(0);
    SetEntryClockText(time.GetFormattedTime(':'));
    if (IVXSocGameInProgressBar* socBar = GetSocGIPBar(); socBar && GetCurrentPeriod())
      socBar->ShowPeriod(CVXSocPeriodNumbersNum(GetCurrentPeriod()->GetPeriodNum()));
    RefreshField();
    ShowEventCounters(event, true);
    return;
  }
  if (ITavrixPlayEntryBar* keypad = GetDialog()) keypad->SwitchState(static_cast<int>(kEventStartOfPlay));
  SetCurrentSegment(nullptr);
  if (bar && bar->GetClockText().empty()) UpdateGIPGameTime("0:00");
  SetEntryClockText(bar ? bar->GetClockText() : "0:00");
}

// Starters and substitutions open the substitution dialog, other plays are shown through
// ShowPlayState. An event or period stands for its first play, so one without plays returns 0.
int CVXSocPlaybyPlayMediator::ShowObject(ITavrixEditableObject* object) {
  if (CVXSocSegment* play = AsPlay(object)) {
    if (!play->IsNormalSub()) return ShowPlayState(play) ? 1 : 0;
    // The flag keeps a second dialog from opening if a starter or substitution is shown again
    // while one is running; that call only saves the play.
    if (!m_bDialogOpen) {
      CTavrixEvent* event = AsEvent(play->GetParent());
      SetCurrentEvent(event);
      m_bDialogOpen = 1;
      if (m_pDialogs)
        m_pDialogs->RunSubstitutionDialog(event ? dynamic_cast<CTavrixPeriod*>(event->GetParent()) : nullptr,
                                          play->GetTMID(), play);
      m_bDialogOpen = 0;
      if (ITavrixPlayEntryBar* keypad = GetDialog()) keypad->SetEditMode(0, 1);
    }
    play->Save();
    return 1;
  }
  if (auto* event = dynamic_cast<CVXSocEvent*>(object)) {
    if (event->IsStartingLineup()) return ShowObject(event->GetHeadSegment());
    return ShowPlayState(AsPlay(event->GetFirstChildLeaf())) ? 1 : 0;
  }
  if (auto* period = dynamic_cast<CVXSocPeriod*>(object)) return ShowPlayState(AsPlay(period->GetFirstChildLeaf())) ? 1 : 0;
  return 0;
}

CTavrixEvent* CVXSocPlaybyPlayMediator::NewSubsEvent(eEventClass eventClass, const TTmID& team) {
  return new CVXSocEvent(eventClass, kGroupSubstitutions, team);
}

void CVXSocPlaybyPlayMediator::SetLists(IVXSocInGameList* homeInGame, IVXSocInGameList* visitorInGame,
                                        IVXSocPbpStatList* homeStats, IVXSocPbpStatList* visitorStats) {
  SetInGameLists(homeInGame, visitorInGame);
  m_pHomeStats = homeStats;
  m_pVisitorStats = visitorStats;
}

void CVXSocPlaybyPlayMediator::SetGIPBar(IVXSocGameInProgressBar* bar) { SetGIPDialog(bar); }

CTavrixPlaybyPlayMediator::ViewRegistration CVXSocPlaybyPlayMediator::InstallSocView(IVXSocPbpView* view) {
  return InstallView(view);
}

// A pane of another kind casts to null just like a missing one, so callers need a single test.
IVXSocGameInProgressBar* CVXSocPlaybyPlayMediator::GetSocGIPBar() const {
  return dynamic_cast<IVXSocGameInProgressBar*>(GetGIPDialog());
}

IVXSocPbpView* CVXSocPlaybyPlayMediator::GetSocView() { return dynamic_cast<IVXSocPbpView*>(GetView()); }

IVXSocInGameList* CVXSocPlaybyPlayMediator::GetSocInGameList(const TTmID& team) const {
  return dynamic_cast<IVXSocInGameList*>(GetInGameList(team));
}

// True once the period has an event besides its line-ups and its last play closes neither the
// period nor the game. A last event without plays gives false.
bool CVXSocPlaybyPlayMediator::IsPeriodInProgress() const {
  const auto* period = dynamic_cast<const CVXSocPeriod*>(GetCurrentPeriod());
  if (!period || !period->HasEventsAfterStarters()) return false;
  const CTavrixEvent* last = period->GetTailEvent();
  const CTavrixSegment* play = last ? last->GetTailSegment() : nullptr;
  return play && play->GetPlayType() != SOC_PLAY_END_OF_PERIOD && play->GetPlayType() != SOC_PLAY_END_OF_COMPETITION;
}

// Both teams must have players on the field at the current event; the two arrays serve only for
// that check.
bool CVXSocPlaybyPlayMediator::HaveStarters() const {
  const auto* event = dynamic_cast<const CVXSocEvent*>(GetCurrentEvent());
  CVXSocPlrIDArray home, visitor;
  return event && event->GetPlayersOnField(GActiveTeam::GetHomeTMID(), home) &&
         event->GetPlayersOnField(GActiveTeam::GetVisitorTMID(), visitor);
}

// Reads the line-up and then the period's substitutions in order, each match replacing the one
// before, so the latest entry wins: a player who starts in goal and is later entered at another
// position gets the later code. The result stays blank when the player is in neither.
std::string CVXSocPlaybyPlayMediator::GetPlayerPosition(const TPlrID& player) const {
  const CTavrixPeriod* period = GetCurrentPeriod();
  if (!player.IsValid() || !period) return {};
  const TTmID team = player.GetTeam();
  std::string position;
  if (const CTavrixEvent* lineup = TeamLineupEvent(*period, team))
    for (IQelLibEditableObject* node = lineup->GetHeadChild(); node; node = node->GetNext())
      if (const CVXSocSegment* play = AsPlay(node); play && play->GetPlayer(0) == player)
        position = CVXSocSegment::GetPositionCode(play->GetSubPlayType());
  for (IQelLibEditableObject* node = period->GetHeadChild(); node; node = node->GetNext()) {
    const CTavrixEvent* event = AsEvent(node);
    if (!event || event->GetEventType() != kEventSubstitutions) continue;
    for (IQelLibEditableObject* leaf = event->GetHeadChild(); leaf; leaf = leaf->GetNext())
      if (const CVXSocSegment* play = AsPlay(leaf); play && play->GetTMID() == team && play->GetPlayer(0) == player)
        position = CVXSocSegment::GetPositionCode(play->GetSubPlayType());
  }
  return position;
}

void CVXSocPlaybyPlayMediator::GetPlayerShots(CVXSocShotArray& shots, const TPlrID& player,
                                              const std::vector<uint32_t>& periods) const {
  CVXSocDocumentParser(GetDocument()).CollectPlayerShots(shots, player, periods);
}

void CVXSocPlaybyPlayMediator::GetTeamShots(CVXSocShotArray& shots, const TTmID& team,
                                            const std::vector<uint32_t>& periods) const {
  CVXSocDocumentParser(GetDocument()).CollectTeamShots(shots, team, periods);
}

void CVXSocPlaybyPlayMediator::DrawShot(const CVXSocShot& shot) {
  if (IVXSocPbpView* view = GetSocView()) view->DrawShot(shot);
}

void CVXSocPlaybyPlayMediator::RefreshInGameLists(CTavrixEvent* event) {
  const auto* soccerEvent = dynamic_cast<const CVXSocEvent*>(event);
  if (!soccerEvent) return;
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()}) {
    CVXSocPlrIDArray players;
    ITavrixInGameList* list = GetInGameList(team);
    // When the event cannot supply a team's players, that list keeps what it shows.
    if (list && soccerEvent->GetPlayersOnField(team, players)) list->ShowPlayers(players);
  }
}

void CVXSocPlaybyPlayMediator::RefreshListsForPlay(CVXSocSegment* play) {
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()})
    if (IVXSocInGameList* list = GetSocInGameList(team)) list->MarkGoalie(play);
  if (play) {
    UpdateStatsListsForPlay(*play);
  } else {
    RefreshStatsLists();
  }
  if (ITavrixLineScore* lineScore = GetGameScore()) lineScore->UpdateStatsList();
}

// After the base class has shown the play, the counters and the current event step back to the
// event before, so the panes give the situation the play's event started from. The first event of
// a period has none before it, and then the base class's result stands.
bool CVXSocPlaybyPlayMediator::ShowPlayState(CVXSocSegment* play) {
  if (!play || !CTavrixPlaybyPlayMediator::ShowObject(play)) return false;
  CTavrixEvent* event = AsEvent(play->GetParent());
  if (CTavrixEvent* previous = event ? AsEvent(event->GetPrev()) : nullptr) {
    ShowEventCounters(previous, true);
    SetCurrentEvent(previous);
  }
  return true;
}

void CVXSocPlaybyPlayMediator::ShowEventState(CTavrixEvent* event, bool thisEvent, bool refresh) {
  if (event && !thisEvent) event = AsEvent(event->GetPrev());
  // Without a soccer bar the current event is not moved either.
  if (!event || !GetSocGIPBar()) return;
  ShowEventCounters(event, refresh || event->HasSubs());
  SetCurrentEvent(event);
}

// The event must not be null: the callers here test it first.
void CVXSocPlaybyPlayMediator::ShowEventCounters(CTavrixEvent* event, bool refreshLists) {
  if (IVXSocGameInProgressBar* bar = GetSocGIPBar()) {
    GIPRec gip;
    event->GetNextGIP(gip);
    bar->ShowGIP(gip);
  }
  if (refreshLists) RefreshInGameLists(event);
}

// A negative value asks for the current play's time, or 0 when there is no current play.
void CVXSocPlaybyPlayMediator::RecalculateTimeOnField(int32_t seconds) {
  if (seconds < 0) {
    const CVXSocSegment* current = AsPlay(GetCurrentSegment());
    seconds = current ? current->GetTime().GetTotalSeconds() : 0;
  }
  CVXSocDocumentParser(GetDocument()).ComputeTimes(seconds, 0);
}

void CVXSocPlaybyPlayMediator::RecalculateTimeOnField(ITavrixEditableObject* object) {
  if (!object) return;
  int period = object->GetPeriodNum();
  // The current play's period is passed as 0 rather than by number: with that play in period 2, an
  // object in period 2 passes 0 and one in period 1 passes 1.
  if (const CTavrixSegment* current = GetCurrentSegment(); current && current->GetPeriodNum() == period) period = 0;
  CVXSocDocumentParser(GetDocument()).ComputeTimes(0, period);
}

// Answers for the current event, which showing an older play moves back, and not for the latest
// state of the game.
bool CVXSocPlaybyPlayMediator::IsPlayerOnField(const TPlrID& player) const {
  const auto* event = dynamic_cast<const CVXSocEvent*>(GetCurrentEvent());
  CVXSocPlrIDArray players;
  return event && event->GetPlayersOnField(player.GetTeam(), players) && players.Member(player);
}

bool CVXSocPlaybyPlayMediator::IsEndOfPeriod(const CVXSocSegment& play) {
  return play.GetPlayType() == SOC_PLAY_END_OF_PERIOD;
}

bool CVXSocPlaybyPlayMediator::IsTimeout(const CVXSocSegment& play) { return play.GetPlayType() == SOC_PLAY_TIMEOUT; }

// Depends on whether the play names a scoring team, not on its play type.
bool CVXSocPlaybyPlayMediator::IsGoal(CVXSocSegment& play) { return play.GetScoringTeam().IsValid(); }

// Without a view the result is a default TTmID.
TTmID CVXSocPlaybyPlayMediator::GetTopTeam() const {
  const IVXSocPbpView* view = GetSocView();
  return view ? view->GetTopTeam() : TTmID();
}

void CVXSocPlaybyPlayMediator::RefreshField() {
  if (IVXSocPbpView* view = GetSocView()) view->RefreshField();
}

void CVXSocPlaybyPlayMediator::SetEntryClockText(const std::string& text) {
  if (ITavrixPlayEntryBar* keypad = GetDialog()) keypad->SetMainClockText(text);
}

// Bar and keypad are set from one text, so the two clocks cannot differ after this call.
void CVXSocPlaybyPlayMediator::ShowClock(const TTime& time) {
  const std::string text = time.GetFormattedTime(':');
  UpdateGIPGameTime(text);
  SetEntryClockText(text);
}

void CVXSocPlaybyPlayMediator::ClearInGameLists() {
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()})
    if (ITavrixInGameList* list = GetInGameList(team)) list->ClearPlayers();
}

void CVXSocPlaybyPlayMediator::RefreshStatsLists() {
  for (IVXSocPbpStatList* list : {m_pHomeStats, m_pVisitorStats})
    if (list) list->Refresh();
}

void CVXSocPlaybyPlayMediator::UpdateStatsListsForPlay(const CVXSocSegment& play) {
  for (IVXSocPbpStatList* list : {m_pHomeStats, m_pVisitorStats})
    if (list) list->UpdateStatsForPlay(play);
}
