// The open game: at most one competition of one season that the statistician
// is entering. It holds the competition record, both team records, both
// rosters as loaded when the game was opened, the open period, the attached
// play-by-play document and two dynasets over the game's statistics rows and
// PERIODS rows, so that live entry finds and changes a row without a query.
// The one instance lives in GTavrixActiveCompClient for the whole process;
// GetRoles gives the set that makes it the open game of the season records,
// the play-by-play nodes and the editable tree, which the program installs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompEntry.h"
#include "engine/database/activecomp/WindowMsg.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/OpenGamePeriods.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/opengame/OpenGameRoles.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/PbpGameData.h"
#include "platform/db/Database.h"
#include "platform/db/HeldRowWrites.h"
#include "platform/db/Transaction.h"

class CTavrixDBActiveComp : public ITavrixOpenGame, public ITavrixOpenGamePeriods, public ITavrixPbpGameData {
 public:
  CTavrixDBActiveComp(const CTavrixDBActiveComp&) = delete;
  CTavrixDBActiveComp& operator=(const CTavrixDBActiveComp&) = delete;
  ~CTavrixDBActiveComp() override = default;

  // The roles it plays as the open game: its season, the records' open
  // game, the period scores, the play-by-play game data and the tree's
  // document holder.
  CTavrixOpenGameRoles GetRoles();

  // Opens the competition of the season for entry in the period (1 or more);
  // 1 when it is open. Database errors are shown and give 0.
  int OpenComp(const std::string& season, uint32_t compId, int period);
  // Forgets the game (nothing is saved), empties the document and closes the
  // own connection; the season name stays.
  void CloseCompetition();
  // Reloads both team records from the competition's H_TMID and V_TMID.
  int UpdateTeams();
  // Reloads the roster of the team, of both for 0; 0 for a third team.
  int UpdateRosters(uint32_t team);

  int IsSeasonOpen() const { return !m_open.GetOpenSeason().empty(); }
  int IsCompOpen() const override { return GetOpenCompID().IsValid(); }
  int IsCompFinished() const { return m_open.GetStatus() == CS_COMPLETE; }
  std::string GetOpenSeason() const override { return m_open.GetOpenSeason(); }
  TCompID GetOpenCompID() const override { return TCompID(m_open.GetAutoNumber()); }
  uint32_t GetOpenCompIDValue() const override { return m_open.GetAutoNumber(); }
  int GetOpenPeriod() const override { return m_nOpenPeriod; }
  eEntryMode GetEntryMode() const { return static_cast<eEntryMode>(m_open.GetEntryMode()); }
  const CTavrixDBCompRec& GetActiveComp() const { return m_open.GetActiveComp(); }
  TTmID GetHomeTMID() const { return m_open.GetHomeTMID(); }
  TTmID GetVisitorTMID() const { return m_open.GetVisitorTMID(); }
  CTavrixPbpDoc* GetDocument() override { return m_pDocument; }
  CTavrixDBRecordset& GetActivePeriodScore() override { return m_periodScores; }
  // The statistics dynaset; for baseball first moved to the table that holds
  // the statistic.
  CTavrixDBRecordset& GetActiveRecordset(const std::string& table);

  // Refuses a period of 0 or less (0).
  int SetOpenPeriod(int period);
  int SetStatusAndSaveRecord(uint8_t status);
  // Reloads the open competition record from the database.
  int GetRecord();
  void RequeryActiveRecordsets();
  int IncrementPeriodScore(const TTmID& team, int amount, int period) const;
  // Sets the in-game flag of the team's players (of every player for an
  // invalid team) to 0 in the open game.
  virtual void ClearInGame(TTmID team);

  // The players of the team whose jersey is the typed one; TRUE when any.
  int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrIDArray& players) override;
  // The first of them.
  int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrID& player) override;
  // Copies the held record of a player, team or the competition of the open
  // game into the caller's record; 1 when held.
  int GetPlayer(CTavrixDBPlayerRec& player) override;
  int GetTeam(CTavrixDBTeamRec& team) const override;
  int GetComp(CTavrixDBCompRec& competition) const;
  // Reloads a changed team or the changed open competition.
  void RelayEvent(const MSG* message);

  // What the play-by-play nodes ask, answered from what the game holds and
  // from the database for anything else.
  bool GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const override;
  std::string GetTeamShortName(const TTmID& team) const override;
  std::string GetTeamAbbr(const TTmID& team) const override;
  TPlrID GetTeamPlayer(const TTmID& team) const override;
  TTmID GetPlayerTeam(const TPlrID& player) const override;
  std::string GetFirstName(const TPlrID& player) const override;
  std::string GetLastName(const TPlrID& player) const override;
  std::string GetJerseyNumber(const TPlrID& player) const override;
  // Written through the single-statistic accessors, which are built on this
  // class: defined with them (engine/database/stats).
  int AddToStat(const std::string& column, const TPlrID& player, int32_t n) override;
  int SetStat(const std::string& column, const TPlrID& player, int32_t value) override;
  int GetHeldStat(const std::string& column, const TPlrID& player, int32_t& value) override;

  // Begins the transaction on the game's connection that groups the
  // database writes of one play or one rebuild (see CTavrixPlayWrites);
  // none without a game database or when the begin fails (shown).
  std::optional<platform::CTransaction> BeginPlayWrites();
  // Holds the row writes of the game's connection for a rebuild, which
  // edits each statistics row many times (platform::CHeldRowWrites); none
  // without a game database.
  void HoldRowWrites(std::optional<platform::CHeldRowWrites>& held);

  // Records the digest of the open game's file (table PBPDIGEST) on the
  // game's connection, so within the transaction of the play or rebuild
  // that saves the file. A failure only makes the next opening rebuild the
  // game.
  void RecordFileDigest(const std::string& digest) override;
  // 1 once after the game was opened with a play-by-play file that differs
  // from the digest recorded with its statistics (or that has plays and no
  // digest): its last entry was cut off, the statistics must be rebuilt.
  int TakeFileAheadOfStats();
  // The document's file is the one recorded with the statistics.
  int IsFileRecordedWithStats();

 protected:
  int OpenSeason(const std::string& season);
  int UpdateCompetition(const TActiveComp& entry, const std::string& previousSeason);
  int OpenActiveRecordset(const TCompID& competition, const std::string& table);
  int OpenActivePeriodScore(const TCompID& competition);
  int LoadPlaybyPlay();

 private:
  friend class GTavrixActiveCompClient;

  CTavrixDBActiveComp();

  void SetDocument(CTavrixPbpDoc* document) override { m_pDocument = document; }

  // Opens the recordset over the open game's rows of the table.
  int OpenGameRecordset(CTavrixDBRecordset& recordset, const TCompID& competition, const std::string& table);
  // Offers to restore a play-by-play file found for a box-score game.
  void OfferPlaybyPlayRestore();
  // Sets the entry mode and saves the competition record; a mode other than
  // play by play takes the game's digest row with it.
  void SaveEntryMode(uint8_t mode);
  // Compares the loaded file with the recorded digest (see TakeFileAheadOfStats).
  void CheckFileAgainstStats();
  // Removes the game's digest row: the game has no play-by-play file.
  void ForgetFileDigest();
  // The held roster of the team: home, visiting (only when loaded), or null.
  const std::vector<CTavrixDBPlayerRec>* RosterOf(const TTmID& team) const;
  // The held record of a player on either roster; null for anyone else.
  const CTavrixDBPlayerRec* HeldPlayer(const TPlrID& player) const;
  // A text field of the player: held, else read from the database.
  std::string PlayerText(const TPlrID& player, std::string CTavrixDBPlayerRec::*field) const;
  // Reloads a team record from the database, with the key the competition gives it.
  static int LoadTeam(CTavrixDBTeamRec& team, uint32_t tmid);

  int32_t m_nOpenPeriod = 0;
  platform::CDaoDatabase m_db;
  CTavrixDBRecordset m_stats;
  TActiveComp m_open;
  CTavrixDBTeamRec m_homeTeam;
  CTavrixDBTeamRec m_visitorTeam;
  CTavrixDBRecordset m_periodScores;
  std::vector<CTavrixDBPlayerRec> m_homeRoster;
  std::vector<CTavrixDBPlayerRec> m_visitorRoster;
  CTavrixPbpDoc* m_pDocument = nullptr;  // not owned
  // The season has the digest table (made when missing, unless read-only).
  int m_bDigests = 0;
  int m_bFileAheadOfStats = 0;
  // -1 until the first statistics recordset decides it.
  int m_bBaseball = -1;
  std::string m_sStatsTable;
};
