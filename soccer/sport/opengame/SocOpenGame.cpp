/*
 * Answers what soccer plays, events and periods ask by passing it on to the engine's active
 * competition client, or by writing single rows of the card and goal tables through short-lived
 * record objects. The class keeps no state in this code, so one instance can serve both soccer
 * interfaces. Period rows are searched in the recordset that the client shares, and that recordset
 * is requeried after rows are added or deleted. A tweet request gathers its facts from the play
 * and the period scores before handing them to the main window's tweets.
 */
#include "soccer/sport/opengame/SocOpenGame.h"

#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/SinglePeriodScore.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/sport/tables/SocDbCardRec.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/tables/SocDbGoalRec.h"
#include "soccer/sport/tweets/SocTwitter.h"

namespace {

std::string PeriodCriterion(int period) { return platform::Format("[PERIODNUM]=%d", period); }

// Deletes the row with that key (the delete finds it by its key); 0 when
// there is none.
template <class Record>
int DeleteKeyedRow(uint32_t key) {
  Record record;
  record.SetAutoNumber(key);
  return record.DeleteRecord();
}

// Whether the open game's PERIODS dynaset holds the team's row of the period.
bool HasTeamPeriodRow(const TTmID& team, int period) {
  CTavrixDBRecordset& scores = GTavrixActiveCompClient::GetActivePeriodScore();
  // The open check comes first, so a closed recordset answers false without being searched. For
  // period 2 and team 7 the criterion reads "[PERIODNUM]=2 and [TMID]=7".
  return scores.IsOpen() &&
         scores.FindFirst(PeriodCriterion(period) + platform::Format(" and [TMID]=%u", team.GetValue()));
}

// The team's goals of the open game up to the period.
int32_t GameScore(const TTmID& team, int lastPeriod) {
  int32_t total = 0;
  for (int period = 1; period <= lastPeriod; ++period) {
    // Starts at 0 for each period, so a period for which GetStat stores nothing adds nothing to
    // the total.
    int value = 0;
    CTavrixDBSinglePeriodScore(period).GetStat(team, value);
    total += value;
  }
  return total;
}

}  // namespace

CTavrixOpenGameRoles CVXSocOpenGame::GetRoles() {
  // The roles are given the address of this instance, so it is a function static: made at the
  // first call and kept until the process ends.
  static CVXSocOpenGame openGame;
  return GTavrixActiveCompClient::GetActiveComp()->GetRoles().Add<IVXSocPlayGameData, IVXSocGameTables>(&openGame);
}

int CVXSocOpenGame::GetOpenPeriod() const { return GTavrixActiveCompClient::GetOpenPeriod(); }

int CVXSocOpenGame::AddCardRow(const SVXSocCardRow& row, uint32_t& cardId) {
  CVXSocDbCardRec card;
  card.m_CompID = TCompID(row.m_nCompID);
  card.m_PlrID = TPlrID(row.m_nPlrID);
  card.m_nPeriod = row.m_nPeriod;
  card.m_sCardTime = row.m_sCardTime;
  card.m_nCardType = row.m_nCardType;
  card.m_sCardDesc = row.m_sCardDesc;
  // On failure cardId keeps the caller's value; AddGoalRow, in contrast, assigns goalId whatever
  // SetRecord answers.
  if (!card.AddRecord()) return 0;
  cardId = card.GetAutoNumber();
  return 1;
}

int CVXSocOpenGame::DeleteCardRow(uint32_t cardId) { return DeleteKeyedRow<CVXSocDbCardRec>(cardId); }

int CVXSocOpenGame::AddGoalRow(const SVXSocGoalRow& row, uint32_t& goalId) {
  CVXSocDbGoalRec goal;
  goal.m_CompID = TCompID(row.m_nCompID);
  goal.m_PlrID = TPlrID(row.m_nPlrID);
  goal.m_nPeriod = row.m_nPeriod;
  goal.m_sGoalTime = row.m_sGoalTime;
  goal.m_Asst1ID = TPlrID(row.m_nAsst1ID);
  goal.m_Asst2ID = TPlrID(row.m_nAsst2ID);
  goal.m_sGoalDesc = row.m_sGoalDesc;
  const int written = goal.SetRecord();
  goalId = goal.GetAutoNumber();
  return written;
}

int CVXSocOpenGame::DeleteGoalRow(uint32_t goalId) { return DeleteKeyedRow<CVXSocDbGoalRec>(goalId); }

int CVXSocOpenGame::AddToPeriodScore(const TTmID& team, int period, int n) {
  return GTavrixActiveCompClient::GetActiveComp()->IncrementPeriodScore(team, n, period);
}

int CVXSocOpenGame::SetStatusAndSaveRecord(int32_t status) {
  return GTavrixActiveCompClient::SetStatusAndSaveRecord(static_cast<uint8_t>(status));
}

void CVXSocOpenGame::ClearInGame() { GTavrixActiveCompClient::GetActiveComp()->ClearInGame(TTmID()); }

void CVXSocOpenGame::RequestTweet(CVXSocSegment& play, int32_t situation) {
  ITavrixFrameHooks* frame = GTavrixMainFrameClient::GetFrame();
  // A missing frame, a missing connection and a Twitter object of another class all end up as null
  // here.
  auto* tweets = frame ? dynamic_cast<CVXSocTwitter*>(frame->GetTwitterConnection()) : nullptr;
  if (!tweets) return;
  SocTweetFacts facts;
  facts.m_nPeriod = play.GetPeriodNum();
  // The score is that of the whole game, not the score at the play: for a play entered in period 1
  // while period 3 is open, goals up to period 3 count.
  const int lastPeriod = std::max(facts.m_nPeriod, GetOpenPeriod());
  facts.m_nHomeScore = GameScore(GActiveTeam::GetHomeTMID(), lastPeriod);
  facts.m_nVisitorScore = GameScore(GActiveTeam::GetVisitorTMID(), lastPeriod);
  facts.m_sClockText = play.GetClockText();
  facts.m_sPlayText = play.GetString();
  tweets->UpdateTweetText(facts, situation);
}

void CVXSocOpenGame::SetOpenPeriod(int period) { GTavrixActiveCompClient::SetOpenPeriod(period); }

bool CVXSocOpenGame::HasPeriodScore(int period) {
  return HasTeamPeriodRow(GActiveTeam::GetHomeTMID(), period) &&
         HasTeamPeriodRow(GActiveTeam::GetVisitorTMID(), period);
}

void CVXSocOpenGame::AddPeriodScore(int period) {
  // Only a missing row is set to 0, since SetStat on an existing one would overwrite its score.
  // With a home row of 3 and no visitor row, home keeps 3 and the visitor gets 0.
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()})
    if (!HasTeamPeriodRow(team, period)) CTavrixDBSinglePeriodScore(period).SetStat(team, 0);
  GTavrixActiveCompClient::RequeryActiveRecordsets();
}

void CVXSocOpenGame::DeletePeriodScore(int period) {
  // The search names the period but no team, so the loop deletes one match after another until the
  // rows of both teams are gone.
  CTavrixDBRecordset& scores = GTavrixActiveCompClient::GetActivePeriodScore();
  if (!scores.IsOpen()) return;
  while (scores.FindFirst(PeriodCriterion(period))) scores.Delete();
  GTavrixActiveCompClient::RequeryActiveRecordsets();
}

int32_t CVXSocOpenGame::GetNumPeriods() {
  CVXSocCompRec competition(GTavrixActiveCompClient::GetOpenCompIDValue());
  return competition.GetRecord() ? competition.GetNumPeriods() : 0;
}

void CVXSocOpenGame::SetNumPeriods(int32_t overtimes) {
  CVXSocCompRec competition(GTavrixActiveCompClient::GetOpenCompIDValue());
  // The record is read before it is changed and written back, and nothing is written when the open
  // competition has none.
  if (!competition.GetRecord()) return;
  competition.SetNumPeriods(overtimes);
  competition.SetRecord();
}
