// One row of LeagueSchools in the season's "Schools.mdb": a school of a league
// with its team code and college id, and the loaders, the parser of the
// central service's school list and the merge of that list into the table.
// The row posts no change message. Every text reaches SQL as a bound
// parameter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBRecordset.h"
#include "platform/db/Database.h"
#include "platform/text/Text.h"
#include "platform/variant/Variant.h"

class CTavrixDBSchoolsMdbRec {
 public:
  // College id and team code of a school nobody knows: the empty school.
  static constexpr uint32_t kUnknownCollegeId = 1718;
  static constexpr const char* kUnknownTeamCode = "99999";

  explicit CTavrixDBSchoolsMdbRec(uint32_t collegeId = 0, const std::string& teamCode = {});
  CTavrixDBSchoolsMdbRec(const CTavrixDBSchoolsMdbRec& other) = default;
  CTavrixDBSchoolsMdbRec& operator=(const CTavrixDBSchoolsMdbRec& other) = default;
  // All eight fields, exactly.
  bool operator==(const CTavrixDBSchoolsMdbRec& other) const = default;

  virtual ~CTavrixDBSchoolsMdbRec() = default;
  virtual int AddRecord();
  // 0 at once for a record without required data.
  virtual int DeleteRecord();
  // Reads the row of this college id and team code.
  virtual int GetRecord();
  // Updates the row of this college id and team code, or adds it.
  virtual int SetRecord();
  // The empty school with empty texts.
  virtual void Reset();
  // Database errors reach the caller, who abandons the row.
  virtual int SetFields(CTavrixDBRecordset& recordset) const;
  virtual int GetFields(CTavrixDBRecordset& recordset);

  void SetPrimaryFields(uint32_t collegeId, const std::string& teamCode);
  int HasRequiredData() const;
  uint32_t GetCollegeID() const { return m_ulCollegeID; }
  std::string GetCollegeIdAsString() const { return std::to_string(m_ulCollegeID); }
  const std::string& GetTeamCode() const { return m_sTeamCode; }
  std::string GetTableName() const;
  platform::CDaoDatabase* GetDatabaseObject() const;
  // "[College_ID]=<id> AND [TEAMCODE]=?": the team code is its parameter.
  std::string GetFilterString() const;
  // The table's rows; with a league, only its rows: the league is then the
  // parameter of "[LEAGUE] = ?".
  static std::string GetFormatString(const std::string& league);

  // The upper-cased initials of the first five words of the name.
  void CreateAbbrev();

  // The league's rows (every row for an empty league) in the order of the
  // sort columns; 0 with an empty result when no season is open or on an error.
  static int GetArray(std::vector<CTavrixDBSchoolsMdbRec>& schools, const std::string& league,
                      const platform::StringArray* sort);
  // An empty league stands for "ZOVAZ".
  static int GetArrayCollegeIds(std::vector<uint32_t>& ids, const std::string& league,
                                const platform::StringArray* sort);
  // An empty league stands for every row.
  static int GetArrayTeamCodes(platform::StringArray& codes, const std::string& league,
                               const platform::StringArray* sort);
  // 1 when a row of the league has exactly this team code.
  static int IsValidTeamCode(const std::string& league, const std::string& code);

  // Reads the central service's school list, "[" tab-separated groups of
  // team code, name, short name, city and state "]", into schools of the
  // league; 0 with an empty array for a malformed reply.
  static int LoadArrayFromIsapi(const std::string& league, const std::string& reply,
                                std::vector<CTavrixDBSchoolsMdbRec>& schools);
  // Makes the league's rows those of the list (matched by team code) and marks
  // the college ids as not yet synchronised; 0, changing nothing, for an empty
  // league or a list of fewer than two schools.
  static int UpdateDatabaseFromArray(const std::string& league, const std::vector<CTavrixDBSchoolsMdbRec>& schools);

  std::string m_sCollegeName;
  std::string m_sCollegeShortName;
  std::string m_sCity;
  std::string m_sState;
  std::string m_sMascot;
  std::string m_sLeague;

 protected:
  void ValidateRequiredData();

 private:
  // Opens the recordset on the league's rows with the filter and its
  // parameters, making the season's Schools.mdb first when it is missing.
  static void OpenSchools(CTavrixDBRecordset& recordset, int openType, const std::string& league,
                          std::vector<platform::COleVariant> filterParameters = {});
  // Opens a dynaset on this record's row; true when the row exists.
  bool OpenOwnRow(CTavrixDBRecordset& recordset) const;

  uint32_t m_ulCollegeID = kUnknownCollegeId;
  std::string m_sTeamCode = kUnknownTeamCode;
};
