// The values the team editor shows and edits for one team, and the table of
// its twelve text fields: control id, label, TEAMS column and the edit limit
// used when the season's column size cannot be read.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/database/teams/TeamRec.h"

struct STavrixTeamFields {
  std::string m_sLocation;
  std::string m_sTmLocation;
  std::string m_sTmCity;
  std::string m_sTmState;
  std::string m_sNickname;
  std::string m_sTeamShort;
  std::string m_sAbbrev;
  std::string m_sLeague;
  std::string m_sDivision;
  std::string m_sCoach;
  std::string m_sConference;
  std::string m_sTeamCode;
  uint32_t m_dwCollegeID = 0;
  uint32_t m_dwLeagueID = 0;
  int m_bFemale = 0;
  int m_bDisabled = 0;

  // Each text as stored, Female for a non-zero GENDER, Disable Team for
  // TMACTIVE 0.
  static STavrixTeamFields FromRecord(const CTavrixDBTeamRec& team);
  // Copies every field into the record (GENDER 1 or 0, TMACTIVE the opposite
  // of Disable Team).
  void ToRecord(CTavrixDBTeamRec& team) const;

  // Texts compared exactly, case included.
  bool operator==(const STavrixTeamFields& other) const = default;
};

struct STavrixTeamTextField {
  int m_nId;
  const char* m_szLabel;
  const char* m_szColumn;
  int m_nFallbackLimit;
  std::string STavrixTeamFields::*m_pField;
  std::string CTavrixDBTeamRec::*m_pRecord;
};

// In the order of the editor's controls.
extern const std::array<STavrixTeamTextField, 12> kTeamTextFields;

// The edit limit of each text field, by control id: the declared size of its
// column in the open season's TEAMS, else the fallback limit.
std::map<int, int> GetTeamTextLimits();
