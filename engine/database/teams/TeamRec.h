// One row of TEAMS: a team of the season, the statistician's own or an
// opponent. Every team added has a pseudo-player in ROSTERS ("TM"/"TEAM")
// that carries its statistics; it is added and deleted with the team.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixDBTeamRec : public ITavrixDBAutoNumberRecord {
 public:
  explicit CTavrixDBTeamRec(uint32_t tmid = 0);
  CTavrixDBTeamRec(const CTavrixDBTeamRec& other) = default;
  CTavrixDBTeamRec& operator=(const CTavrixDBTeamRec& other) = default;

  uint32_t GetChangeMessage() const override;
  // The team row and its pseudo-player, both or neither; 0 when either failed.
  int AddRecord() override;
  // The team row, then its pseudo-player; 0 when the team row was not deleted.
  int DeleteRecord() override;
  // Answered from the open game when it holds the team.
  int GetRecord() override;
  // False only when both LOCATION and ABBREV are empty.
  int HasRequiredData() const override;
  void Reset() override;
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override { return TTmID::kDBTable; }
  // Texts of only spaces are written as one space, the others cut to their
  // column's size; TEAMCODE trimmed first.
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_ulTmID; }
  std::string GetAutoNumberField() const override { return TTmID::kDBField; }
  void SetAutoNumber(uint32_t key) override { m_ulTmID = key; }

  using ITavrixDBRecord::GetFormatString;

  // Replaces the array by the season's teams: only active ones with the flag,
  // women's (1) or men's (0) teams or both (negative), sorted by the columns
  // when given. 0 when no season is open or the read failed.
  static int GetArray(std::vector<CTavrixDBTeamRec>& teams, int activeOnly, const platform::StringArray* sortColumns,
                      int gender);

  // ABBREV_NICKNAME_W (or _M) with every space made "_".
  std::string BuildTeamConfigString() const;
  // TEAMCODE without a leading "RPI".
  std::string GetNcaaXmlTeamCodeRpi() const;
  // The TEAM element, closed ("/>") with the flag.
  std::string GetXmlString(int close) const;
  // A TEAMCODE "JUC<digits>" gives COLLEGEID the number.
  void ValidateCollegeIdFromTeamCode();

  int m_bTmActive = 1;
  std::string m_sAbbrev;
  std::string m_sLocation;
  std::string m_sNickname;
  std::string m_sTeamShort;
  std::string m_sTeamCode;
  int32_t m_lLeagueID = 0;
  int32_t m_lCollegeID = 0;
  int m_bGender = 0;  // non-zero: a women's team
  std::string m_sLeague;
  std::string m_sDivision;
  std::string m_sConference;
  std::string m_sCoach;
  std::string m_sCstvTmID = "1";
  std::string m_sTmLocation;
  std::string m_sTmCity;
  std::string m_sTmState;
  uint32_t m_ulTmID = 0;
};
