// An event of a period in the play-by-play tree: a start of play that holds
// plays, a line-up, substitutions, a period end and so on, each for a team.
// Events hand the game-in-progress state on to each other; the engine's
// records carry nothing, a sport's events fill their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/foundation/types/GIPRec.h"
#include "engine/foundation/types/TmID.h"

class CTavrixSegment;

enum eEventClass : int32_t {
  kEventDummy = 0,
  kEventStartOfPlay = 1,
  kEventTimeOut = 2,
  kEventPenalty = 3,
  kEventGameStatus = 4,
  kEventEndOfPeriod = 5,
  kEventEndOfCompetition = 6,
  kEventSubstitutions = 7,
  kEventHomeStarters = 8,
  kEventVisitorStarters = 9,
  kEventUnspecified = 11,
};

class CTavrixEvent : public ITavrixEditableObject {
  VX_DECLARE_SERIAL(CTavrixEvent)
 public:
  CTavrixEvent() = default;
  CTavrixEvent(eEventClass eventClass, const TTmID& team)
      : m_nEventClass(eventClass), m_team(team) {}
  CTavrixEvent(const CTavrixEvent& other) = default;
  ~CTavrixEvent() override = default;

  CTavrixEvent* Clone() const override;
  // The text of the event class; a team's abbreviation and " starters" for
  // a line-up.
  std::string GetString() const override;
  // The parent period's number, 0 without one.
  int GetPeriodNum() const override;
  // The team for an object of exactly this class, else 0.
  uint32_t GetRawTeamID() const override;

  // Links a play after `after` (null: as the last play) and saves.
  virtual int AddSegment(CTavrixSegment* segment, CTavrixSegment* after);
  // Start of play.
  virtual int CanAcceptPlays() const;
  // Substitutions and line-ups.
  virtual int CanAcceptSub() const;
  virtual int DeleteSegment(CTavrixSegment* segment);
  // A new record of the sport's game-in-progress class, owned by the caller.
  virtual std::unique_ptr<ITavrixGIPRec> GetNewGIPRec() const;
  // Fills `gip` with the state after this event; nothing in the engine.
  virtual void GetNextGIP(ITavrixGIPRec& gip);
  // The first line-up event of the team at or after this one among its
  // siblings, or null.
  virtual CTavrixEvent* GetStartersEvent(const TTmID& team);
  // Fills `gip` with the state at the start of this event; nothing in the engine.
  virtual void GetStartGIP(ITavrixGIPRec& gip);
  // A play of the event is an ordinary substitution.
  virtual int HasSubs() const;
  virtual int IsContinuing() const { return 1; }
  // The event has no play yet.
  virtual int NeedsSegments() const;
  // Same class, event class and team.
  using ITavrixEditableObject::IsSimilar;
  virtual int IsSimilar(const ITavrixEditableObject* other) const;
  virtual int IsStartingLineup() const;
  // Copies the event class and the team.
  using ITavrixEditableObject::operator=;
  virtual CTavrixEvent& operator=(const CTavrixEvent& other);
  // Same class, event class and team.
  using ITavrixEditableObject::operator==;
  virtual bool operator==(const CTavrixEvent& other) const;
  // Stores a start state; nothing in the engine.
  virtual void SetGIPRec(const ITavrixGIPRec& gip);
  // Sets the team and refreshes the editor's text of a shown event.
  virtual void SetTeamid(const TTmID& team);

  eEventClass GetEventType() const { return m_nEventClass; }
  void SetEventType(eEventClass eventClass) { m_nEventClass = eventClass; }
  TTmID GetTeamid() const { return m_team; }
  CTavrixSegment* GetHeadSegment() const;
  CTavrixSegment* GetTailSegment() const;
  int NumberOfSegments() const { return NumberOfObjects(0); }
  int IsEndOfPeriod() const { return m_nEventClass == kEventEndOfPeriod; }
  int IsEndOfCompetition() const { return m_nEventClass == kEventEndOfCompetition; }

 protected:
  // The engine node's class reference (on loading only above schema 1; an
  // older event has neither class reference) and the tree node's.
  void SerializeHeader(platform::CArchive& archive) override;
  // The event class and the team id.
  void SerializeFields(platform::CArchive& archive) override;

 private:
  eEventClass m_nEventClass = kEventDummy;
  TTmID m_team;
};
