// The open entry of a game: its competition record and the name of the
// season the competition belongs to.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/competitions/CompRec.h"
#include "engine/foundation/types/TmID.h"

// Pairs a competition record with its season name, because an id alone does not identify a game:
// each season has its own database. Most methods pass straight through to the record; the season
// is managed apart from it.
class TActiveComp {
 public:
  TActiveComp() = default;
  // Enough for a comparison, as UpdateCompetition does with the game held before. The record's
  // fields are read separately by GetRecord.
  TActiveComp(uint32_t compId, const std::string& season) : m_rec(compId), m_sSeason(season) {}
  TActiveComp(const TActiveComp&) = default;
  TActiveComp& operator=(const TActiveComp&) = default;
  virtual ~TActiveComp() = default;

  CTavrixDBCompRec& GetActiveComp() { return m_rec; }
  const CTavrixDBCompRec& GetActiveComp() const { return m_rec; }
  const std::string& GetOpenSeason() const { return m_sSeason; }
  void SetOpenSeason(const std::string& season) { m_sSeason = season; }
  void ResetSeason() { m_sSeason.clear(); }

  uint32_t GetAutoNumber() const { return m_rec.GetAutoNumber(); }
  void SetAutoNumber(uint32_t compId) { m_rec.SetAutoNumber(compId); }
  TTmID GetHomeTMID() const { return TTmID(m_rec.GetHomeTMID()); }
  TTmID GetVisitorTMID() const { return TTmID(m_rec.GetVisitorTMID()); }
  void SetHomeTMID(const TTmID& team) { m_rec.SetHomeTMID(team.GetValue()); }
  void SetVisitorTMID(const TTmID& team) { m_rec.SetVisitorTMID(team.GetValue()); }
  uint8_t GetEntryMode() const { return m_rec.GetEntryMode(); }
  void SetEntryMode(uint8_t mode) { m_rec.SetEntryMode(mode); }
  uint8_t GetStatus() const { return m_rec.GetStatus(); }
  void SetStatus(uint8_t status) { m_rec.SetStatus(status); }
  int IsPlaybyPlay() const { return m_rec.IsPlaybyPlay(); }
  int IsTwoClick() const { return m_rec.IsTwoClick(); }

  // Reads the competition whose id is set, so after Reset the id must be given again with
  // SetAutoNumber before this call.
  int GetRecord() { return m_rec.GetRecord(); }
  int SetRecord() { return m_rec.SetRecord(); }
  int HasRequiredData() const { return m_rec.HasRequiredData(); }
  // The season name stays. Closing or reloading a game relies on this; ResetSeason clears the
  // name.
  void Reset() { m_rec.Reset(); }
  int ModifyOpenDate() { return m_rec.ModifyOpenDate(); }

  // The same competition id and the same season name, compared exactly.
  bool operator==(const TActiveComp& other) const {
    // Id 12 in two differently named seasons gives false, and so does the same name spelled in
    // another case.
    return GetAutoNumber() == other.GetAutoNumber() && m_sSeason == other.m_sSeason;
  }
  bool operator!=(const TActiveComp& other) const { return !(*this == other); }

 private:
  CTavrixDBCompRec m_rec;
  std::string m_sSeason;
};
