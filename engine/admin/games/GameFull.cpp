/*
 * Turns the game dialog's values into a stored competition. Save first requires an open season and
 * two different teams, TakeValues then fills the shared m_pCompRec, and the mode leads on to
 * SaveChangedGame or SaveNewGame. An edit takes its unedited values from the stored row, and
 * CheckPeriods can stop it before anything is written. A new game is added, or written over the
 * last one saved, whose id m_compID remembers. The caller's addComp runs only after the record has
 * been written.
 */
#include "engine/admin/games/GameFull.h"

#include <algorithm>
#include <cstdlib>

#include "engine/admin/games/GameRecords.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The regulation periods a sport counts besides its stored NUMPERIODS.
uint32_t RegulationPeriods() {
  if (CTavrixGameFull::IsSport("VXSOC")) return 2;
  if (CTavrixGameFull::IsSport("VXBB") || CTavrixGameFull::IsSport("VXLAX")) return 4;
  return 0;
}

}  // namespace

CTavrixGameFull::CTavrixGameFull(int mode, const std::string& season, uint32_t compId)
    : m_nMode(mode), m_sSeason(season), m_compID(compId), m_pCompRec(games_records::NewCompRecord()) {
  // Both conditions are needed: with no game open, the season and id stay as they were passed in.
  if (season.empty() && GTavrixActiveCompClient::IsCompOpen()) {
    m_sSeason = GTavrixActiveCompClient::GetOpenSeason();
    m_compID = TCompID(GTavrixActiveCompClient::GetOpenCompIDValue());
  }
}

int CTavrixGameFull::AddPeriodRows(CTavrixDBCompRec& record) {
  // The modes are compared by their order, and those below play-by-play get period rows. A record
  // that is not a statistics record makes the cast null and is reported like a failed insert.
  if (record.GetEntryMode() < EM_PLAY_BY_PLAY) {
    auto* stats = dynamic_cast<CTavrixDBCompStatsRec*>(&record);
    if (!stats || !stats->AddPeriodRecs()) {
      platform::ShowMessage("Error Creating Period Records!");
      return 0;
    }
  }
  if (record.GetEntryMode() == EM_BOX_GAME_TOTALS && !record.AddPeriodTotalRecs()) {
    platform::ShowMessage("Error Creating Period Totals Records For Box Totals Mode!");
    return 0;
  }
  return 1;
}

bool CTavrixGameFull::IsSport(const char* abbrev) {
  return platform::CompareNoCase(GTavrixNameGenerator::GetSportAbbrev(), abbrev) == 0;
}

bool CTavrixGameFull::IsOpenGame(uint32_t compId) {
  // The id alone does not decide: the season open for editing can differ from the active game's
  // season, and an equal id there is another game.
  return GTavrixSeasonDBClient::GetOpenSeasonName() == GTavrixActiveCompClient::GetOpenSeason() &&
         GTavrixActiveCompClient::GetOpenCompIDValue() == compId;
}

void CTavrixGameFull::TakeValues(const STavrixGameValues& values) {
  CTavrixDBCompRec& record = *m_pCompRec;
  record.SetCompTypeID(values.m_compType.value_or(0));
  record.SetDate(values.m_date);
  record.SetEndTime(values.m_endTime);
  record.SetStartTime(values.m_startTime);
  // Empty or non-numeric text converts to 0, here and for the periods and tickets sold below.
  record.SetAttendance(static_cast<int32_t>(std::atol(values.m_sAttendance.c_str())));
  record.SetLocation(values.m_bNeutral ? CTavrixDBCompRec::LOC_NEUTRAL : CTavrixDBCompRec::LOC_HOME);
  record.SetNumPeriods(std::atoi(values.m_sPeriods.c_str()));
  record.SetCity(values.m_sCity);
  record.SetHomeRecord(values.m_sHomeRecord);
  record.SetState(values.m_sState);
  record.SetVisitorRecord(values.m_sVisitorRecord);
  record.SetTicketsSold(std::atoi(values.m_sTicketsSold.c_str()));
  record.SetSellout(values.m_bSellOut ? 1 : 0);
  record.SetNightGame(values.m_bNightGame ? 1 : 0);
  record.SetWebcast(values.m_bWebcast ? 1 : 0);
  // A position outside 0 to 2, such as -1 for no selection, is stored as 0.
  record.SetForfeit(values.m_nForfeitIndex >= 0 && values.m_nForfeitIndex <= 2 ? values.m_nForfeitIndex : 0);
  uint8_t mode = 0;
  if (values.m_entryModeIndex) {
    // The list position doubles as the stored mode, except that a text containing "Two Click"
    // gives EM_TWO_CLICK wherever it stands in the list. Without a selection the mode stays 0.
    mode = values.m_sEntryModeText.find("Two Click") != std::string::npos
               ? static_cast<uint8_t>(EM_TWO_CLICK)
               : static_cast<uint8_t>(*values.m_entryModeIndex);
  }
  record.SetEntryMode(mode);
  if (m_nMode == kModeNew) record.SetOE(mode);
}

int CTavrixGameFull::Save(const STavrixGameValues& values, const AddCompFunction& addComp) {
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) {
    platform::ShowMessage("No Season Database Is Open!");
    return 0;
  }
  // Set before the check, so a refused save still leaves the chosen teams in the record, with 0
  // for a missing one.
  m_pCompRec->SetHomeTMID(values.m_home.value_or(0));
  m_pCompRec->SetVisitorTMID(values.m_visitor.value_or(0));
  if (!values.m_home || !values.m_visitor || *values.m_home == *values.m_visitor) {
    platform::ShowMessage("Two Different Teams Need To Be Selected!");
    return 0;
  }
  TakeValues(values);
  if (m_nMode == kModeEdit) {
    if (values.m_selectedGame && !SaveChangedGame(*values.m_selectedGame, !values.m_entryModeIndex, addComp))
      return 0;
  } else {
    SaveNewGame(addComp);
  }
  // With the flag cleared, the next save in new mode asks whether to modify the last game; while
  // it is set, a game is added without asking.
  m_bTeamsChanged = false;
  return 1;
}

int CTavrixGameFull::SaveChangedGame(uint32_t compId, bool entryModeUnlisted, const AddCompFunction& addComp) {
  CTavrixDBCompRec& record = *m_pCompRec;
  record.SetAutoNumber(compId);
  // A second record holds the row as it was before the edit: it supplies the unedited values, the
  // old status and the old number of periods.
  const std::unique_ptr<CTavrixDBCompRec> stored = games_records::NewCompRecord();
  stored->SetAutoNumber(compId);
  stored->GetRecord();
  record.KeepUneditedValues(*stored);
  const bool started = stored->GetStatus() != CS_NOT_STARTED;
  if (started && !CheckPeriods(*stored)) return 0;
  // A started game's mode the list does not offer stays: storing 0 would
  // fold its statistics into one period and send its play-by-play away.
  if (started && entryModeUnlisted) {
    record.SetEntryMode(stored->GetEntryMode());
  } else {
    // Runs before SetRecord, so the row still holds its old mode when the change starts.
    competition_writes::ChangeEntryMode(TCompID(compId), static_cast<eEntryMode>(record.GetEntryMode()));
  }
  if (!record.SetRecord()) {
    platform::ShowMessage("The game changes could not be saved!");
    return 1;
  }
  addComp(record);
  platform::ShowMessage("The game changes have been saved!");
  // When the edited game is also the active one, its record in memory is read again; otherwise it
  // would keep the values from before the save.
  if (GTavrixActiveCompClient::GetOpenCompIDValue() == compId &&
      GTavrixActiveCompClient::GetOpenSeason() == m_sSeason)
    GTavrixActiveCompClient::GetActiveComp()->GetRecord();
  return 1;
}

int CTavrixGameFull::CheckPeriods(CTavrixDBCompRec& stored) {
  platform::CWaitCursor wait;
  const int32_t periods = std::max(0, m_pCompRec->GetNumPeriods());
  auto* stats = dynamic_cast<CTavrixDBCompStatsRec*>(&stored);
  // The typed number leaves out the regulation periods, so they are added back: 1 typed for VXSOC
  // gives 1 + 2 = 3, and only statistics beyond 3 matter.
  const uint32_t beyond = static_cast<uint32_t>(periods) + RegulationPeriods();
  // No question is needed when the number of periods is not lowered or nothing is stored beyond
  // the cut-off.
  if (!stats || periods >= stored.GetNumPeriods() || !stats->CheckCompHasStatsBeyond(beyond)) return 1;
  if (IsOpenGame(stored.GetAutoNumber())) {
    platform::ShowMessage(
        "You can not reduce the number of periods in the current open competition.\n"
        "Please close the competition and try to make the changes again.");
    return 0;
  }
  if (platform::ShowMessage("Statistics found in the period(s) you are trying to remove.\n"
                            "Statistics in these periods will be DELETED if you continue.\n"
                            "Do you wish to delete these statistics?",
                            {}, platform::MB_YESNO) != platform::IDYES)
    return 0;
  stats->DeleteStatsBeyond(beyond);
  return 1;
}

void CTavrixGameFull::SaveNewGame(const AddCompFunction& addComp) {
  CTavrixDBCompRec& record = *m_pCompRec;
  int saved = 0;
  // Changed teams short-circuit the question and add a row at once.
  if (m_bTeamsChanged ||
      platform::ShowMessage("Would You Like To Modify The Last Game?", {}, platform::MB_YESNO) != platform::IDYES) {
    saved = record.AddRecord();
  } else {
    competition_writes::ChangeEntryMode(m_compID, static_cast<eEntryMode>(record.GetEntryMode()));
    // The last saved game's id makes the write below change that row instead of adding one.
    record.SetAutoNumber(m_compID.GetValue());
    saved = record.SetRecord();
  }
  if (!saved) {
    platform::ShowMessage("The Game Was Not Saved!", {}, platform::MB_ICONERROR);
    return;
  }
  addComp(record);
  // Kept so that the next save can offer to modify this game; after AddRecord it is the new row's
  // id.
  m_compID = TCompID(record.GetAutoNumber());
  platform::ShowMessage("The Game Has Been Saved!");
}
