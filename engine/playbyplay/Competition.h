// The root of a game's play-by-play tree: the competition, whose children
// are its periods in order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/tree/TavrixEditableObject.h"

class CTavrixPeriod;

class CTavrixCompetition : public ITavrixEditableObject {
  VX_DECLARE_SERIAL(CTavrixCompetition)
 public:
  CTavrixCompetition() = default;
  explicit CTavrixCompetition(uint32_t compId) : m_nCompID(compId) {}
  CTavrixCompetition(const CTavrixCompetition& other) = default;
  // Copies the competition id.
  using ITavrixEditableObject::operator=;
  CTavrixCompetition& operator=(const CTavrixCompetition& other) = default;
  ~CTavrixCompetition() override = default;

  CTavrixCompetition* Clone() const override;
  // The short names of the visitor and the home team of the competition
  // (the open game when the id is 0), read each time: "Visitor at Home".
  std::string GetString() const override;
  // A competition has no statistics of its own: nothing, 0.
  int DeleteStats() override { return 0; }
  void RebuildObject() override {}

  // Link a period after `after` (null: as the last period) and save; unlink
  // and delete one and save.
  virtual int AddPeriod(CTavrixPeriod* period, CTavrixPeriod* after);
  virtual int DeletePeriod(CTavrixPeriod* period);

  uint32_t GetCOMPID() const { return m_nCompID; }
  void SetCOMPID(uint32_t compId) { m_nCompID = compId; }
  CTavrixPeriod* GetHeadPeriod() const;
  CTavrixPeriod* GetTailPeriod() const;
  int NumberOfPeriods() const { return NumberOfObjects(0); }
  // Every node below the root.
  int NumberOfItems() const { return NumberOfObjects(1); }
  // Clears the statistics-applied flag of the root and of every node below.
  void ResetAllStatsSetFlags() { ResetStatsSetFlag(1); }

 protected:
  // The engine node's class reference; a competition of schema 1 or less is
  // read in the older node form.
  void SerializeHeader(platform::CArchive& archive) override;
  // The competition id; an id of 0 is replaced by the open game's id before
  // it is stored and after it is read.
  void SerializeFields(platform::CArchive& archive) override;

 private:
  uint32_t m_nCompID = 0;
};
