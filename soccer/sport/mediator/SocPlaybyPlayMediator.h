// The soccer live-entry mediator. It decides what becomes of every play the
// scorer enters: whether it joins the current plays event or opens a new
// event (plays, timeout, end of period, end of game), or is a line-up or a
// substitution play; and it keeps the derived state in step: the
// game-in-progress counters and period, the in-game and statistics lists,
// the line score, the field and each player's time on the field. It also
// rebuilds the game's statistics with the goalkeepers' decisions, restores
// the clock and counters when a game is opened, and edits line-ups,
// substitutions and periods (SocLineups.cpp, SocPeriodEditing.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "soccer/sport/mediator/SocLineup.h"

class CTavrixEntryWrites;
class CVXSocSegment;
class CVXSocShot;
class CVXSocShotArray;
class IVXSocGameInProgressBar;
class IVXSocInGameList;
class IVXSocLineupDialogs;
class IVXSocPbpStatList;
class IVXSocPbpView;

class CVXSocPlaybyPlayMediator : public CTavrixPlaybyPlayMediator {
 public:
  using CTavrixPlaybyPlayMediator::AddEvent;
  using CTavrixPlaybyPlayMediator::AddPeriod;
  using CTavrixPlaybyPlayMediator::AddSegment;

  CVXSocPlaybyPlayMediator() = default;
  ~CVXSocPlaybyPlayMediator() override = default;

  // Adds period 1 first when the game has no current period.
  int AddEvent(CTavrixEvent* event) override;
  // Closes the current period at its end time, then appends the new one.
  // A period that cannot be added, or whose writes cannot be committed (the
  // user is told), is not kept: 0, and it is deleted.
  int AddPeriod(CTavrixPeriod* period) override;
  // A newly entered play: 1 when it is in the game. A play that is refused,
  // cannot be saved or whose statistics cannot be committed (the user is
  // told) is not kept: 0, and it is deleted.
  int AddSegment(CTavrixSegment* segment) override;
  int ClearCompTables() override;
  // Also deletes an event, then a period, left without children.
  int DeleteObject(ITavrixEditableObject* object) override;
  void Initialize() override;
  void OnObjectChanged(ITavrixEditableObject* object) override;
  void RestoreState() override;
  // Line-up and substitution plays open the substitution dialog.
  int ShowObject(ITavrixEditableObject* object) override;
  CTavrixEvent* NewSubsEvent(eEventClass eventClass, const TTmID& team) override;

  // The panes (each may be null). The bar and the view are the soccer
  // forms of the engine's panes.
  void SetLists(IVXSocInGameList* homeInGame, IVXSocInGameList* visitorInGame,
                IVXSocPbpStatList* homeStats, IVXSocPbpStatList* visitorStats);
  void SetGIPBar(IVXSocGameInProgressBar* bar);
  [[nodiscard]] static ViewRegistration InstallSocView(IVXSocPbpView* view);
  // The installed view when it is the soccer view; null otherwise.
  static IVXSocPbpView* GetSocView();
  void SetLineupDialogs(IVXSocLineupDialogs* dialogs) { m_pDialogs = dialogs; }
  IVXSocLineupDialogs* GetLineupDialogs() const { return m_pDialogs; }

  // The current period has events after its line-ups and its last play
  // ends neither the period nor the game.
  bool IsPeriodInProgress() const;
  // Both teams have players on the field at the current event.
  bool HaveStarters() const;
  // The player's position text as of the current period; empty when none.
  std::string GetPlayerPosition(const TPlrID& player) const;
  void GetPlayerShots(CVXSocShotArray& shots, const TPlrID& player,
                      const std::vector<uint32_t>& periods) const;
  void GetTeamShots(CVXSocShotArray& shots, const TTmID& team, const std::vector<uint32_t>& periods) const;
  void DrawShot(const CVXSocShot& shot);
  // Each team's in-game list shows its players on the field at the event.
  void RefreshInGameLists(CTavrixEvent* event);
  // Goalkeeper marks, statistics rows and line score after a play (null:
  // everything).
  void RefreshListsForPlay(CVXSocSegment* play);
  // Shows the play and the state after its event's previous event: true
  // when the play was shown.
  bool ShowPlayState(CVXSocSegment* play);
  void ShowEventState(CTavrixEvent* event, bool thisEvent, bool refresh);
  // Time on the field of the open period up to the clock time (negative:
  // the current play's).
  void RecalculateTimeOnField(int32_t seconds);
  // Time on the field of the object's period up to its end.
  void RecalculateTimeOnField(ITavrixEditableObject* object);
  bool IsPlayerOnField(const TPlrID& player) const;
  static bool IsEndOfPeriod(const CVXSocSegment& play);
  static bool IsTimeout(const CVXSocSegment& play);
  static bool IsGoal(CVXSocSegment& play);
  TTmID GetTopTeam() const;
  void RefreshField();
  void SetEntryClockText(const std::string& text);

  // Line-ups and substitutions (SocLineups.cpp).
  // One starting-line-up play; refused (deleted) when its team already has
  // a full line-up on the field.
  int AddStarterPlay(CVXSocSegment* play);
  // One substitution entered live.
  int AddSubstitutionPlay(CVXSocSegment* play);
  // The writes of each dialog are one entry: when they cannot be committed,
  // the plays and events they made are taken out again and the user is
  // told (0).
  //
  // The line-ups of the dialog: added, or with `edit` changed in place.
  int ApplyStartersFromDialog(const SVXSocLineupRows& first, const SVXSocLineupRows& second, int edit,
                              CTavrixPeriod* period);
  // The substitutions of the dialog: live, or with `insert` before `stop`,
  // the placeholder event, which goes once they are committed.
  int ApplySubstitutionsFromDialog(const SVXSocLineupRows& first, const SVXSocLineupRows& second,
                                   int insert, CTavrixPeriod* period, ITavrixEditableObject* stop,
                                   const TTime& clock);
  // Copies the previous period's line-ups into the current period.
  void UsePreviousStarters();
  // Inserts substitutions before the selected play or event.
  void InsertSubstitution(ITavrixEditableObject* selected);

  // Periods (SocPeriodEditing.cpp).
  int InsertPeriodBeforeSelection();
  void DeleteSelectedPeriod();

  int GetDialogOpen() const { return m_bDialogOpen; }

  // The goalkeepers' WIN, LOSS or TIE of the open game in their period-1
  // rows for a decision "H", "V" or "T" (other texts write nothing); an id
  // of 0 or -1 writes nothing for that side.
  static void WriteDecisionStats(uint32_t homeGoalie, uint32_t guestGoalie, const std::string& decision);

 protected:
  // The rebuild's soccer part: time on the field (the last period's up to
  // its last play) and the goalkeepers' decisions.
  void RebuildSportStats() override;
  // The lists and the line score show the rebuilt statistics.
  void RefreshAfterRebuild() override;

 private:
  // Where inserted substitutions go: after the event, at the clock time.
  struct SInsertion {
    CTavrixEvent* m_pAfter = nullptr;
    TTime m_clock{0};
  };

  // Event groups of the soccer events the mediator opens.
  enum : int32_t { kGroupEnds = 0, kGroupPlays = 1, kGroupSubstitutions = 2, kGroupLineup = 3, kGroupTimeouts = 4 };

  // The soccer forms of the panes the engine mediator holds.
  IVXSocGameInProgressBar* GetSocGIPBar() const;
  IVXSocInGameList* GetSocInGameList(const TTmID& team) const;
  void ClearInGameLists();
  void RefreshStatsLists();
  void UpdateStatsListsForPlay(const CVXSocSegment& play);
  // Ends the game with an end-of-game event; offers to remove an empty
  // period. The result of adding the event.
  int EndCompetition(CVXSocSegment* play);
  // Puts an ordinary play into the tree and credits it: 1 when it is kept.
  // A play that links a GOALS or CARDS row is saved once, after its writes,
  // link and all; the editor saves any other as it adds it. A play whose
  // file cannot be written is taken out again, its writes rolled back.
  int AddPlayWithStats(CVXSocSegment* play, CTavrixEvent* opened, CTavrixEntryWrites& writes);
  // After the play an event was opened for was not taken into the tree: the
  // event, whose save waited for the play's, is saved now, or, when the
  // play's write failed, leaves the tree as well.
  void SettleEventOfRefusedPlay(CTavrixEvent* event);
  // The event's counters after it in the bar; with `refreshLists` the
  // in-game lists from it too.
  void ShowEventCounters(CTavrixEvent* event, bool refreshLists);
  // The clock shown in the keypad and the bar, formatted with ':'.
  void ShowClock(const TTime& time);
  // The goalkeepers' WIN, LOSS or TIE from the competition's decision.
  void WriteGoalkeeperDecision();

  // SocLineups.cpp.
  // A new line-up event of the team with a play per entry; with `report` a
  // failure is shown.
  int AddStartersEvent(const CVXSocLineup& lineup, const TTmID& team, bool report);
  int EditStarters(const CVXSocLineup& lineup, const TTmID& team, CTavrixPeriod* period);
  // The substitutions that turn the team's list on the field in the period
  // before `stop` (null: the whole period) into the dialog's rows.
  int ApplyTeamSubstitutions(const SVXSocLineupRows& rows, const CTavrixPeriod& period, const CTavrixEvent* stop,
                             const SInsertion* insertion);
  int AddInOutSubstitutions(CVXSocLineup ins, CVXSocLineup outs, const SInsertion* insertion);
  // One substitution (a player for himself: a position change); live
  // without an insertion point.
  int MakeSubstitution(const SVXSocLineupEntry& incoming, const SVXSocLineupEntry& outgoing,
                       const SInsertion* insertion);
  // Both teams' substitutions in one new event before the placeholder
  // event.
  int InsertSubstitutions(const SVXSocLineupRows& first, const SVXSocLineupRows& second, const CTavrixPeriod& period,
                          CTavrixEvent* placeholder, const TTime& clock);
  void CopyStartersEvent(CTavrixEvent* event);

  // SocPeriodEditing.cpp.
  int SplitPeriodAt(CTavrixEvent* event);
  void AddStartersFromField(CTavrixEvent* oldEvent, CTavrixPeriod* newPeriod, const TTmID& team);

  // Shared by SocLineups.cpp and SocPeriodEditing.cpp.
  // A line-up, substitution or period-end play of the team at the clock
  // (elapsed seconds) with player 0.
  static CVXSocSegment* NewTeamPlay(const TTmID& team, int32_t playType, int32_t subPlayType,
                                    int32_t seconds, const TPlrID& player0);
  // Deletes a play or an event that is not in the tree (refused, or taken
  // out again because its save failed); one in the tree stays.
  static void DeleteUnlinked(IQelLibEditableObject* object);
  // Cuts the sibling chain before `first`: `first` and the siblings after
  // it leave their parent as a detached chain, which is returned.
  static IQelLibEditableObject* DetachChain(IQelLibEditableObject* first);
  // Puts a chain that DetachChain cut off (and a failed save gave back)
  // behind the last child of `parent` again, without saving.
  static void ReattachChain(IQelLibEditableObject* parent, IQelLibEditableObject* chain);
  // The starting line-up class of the team: 8 home, 9 otherwise.
  static eEventClass LineupClassOf(const TTmID& team);

  int32_t m_bDialogOpen = 0;
  int32_t m_bSubEventMade = 0;
  IVXSocPbpStatList* m_pHomeStats = nullptr;
  IVXSocPbpStatList* m_pVisitorStats = nullptr;
  IVXSocLineupDialogs* m_pDialogs = nullptr;
};
