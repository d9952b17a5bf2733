// One row of ROSTERS: a player of a team. Each team also owns one
// pseudo-player row, NUMBER "TM" and LASTNAME "TEAM", that carries the team's
// own statistics. A sport may derive its own player record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixDBPlayerRec : public ITavrixDBAutoNumberRecord {
 public:
  static constexpr const char* kTeamLastName = "TEAM";

  explicit CTavrixDBPlayerRec(uint32_t plrid = 0);
  // The sport's player record from the record factory, or the engine's when
  // no factory makes one.
  static std::unique_ptr<CTavrixDBPlayerRec> NewRecord();
  // Copies every field, the straight-read flag included.
  CTavrixDBPlayerRec(const CTavrixDBPlayerRec& other) = default;

  // The player's row, then its rows in PLR_MESSAGES, SEASON_TOTALS and
  // STARTERS, which go only when the row was deleted or was missing already.
  int DeleteRecord() override;
  // Answered from the open game when it holds the player, unless the
  // straight-read flag is set.
  int GetRecord() override;
  // False only when NUMBER and LASTNAME are empty and TMID is 0.
  int HasRequiredData() const override;
  void Reset() override;
  std::string GetTableName() const override { return TPlrID::kDBTable; }
  uint32_t GetAutoNumber() const override { return m_ulPlrID; }
  std::string GetAutoNumberField() const override { return TPlrID::kDBField; }
  void SetAutoNumber(uint32_t key) override { m_ulPlrID = key; }

  // Deletes the player's rows of PLR_MESSAGES, SEASON_TOTALS and STARTERS;
  // database errors reach the caller.
  virtual void DeleteForeignTables();
  // The player has statistics rows in the game.
  virtual int HasRecord(const TCompID& comp) const;
  // The player has statistics rows in any game (entered play by play, with
  // the flag). Then the message, when not empty, is shown and the games'
  // ids replace the array's elements.
  virtual int HasRecords(std::vector<uint32_t>* compIds, const std::string& message, int playByPlayOnly) const;
  virtual int operator!=(const CTavrixDBPlayerRec& other) const { return !(*this == other); }
  // Copies every field but the straight-read flag.
  virtual CTavrixDBPlayerRec& operator=(const CTavrixDBPlayerRec& other) = default;
  // The texts (exactly), PLRACTIVE and LEAGUEID equal; ids not compared.
  virtual int operator==(const CTavrixDBPlayerRec& other) const;
  // Moves the other player's SEASON rows onto this player; 0 for an id 0.
  virtual int MergePlridStats(uint32_t otherPlrid);

  // Appends the team's roster (every row for an invalid team): active players
  // only with the flag, sorted by the columns when given. The team's
  // pseudo-player comes last, and only with the include flag. Always 1.
  static int GetArray(std::vector<CTavrixDBPlayerRec>& players, const TTmID& team, int activeOnly,
                      const platform::StringArray* sortColumns, int includeTeamPlayer);
  // Appends the rows the criterion selects, in table order. Always 1.
  static int GetArrayWithFilter(std::vector<CTavrixDBPlayerRec>& players, const std::string& filter);

  // NUMBER "TM" and LASTNAME "TEAM", both exactly.
  int IsTeamPlayer() const;
  // Same names ignoring case, and the number or the (valid) ids when asked.
  int IsSimilar(const CTavrixDBPlayerRec& other, int compareNumber, int compareIds) const;
  // "Last, First" or "First Last"; "" for a record not stored.
  std::string GetFullName(bool lastNameFirst) const;
  // The last-name-first name without spaces, upper case: the key that
  // import matching compares.
  std::string GetCheckName() const;
  // The PLAYER element, closed ("/>") with the flag.
  std::string GetXmlString(int close) const;
  int GetStraightDb() const { return m_bStraightDb.m_bValue; }
  void SetStraightDb(int straight) { m_bStraightDb.m_bValue = straight; }

  int m_bPlrActive = 1;
  std::string m_sNumber;
  std::string m_sFirstName;
  std::string m_sLastName;
  std::string m_sPosition;
  std::string m_sHometown;
  std::string m_sHeight;
  std::string m_sWeight;
  std::string m_sYear;
  std::string m_sMiscLine1;
  std::string m_sMiscLine2;
  std::string m_sMiscLine3;
  std::string m_sMiscLine4;
  std::string m_sBats;    // only where the table has the column
  std::string m_sThrows;  // only where the table has the column
  std::string m_sTeamCode;
  int32_t m_lLeagueID = 0;
  std::string m_sPlrCode;
  int32_t m_lTmID = 0;

 protected:
  uint32_t GetChangeMessage() const override;
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  // NUMBER of one character or none gets a space in front; texts are not
  // cut, so one longer than its column fails the write.
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;

 private:
  // 1 when the player's row exists, 0 when not, -1 when that cannot be told.
  int RowExists();
  // The statistics table: PARTICIPATION for baseball, else SEASON.
  static std::string StatsTable();

  // The straight-read flag: a copy takes it, an assignment keeps its own.
  struct SStraightRead {
    int m_bValue = 0;
    SStraightRead() = default;
    SStraightRead(const SStraightRead&) = default;
    SStraightRead& operator=(const SStraightRead&) { return *this; }
  };

  SStraightRead m_bStraightDb;
  uint32_t m_ulPlrID = 0;
};
