// An event of a soccer period: ordinary plays (class 1), a timeout (2), an
// end of period (5), the end of the game (6), substitutions (7) or a team's
// starting line-up (8 home, 9 visitor). It guards the plays it accepts,
// marks the players on the field in game when its statistics are applied
// and carries the game-in-progress counters at its start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/playbyplay/Event.h"
#include "soccer/sport/play/SocGIPRec.h"

class CVXSocPlrIDArray;
class CVXSocSegment;

class CVXSocEvent : public CTavrixEvent {
  VX_DECLARE_SERIAL(CVXSocEvent)
 public:
  // The version of the soccer part of the archive record.
  static constexpr int32_t kRecordVersion = 1;
  static constexpr int kMaxStarters = 11;

  // The group tells the mediator's kinds of event apart: 1 plays, 2
  // substitutions, 3 line-ups, 4 timeouts, 0 period and game ends.
  CVXSocEvent(eEventClass eventClass = kEventDummy, int32_t group = 0, const TTmID& team = TTmID());
  CVXSocEvent(const CVXSocEvent& other) = default;
  ~CVXSocEvent() override = default;

  CVXSocEvent* Clone() const override;
  // Only soccer plays; a line-up takes at most eleven distinct players of
  // its own team. The result of the save, or 0 when refused.
  int AddObject(IQelLibEditableObject* child, IQelLibEditableObject* after) override;
  std::string GetString() const override;
  // Renews the open game's in-game marks from this event's line-ups (and
  // ends the game for class 6); the applied flag.
  int SetStats(int sign) override;
  // Every class but 2 to 9.
  int CanAcceptPlays() const override;
  std::unique_ptr<ITavrixGIPRec> GetNewGIPRec() const override;
  void GetNextGIP(ITavrixGIPRec& gip) override;
  void GetStartGIP(ITavrixGIPRec& gip) override;
  // Stores the start counters and hands the change on down the following
  // events until one already has them.
  void SetGIPRec(const ITavrixGIPRec& gip) override;

  // The team's players on the field during this event: true for 1 to 11.
  bool GetPlayersOnField(const TTmID& team, CVXSocPlrIDArray& players) const;
  // The counters up to and including `play`.
  void GetGIPThrough(ITavrixGIPRec& gip, const CTavrixSegment* play);
  // Gives the next event this event's counters after it.
  void PassGIPToNext();

  int32_t GetGroup() const { return m_nGroup; }

 protected:
  // The engine event's class reference, then the engine event's part.
  void SerializeHeader(platform::CArchive& archive) override;
  // The engine event's fields, then the record version and the group.
  void SerializeFields(platform::CArchive& archive) override;

 private:
  // The counters at the start of a line-up: those after the previous
  // period's last event, zero in the first period.
  GIPRec LineupStart() const;
  // The flags of every play of the game summed, up to `last` when given.
  GIPRec SumOfGame(const CTavrixSegment* last) const;
  // The counters after this event (GetNextGIP as a value); the game's sum is
  // taken from `gameTotal` when it holds one, and kept there when made.
  GIPRec NextCounters(std::optional<GIPRec>* gameTotal = nullptr);

  GIPRec m_gip;
  int32_t m_nGroup;
};
