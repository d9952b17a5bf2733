// The record of one competition (game) of the open season: one COMPETITIONS
// row. Each sport derives its own competition record from it and keeps the
// order of its virtual operations; engine code makes competition records
// through the record factory when a sport's columns must be read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/foundation/types/TmID.h"
#include "platform/variant/OleDateTime.h"

class CTavrixDBCompRec : public ITavrixDBAutoNumberRecord {
 public:
  // LOCATION codes: where the game is played.
  enum eLocation : int32_t { LOC_HOME = 0, LOC_NEUTRAL = 1, LOC_VISITOR = 2 };
  // FORFEIT codes: who forfeited.
  enum eForfeit : int32_t { FFT_NONE = 0, FFT_HOME = 1, FFT_VISITOR = 2 };

  // The conference type of COMPTYPE.
  static constexpr uint32_t kConferenceCompType = 3;

  explicit CTavrixDBCompRec(uint32_t key = 0);
  CTavrixDBCompRec(const CTavrixDBCompRec&) = default;
  CTavrixDBCompRec& operator=(const CTavrixDBCompRec&) = default;
  ~CTavrixDBCompRec() override = default;

  uint32_t GetChangeMessage() const override;
  // Both run SyncDateStartTime before the row is written.
  int AddRecord() override;
  // Notes a deleted game that has a league id for the association's
  // synchronisation.
  int DeleteRecord() override;
  int HasRequiredData() const override;
  // The new-record values, but key 0, an empty CSTV game id and the
  // last-opened time kept.
  void Reset() override;
  int SetRecord() override;
  platform::CDaoDatabase* GetDatabaseObject() const override;
  // A missing column means an older season layout: the season is updated.
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override;
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_dwCompID; }
  std::string GetAutoNumberField() const override;
  void SetAutoNumber(uint32_t key) override { m_dwCompID = key; }

  // The game from one team's point of view, from the PERIODS rows: 'W', 'L',
  // 'T', or ' ' when there is no result (the game has not started, or the
  // team plays in neither role).
  virtual char GetScoreWinLoss(uint32_t team, int* teamScore, int* opponentScore);
  // The same with the score as "team-opponent".
  virtual char GetScoreWinLoss(uint32_t team, std::string& score);
  // Sets instead of points, for the volleyball sport code.
  virtual char GetScoreWinLossVB(uint32_t team, int* teamSets, int* opponentSets);

  // Hooks a sport overrides to keep its own statistics; the engine's do nothing.
  virtual int UpdatePlayedStat() { return 0; }
  virtual int AddPeriodTotalRecs() { return 0; }
  virtual int DeletePeriodTotalRecs() { return 0; }
  virtual void UpdateTeamGamesPlayed() {}
  // Reads LEAGUEID of the recordset's current row into the record.
  virtual uint32_t GetDupCompIDNumbers(CTavrixDBRecordset& recordset);
  virtual uint32_t GetTourneyId() { return 0; }
  virtual void SetTourneyId(uint32_t) {}
  // Exchanges what belongs to a side: the teams, their records and a forfeit
  // of one side; a sport adds its own side-bound columns.
  virtual void SwapSides();
  // Takes from the stored row what the game dialog never edits: status,
  // league id, CSTV game id and the opening values; a sport adds its columns
  // that its dialog does not edit.
  virtual void KeepUneditedValues(const CTavrixDBCompRec& stored);

  int IsPlaybyPlay() const { return m_byEntryMode == EM_PLAY_BY_PLAY || m_byEntryMode == EM_FULL_PLAY_BY_PLAY; }
  int IsTwoClick() const { return m_byEntryMode == EM_TWO_CLICK; }
  // The stored status (the record's own when the row is missing).
  eCompetitionStatus GetCompFlag();
  // Loads the row, sets the status and saves it.
  int SetCompFlag(eCompetitionStatus status);
  // Loads the open game's row; 0 when no game is open.
  int GetActiveComp();
  // Stamps the last-opened time with now and saves the row.
  int ModifyOpenDate();
  // 1 January 1900, not saved.
  void ClearOpenDate();
  // Puts date, start and end time on the date's day, DATE carrying the start
  // time of day; a part that does not form a date makes that value invalid.
  void SyncDateStartTime();

  // "date [time]", or with the details "... entry-mode status", as one line.
  std::string GetString(int details, int withTime) const;
  // "h", "a" or "n" for the team; "" for a team in neither role.
  std::string GetGameLocation(const TTmID& team) const;
  std::string GetGameLocation(uint32_t team) const { return GetGameLocation(TTmID(team)); }

  // The NOTES column, read and written outside the record's fields. Database
  // errors reach the caller.
  int GetGameNotes(std::string& notes);
  // The notes as HTML: escaped, line breaks as <BR>.
  int GetGameNotesHTML(std::string& notes);
  int SetGameNotes(const std::string& notes);
  // Stores LEAGUEID of the row without broadcasting the change.
  int SetLeagueIdVentoraWebcast(const uint32_t& leagueId);

  // Every competition, read through the sport's record, ordered by the sort
  // texts (each may be null).
  static int GetArray(std::vector<CTavrixDBCompRec>& competitions, const char* sort1 = nullptr,
                      const char* sort2 = nullptr, const char* sort3 = nullptr, const char* sort4 = nullptr);
  // Appends every league id that more than one game has.
  static int CheckDups(std::vector<uint32_t>& leagueIds);

  uint32_t GetVisitorTMID() const { return m_dwV_TMID; }
  void SetVisitorTMID(uint32_t team) { m_dwV_TMID = team; }
  uint32_t GetHomeTMID() const { return m_dwH_TMID; }
  void SetHomeTMID(uint32_t team) { m_dwH_TMID = team; }
  const platform::COleDateTime& GetDate() const { return m_dtDate; }
  void SetDate(const platform::COleDateTime& date) { m_dtDate = date; }
  int32_t GetNumPeriods() const { return m_nNumPeriods; }
  void SetNumPeriods(int32_t periods) { m_nNumPeriods = periods; }
  uint32_t GetCompTypeID() const { return m_dwCompTypeID; }
  void SetCompTypeID(uint32_t type) { m_dwCompTypeID = type; }
  const platform::COleDateTime& GetStartTime() const { return m_dtStartTime; }
  void SetStartTime(const platform::COleDateTime& time) { m_dtStartTime = time; }
  const platform::COleDateTime& GetEndTime() const { return m_dtEndTime; }
  void SetEndTime(const platform::COleDateTime& time) { m_dtEndTime = time; }
  int32_t GetAttendance() const { return m_nAttendance; }
  void SetAttendance(int32_t attendance) { m_nAttendance = attendance; }
  int32_t GetLocation() const { return m_nLocation; }
  void SetLocation(int32_t location) { m_nLocation = location; }
  const std::string& GetCity() const { return m_strCity; }
  void SetCity(const std::string& city) { m_strCity = city; }
  const std::string& GetState() const { return m_strState; }
  void SetState(const std::string& state) { m_strState = state; }
  const std::string& GetHomeRecord() const { return m_strHomeRecord; }
  void SetHomeRecord(const std::string& record) { m_strHomeRecord = record; }
  const std::string& GetVisitorRecord() const { return m_strVisitorRecord; }
  void SetVisitorRecord(const std::string& record) { m_strVisitorRecord = record; }
  int32_t GetTicketsSold() const { return m_nTicketsSold; }
  void SetTicketsSold(int32_t tickets) { m_nTicketsSold = tickets; }
  int32_t GetSellout() const { return m_nSellout; }
  void SetSellout(int32_t sellout) { m_nSellout = sellout; }
  int32_t GetNightGame() const { return m_nNightGame; }
  void SetNightGame(int32_t night) { m_nNightGame = night; }
  uint8_t GetEntryMode() const { return m_byEntryMode; }
  void SetEntryMode(uint8_t mode) { m_byEntryMode = mode; }
  uint8_t GetStatus() const { return m_byStatus; }
  void SetStatus(uint8_t status) { m_byStatus = status; }
  uint32_t GetLeagueID() const { return m_dwLeagueID; }
  void SetLeagueID(uint32_t leagueId) { m_dwLeagueID = leagueId; }
  int32_t GetForfeit() const { return m_nForfeit; }
  void SetForfeit(int32_t forfeit) { m_nForfeit = forfeit; }
  int32_t GetWebcast() const { return m_nWebcast; }
  void SetWebcast(int32_t webcast) { m_nWebcast = webcast; }
  const std::string& GetCSTVCompID() const { return m_strCSTVCompID; }
  void SetCSTVCompID(const std::string& id) { m_strCSTVCompID = id; }
  int32_t GetOE() const { return m_nOE; }
  void SetOE(int32_t value) { m_nOE = value; }
  int32_t GetOC() const { return m_nOC; }
  void SetOC(int32_t value) { m_nOC = value; }
  int32_t GetOFT() const { return m_nOFT; }
  void SetOFT(int32_t value) { m_nOFT = value; }
  const platform::COleDateTime& GetModifyDate() const { return m_dtModify; }
  void SetModifyDate(const platform::COleDateTime& date) { m_dtModify = date; }

 protected:
  uint32_t m_dwV_TMID = 0;
  uint32_t m_dwH_TMID = 0;
  platform::COleDateTime m_dtDate;
  int32_t m_nNumPeriods = 0;
  uint32_t m_dwCompTypeID = 0;
  platform::COleDateTime m_dtStartTime;
  platform::COleDateTime m_dtEndTime;
  int32_t m_nAttendance = 0;
  int32_t m_nLocation = LOC_HOME;
  std::string m_strCity;
  std::string m_strState;
  std::string m_strHomeRecord;
  std::string m_strVisitorRecord;
  int32_t m_nTicketsSold = 0;
  int32_t m_nSellout = 0;
  int32_t m_nNightGame = 0;
  uint8_t m_byEntryMode = EM_BOX_GAME_TOTALS;
  uint8_t m_byStatus = CS_NOT_STARTED;
  uint32_t m_dwLeagueID = 0;
  int32_t m_nForfeit = FFT_NONE;
  int32_t m_nWebcast = 0;
  std::string m_strCSTVCompID = "1";
  int32_t m_nOE = 0;
  int32_t m_nOC = 0;
  int32_t m_nOFT = 0;
  platform::COleDateTime m_dtModify;
  uint32_t m_dwCompID;

 private:
  // The summed PERIODS score of each team of the game, by TMID.
  void SumScores(uint32_t team, int& teamScore, int& opponentScore);
};
