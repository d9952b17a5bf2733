/*
 * Changes a game's entry mode or deletes a game, each as one transaction on the season database. A
 * mode change reads the game's record, reshapes its period and play-by-play rows to fit the new
 * mode, saves the mode and commits only if no write failed. The open period and the play-by-play
 * file are not covered by the rollback, so the period is put back by hand on failure and the file
 * is removed only after the commit.
 */
#include "engine/database/compstats/CompetitionWrites.h"

#include <memory>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PbpDigests.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/FailedWrites.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/database/teams/IdLookups.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"

namespace {

bool IsOpenGame(const TCompID& competition) {
  return GTavrixActiveCompClient::IsCompOpen() && GTavrixActiveCompClient::GetOpenCompIDValue() == competition.GetValue();
}

// The rows of the game in the season's play-by-play and commentary tables.
void DeletePlaybyPlayRows(const TCompID& competition) {
  platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
  const int tables = database->GetTableDefCount();
  // The tables are looked up by name, ignoring case, so a season that lacks one of them is passed
  // over instead of failing on a missing table. The 0 given to DeleteStats means the rows of all
  // periods.
  for (int i = 0; i < tables; ++i) {
    platform::CDaoTableDefInfo table;
    database->GetTableDefInfo(i, table);
    if (platform::CompareNoCase(table.m_strName, "PLAYBYPLAY") == 0 ||
        platform::CompareNoCase(table.m_strName, "COMMENTARY") == 0)
      GTavrixSeasonStatements::DeleteStats(competition, table.m_strName, 0);
  }
}

// Moves the game's play-by-play file to the trash when the open game's
// season folder holds one.
void DeletePlaybyPlayFile(const TCompID& competition) {
  const CTavrixFileManager files;
  const auto folder = GTavrixNameGenerator::GetSeasonPath(GTavrixActiveCompClient::GetOpenSeason());
  if (files.CheckPbpFileExists(folder, competition.GetValue()))
    files.QelDeleteFile(GTavrixNameGenerator::GetPbpFilePath(competition.GetValue()),
                        CTavrixFileManager::FOF_NOCONFIRMATION);
}

}  // namespace

int competition_writes::ChangeEntryMode(const TCompID& competition, eEntryMode mode) {
  std::unique_ptr<CTavrixDBCompStatsRec> record = CTavrixDBCompStatsRec::NewFromFactory(competition.GetValue());
  if (!record || !record->GetRecord()) return 0;
  const uint8_t current = record->GetEntryMode();
  // Asking for the stored mode counts as success and writes nothing.
  if (current == mode) return 1;
  const bool toBoxScore = mode == EM_BOX_GAME_TOTALS || mode == EM_BOX_BY_PERIOD;
  const bool openGame = IsOpenGame(competition);
  const bool compOpen = GTavrixActiveCompClient::IsCompOpen();
  // Kept so that notChanged can put the period back; the 0 for no open game is never written back.
  const int32_t openPeriod = compOpen ? GTavrixActiveCompClient::GetOpenPeriod() : 0;
  bool dropPlaybyPlay = false;
  // Rolled back whole: the season keeps the old mode, the game its file and
  // the open game its period. A record that was not saved has said why.
  const auto notChanged = [&](const std::string& why) {
    if (compOpen) GTavrixActiveCompClient::SetOpenPeriod(openPeriod);
    if (!why.empty()) platform::ShowMessage("The entry mode was not changed.\n" + why);
    return 0;
  };
  try {
    // A write that fails on the way fails the change as a whole.
    CTavrixFailedWrites failedWrites;
    CTavrixSeasonTransaction transaction;
    if (record->GetStatus() == CS_NOT_STARTED) {
      // The modes differ here, so leaving game totals, say 0 to 3, drops the period-total records,
      // while entering them, say 3 to 0, adds them and folds the statistics into period 1.
      if (current == EM_BOX_GAME_TOTALS) {
        record->DeletePeriodTotalRecs();
      } else if (mode == EM_BOX_GAME_TOTALS) {
        record->AddPeriodTotalRecs();
        record->MoveStatsToFirstPeriod();
      }
      if (toBoxScore) record->AddPeriodRecs();
      if (openGame) GTavrixActiveCompClient::SetOpenPeriod(1);
    } else {
      // A started game may only move down: 3 to 1 goes on, 1 to 3 ends here. Nothing has been
      // written yet, and the transaction ends uncommitted.
      if (mode > current) return 0;
      if (mode == EM_BOX_GAME_TOTALS) {
        record->AddPeriodTotalRecs();
        record->MoveStatsToFirstPeriod();
        record->ClearInGameFlag();
        if (GTavrixActiveCompClient::IsCompOpen()) GTavrixActiveCompClient::SetOpenPeriod(1);
      }
      if (toBoxScore) {
        // Both box-score modes come through here, so a change to game totals runs the block above
        // and this one.
        record->AddPeriodRecs();
        DeletePlaybyPlayRows(competition);
        CTavrixPbpDigests::Remove(*GTavrixSeasonDBClient::GetSeasonDB(), competition.GetValue());
        record->ClearInGameFlag();
        // Only noted here, since the rollback of the season would not bring the file back.
        dropPlaybyPlay = true;
      }
    }
    record->SetEntryMode(static_cast<uint8_t>(mode));
    const int saved = record->SetRecord();
    // Checked before the commit, because a write can fail on the way without an exception.
    // Returning without Commit rolls the rows back.
    if (failedWrites.Failed() && failedWrites.TakeMessage()) return notChanged(failedWrites.FirstReason());
    if (failedWrites.Failed()) return notChanged({});
    if (!saved) return notChanged({});
    transaction.Commit();
  } catch (const platform::CException& error) {
    std::string why;
    BuildExceptionMessage(error, why, nullptr);
    return notChanged(why);
  }
  // The file goes only once the season holds the new mode, so a failed
  // change never loses the game's play by play.
  if (dropPlaybyPlay) DeletePlaybyPlayFile(competition);
  if (openGame) GTavrixActiveCompClient::RequeryActiveRecordsets();
  return 1;
}

int competition_writes::DeleteStats(const TCompID& competition) {
  std::unique_ptr<CTavrixDBCompStatsRec> record = CTavrixDBCompStatsRec::NewFromFactory(competition.GetValue());
  return record ? record->DeleteStats() : 0;
}

int competition_writes::Delete(const TCompID& competition) {
  if (!id_lookups::CanDelete(competition, 0)) return 0;
  // Opened before the first delete, so that when the row cannot be deleted the statistics already
  // removed come back.
  CTavrixSeasonTransaction transaction;
  if (!DeleteStats(competition)) return 0;
  if (!CTavrixDBCompRec(competition.GetValue()).DeleteRecord()) return 0;
  transaction.Commit();
  return 1;
}
