// A period of the game in the play-by-play tree; its children are the
// period's events in order. Applying its statistics marks both teams as
// having played and started the open period.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/foundation/types/TmID.h"

class CTavrixEvent;

class CTavrixPeriod : public ITavrixEditableObject {
  VX_DECLARE_SERIAL(CTavrixPeriod)
 public:
  CTavrixPeriod() = default;
  explicit CTavrixPeriod(int32_t number) : m_nPeriodNum(number) {}
  CTavrixPeriod(const CTavrixPeriod& other) = default;
  // Copies the period number.
  using ITavrixEditableObject::operator=;
  CTavrixPeriod& operator=(const CTavrixPeriod& other) = default;
  ~CTavrixPeriod() override = default;

  CTavrixPeriod* Clone() const override;
  // "A Period".
  std::string GetString() const override;
  int GetPeriodNum() const override { return m_nPeriodNum; }
  // +1 applies (PLAYED and STARTED of the open period set to 1 for both
  // teams' pseudo-players), -1 takes back (set to 0): the logical and of
  // the four writes; 0 when already in that state (nothing written); 0: 1.
  int SetStats(int n) override;

  // Links an event after `after` (null: as the last event) and saves.
  virtual int AddEvent(CTavrixEvent* event, CTavrixEvent* after);
  virtual int DeleteEvent(CTavrixEvent* event);
  // Recomputes what the events derive from the database; nothing in the engine.
  virtual void RefreshGIPs() {}

  CTavrixEvent* GetHeadEvent() const;
  CTavrixEvent* GetTailEvent() const;
  int NumberOfEvents() const { return NumberOfObjects(0); }
  // The plays of all its events.
  int NumberOfSegments() const;
  // The team's first line-up event in the period, or null.
  CTavrixEvent* GetStartersEvent(const TTmID& team) const;

 protected:
  // The engine node's class reference, then the tree node's (both always).
  void SerializeHeader(platform::CArchive& archive) override;
  // The period number.
  void SerializeFields(platform::CArchive& archive) override;

 private:
  int32_t m_nPeriodNum = 0;
};
