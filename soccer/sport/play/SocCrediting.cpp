// The statistics a soccer play credits when it enters the game (+1) and
// takes back when it leaves (-1): SEASON columns of the open game's open
// period, the period scores, and the play's GOALS and CARDS rows.
#include <algorithm>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/PbpGameData.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

// The tweet situations a play asks for.
constexpr int32_t kTweetGameOver = 2;
constexpr int32_t kTweetScore = 4;
constexpr int32_t kTweetEndOfPeriod = 6;
// A shutout is counted in sixths.
constexpr int32_t kWholeShutout = 6;

TPlrID TeamPlayer(const TTmID& team) { return ITavrixPbpGameData::Get().GetTeamPlayer(team); }

// Stores the play's link to its new GOALS or CARDS row in the play-by-play
// file. A rebuild saves the file itself once its writes are committed: a
// link saved before then could name a row that a rollback takes back.
void SaveLink(CVXSocSegment& play) {
  if (!ITavrixDBBase::GetRebuildFlag()) play.Save();
}

}  // namespace

// Returns 1 on success and 0 on refusal or failure. The GetStatsSet test makes +1 and -1
// alternate, so one play is not counted twice or taken back without having been counted. A sign of
// 0 succeeds and changes nothing.
int CVXSocSegment::SetStats(int sign) {
  if (sign == 0) return 1;
  if ((sign < 0 && !GetStatsSet()) || (sign > 0 && GetStatsSet())) return 0;
  ITavrixEditableObject::SetStats(sign);
  CreditPlayed(sign);
  return CreditPlayType(sign);
}

// The sign is passed down unchanged, so the path that adds on +1 also takes back on -1. A play
// type without a case gives 0, which means that a new type must be added here even if it credits
// nothing.
int CVXSocSegment::CreditPlayType(int sign) {
  const TPlrID p0 = GetPlayer(0);
  switch (GetPlayType()) {
    case SOC_PLAY_NONE:
    case SOC_PLAY_DUMMY:
    case SOC_PLAY_SUBSTITUTION:
    case SOC_PLAY_TIMEOUT:
      return 1;
    case SOC_PLAY_SHOT:
      return CreditShot(sign);
    case SOC_PLAY_BLOCKED_SHOT:
      return CreditBlockedShot(sign);
    case SOC_PLAY_CORNER_KICK:
      SetCornerKickFlag();
      return AddToStat(p0, "CK", sign);
    case SOC_PLAY_FOUL:
      SetFoulFlag();
      return AddToStat(p0, "F", sign);
    case SOC_PLAY_GOAL:
      return CreditGoal(sign);
    case SOC_PLAY_PENALTY_KICK:
      return CreditPenaltyKick(sign);
    case SOC_PLAY_OFFSIDE:
      SetOffsideFlag();
      return AddToStat(p0, "OFFSIDE", sign);
    case SOC_PLAY_CARD:
      return CreditCard(sign);
    case SOC_PLAY_STARTER:
      return CreditStarter(sign);
    case SOC_PLAY_END_OF_PERIOD:
      // Tweets are requested only on +1; taking the play back asks for none.
      if (sign == 1) IVXSocPlayGameData::Get().RequestTweet(*this, kTweetEndOfPeriod);
      return 1;
    case SOC_PLAY_END_OF_COMPETITION: {
      if (sign == 1) IVXSocPlayGameData::Get().RequestTweet(*this, kTweetGameOver);
      // Both results are taken before they are combined. Joining the two calls directly with &&
      // would skip the game-winning goal whenever the shutouts failed.
      const int shutouts = CreditShutouts(sign);
      const int winningGoal = CreditGameWinningGoal(sign);
      return shutouts && winningGoal;
    }
    default:
      return 0;
  }
}

// PLAYED is set to 1, not added to, so a player in ten plays still has 1. For the same reason a -1
// does nothing here: the value does not tell how many other plays stand behind it.
void CVXSocSegment::CreditPlayed(int sign) {
  if (sign != 1) return;
  const ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    // WriteCardRow keeps the id of the CARDS row in slot 1. Read as a player, that number could
    // mark somebody unrelated as having played.
    if (slot == 1 && GetPlayType() == SOC_PLAY_CARD) continue;  // the CARDID
    TPlrID player = GetPlayer(slot);
    if (player.IsValid() && !TJerseyNumber(data.GetJerseyNumber(player)).IsTeamJersey())
      SetStat(player, "PLAYED", 1);
  }
  SetStat(GetGoalkeeperInGoal(GActiveTeam::GetHomeTMID()), "PLAYED_GL", 1);
  SetStat(GetGoalkeeperInGoal(GActiveTeam::GetVisitorTMID()), "PLAYED_GL", 1);
}

TTmID CVXSocSegment::GetOtherTeam() const { return GActiveTeam::GetCompetitor(GetPlayer0Team()); }

// Credits the goalkeeper of the side facing player 0's team, so player 0 decides who gets the save
// or the goal against.
int CVXSocSegment::AddToOtherKeeper(const std::string& column, int sign) {
  return AddToStat(GetGoalkeeperInGoal(GetOtherTeam()), column, sign);
}

std::string CVXSocSegment::GetRowTime() const { return m_time.GetFormattedTime(':'); }

int CVXSocSegment::CreditShot(int sign) {
  const TPlrID shooter = GetPlayer(0);
  switch (GetSubPlayType()) {
    case SOC_SUB_WIDE:
    case SOC_SUB_HIGH:
      return AddToStat(shooter, "SNOG", sign);
    case SOC_SUB_POST:
      return AddToStat(shooter, "POST", sign);
    case SOC_SUB_CROSSBAR:
      return AddToStat(shooter, "CROSSBAR", sign);
    case SOC_SUB_SAVED_BY_GOALKEEPER:
      // The && stops at the first failure: if SOG cannot be stored, the save is not credited
      // either.
      return AddToStat(shooter, "SOG", sign) && AddToOtherKeeper("SV", sign);
    case SOC_SUB_SAVED_BY_TEAM:
      return AddToStat(shooter, "SOG", sign) && AddToStat(TeamPlayer(GetOtherTeam()), "SV", sign);
    default:
      return 0;
  }
}

int CVXSocSegment::CreditBlockedShot(int sign) {
  return AddToStat(GetPlayer(2), "B", sign) && AddToStat(GetPlayer(0), "SNOG", sign);
}

// An own goal gives G to the team player of player 0's team, with no SOG and no assists. For the
// other goals each checked step must succeed before the next one runs, and the GOALS row is
// written last, once the columns are stored.
int CVXSocSegment::CreditGoal(int sign) {
  const TPlrID scorer = GetPlayer(0);
  if (GetSubPlayType() == SOC_SUB_OWN_GOAL) {
    if (!AddToStat(TeamPlayer(GetPlayer0Team()), "G", sign)) return 0;
    ApplyGoalScore(sign);
    WriteGoalRow(sign);
    return AddToOtherKeeper("GA", sign);
  }
  if (!AddToStat(scorer, "SOG", sign)) return 0;
  ApplyGoalScore(sign);
  if (!AddToOtherKeeper("GA", sign)) return 0;
  // Slots 2 and 3 hold the assists. An empty slot is skipped and does not count as a failure.
  for (int slot : {2, 3})
    if (GetPlayer(slot).IsValid() && !AddToStat(GetPlayer(slot), "A", sign)) return 0;
  return AddToStat(scorer, "G", sign) && WriteGoalRow(sign);
}

// PKA is counted first, whatever the outcome. A saved kick on +1 thus raises PKA and SOG for the
// kicker, and SV and PKB for the opposing goalkeeper.
int CVXSocSegment::CreditPenaltyKick(int sign) {
  const TPlrID kicker = GetPlayer(0);
  if (!AddToStat(kicker, "PKA", sign)) return 0;
  switch (GetSubPlayType()) {
    case SOC_SUB_PK_SCORED:
      if (!AddToOtherKeeper("GA", sign) || !AddToStat(kicker, "PKM", sign) || !AddToStat(kicker, "G", sign))
        return 0;
      ApplyGoalScore(sign);
      return AddToStat(kicker, "SOG", sign) && WriteGoalRow(sign);
    case SOC_SUB_PK_SAVED:
      return AddToOtherKeeper("SV", sign) && AddToStat(kicker, "SOG", sign) && AddToOtherKeeper("PKB", sign);
    case SOC_SUB_PK_WIDE:
    case SOC_SUB_PK_HIGH:
      return AddToStat(kicker, "SNOG", sign);
    case SOC_SUB_PK_POST:
      // A penalty kick off the post counts in two columns, while CreditShot counts a shot off the
      // post in POST alone.
      return AddToStat(kicker, "POST", sign) && AddToStat(kicker, "SNOG", sign);
    case SOC_SUB_PK_CROSSBAR:
      return AddToStat(kicker, "CROSSBAR", sign) && AddToStat(kicker, "SNOG", sign);
    default:
      return 0;
  }
}

int CVXSocSegment::CreditCard(int sign) {
  const int32_t subPlay = GetSubPlayType();
  // Coach and bench cards share the columns of player cards and are credited to player 0. A
  // sub-type that is no card leaves the column null and ends here, before anything is stored.
  const char* column = IsSocYellowCard(subPlay) ? "YC" : IsSocRedCard(subPlay) ? "RC" : nullptr;
  if (!column || !AddToStat(GetPlayer(0), column, sign)) return 0;
  SetFoulFlag();
  return WriteCardRow(sign);
}

int CVXSocSegment::CreditStarter(int sign) {
  if (GetPlayType() != SOC_PLAY_STARTER) return 0;
  if (sign == 0) return 1;
  // STARTED and STARTED_GL are set to 1 or 0, not summed, so crediting a starter again cannot
  // raise them above 1.
  const int32_t value = sign > 0 ? 1 : 0;
  if (GetSubPlayType() == SOC_SUB_POS_GOALKEEPER && !SetStat(GetPlayer(0), "STARTED_GL", value)) return 0;
  return SetStat(GetPlayer(0), "STARTED", value);
}

int CVXSocSegment::ApplyGoalScore(int sign) {
  if (!IsSocGoalSubPlay(GetSubPlayType())) return 0;
  const TTmID team = GetScoringTeam();  // sets the goals flag
  if (!team.IsValid()) return 0;
  if (sign == 0) return 1;
  IVXSocPlayGameData& game = IVXSocPlayGameData::Get();
  // The score changes in this play's own period, +1 adding the goal and -1 removing it. The tweet
  // comes afterwards, so a score that could not be changed is not announced.
  if (!game.AddToPeriodScore(team, GetPeriodNum(), sign)) return 0;
  if (sign == 1) game.RequestTweet(*this, kTweetScore);
  return 1;
}

// Must agree with the callers of WriteGoalRow and WriteCardRow: goals, cards and scored penalty
// kicks. A further play type that writes a row has to be added here too.
bool CVXSocSegment::LinksARow() const {
  switch (GetPlayType()) {
    case SOC_PLAY_GOAL:
    case SOC_PLAY_CARD:
      return true;
    case SOC_PLAY_PENALTY_KICK:
      return GetSubPlayType() == SOC_SUB_PK_SCORED;
    default:
      return false;
  }
}

int CVXSocSegment::WriteGoalRow(int sign) {
  IVXSocPlayGameData& tables = IVXSocPlayGameData::Get();
  if (sign == -1) {
    // The id is copied first because the link is cleared before DeleteGoalRow needs it.
    const uint32_t goalId = m_nGoalID;
    m_sText.clear();
    m_nGoalID = 0;
    return tables.DeleteGoalRow(goalId);
  }
  if (sign != 1) return 0;

  SVXSocGoalRow row;
  row.m_nCompID = ITavrixPbpGameData::Get().GetOpenCompIDValue();
  row.m_nPlrID = GetPlayer(0).GetValue();
  row.m_sGoalTime = GetRowTime();
  if (GetPlayer(2).IsValid()) row.m_nAsst1ID = GetPlayer(2).GetValue();
  if (GetPlayer(3).IsValid()) row.m_nAsst2ID = GetPlayer(3).GetValue();
  row.m_nPeriod = tables.GetOpenPeriod();
  row.m_sGoalDesc = m_sText;
  uint32_t goalId = m_nGoalID;
  tables.AddGoalRow(row, goalId);  // a failed write keeps what it left as the link
  m_nGoalID = goalId;
  SaveLink(*this);
  return 1;
}

int CVXSocSegment::WriteCardRow(int sign) {
  IVXSocPlayGameData& tables = IVXSocPlayGameData::Get();
  // Slot 1 holds the row id that the +1 pass stored there.
  if (sign == -1) return tables.DeleteCardRow(GetPlayer(1).GetValue());
  if (sign != 1) return 0;

  SVXSocCardRow row;
  row.m_nCompID = ITavrixPbpGameData::Get().GetOpenCompIDValue();
  row.m_nPlrID = GetPlayer(0).GetValue();
  row.m_nPeriod = tables.GetOpenPeriod();
  row.m_sCardTime = GetRowTime();
  // CreditCard has already turned away sub-types that are no card, so 1 here means red.
  row.m_nCardType = IsSocYellowCard(GetSubPlayType()) ? 0 : 1;
  row.m_sCardDesc = m_sText;
  uint32_t cardId = 0;
  // The && chain calls AddCardRow only for a valid competition and player. If either is invalid,
  // no row is written and slot 1 is set to 0; if the write itself fails, slot 1 keeps its old
  // value.
  if (TCompID(row.m_nCompID).IsValid() && GetPlayer(0).IsValid() && !tables.AddCardRow(row, cardId))
    return 0;
  SetPlayer(1, TPlrID(cardId));
  SaveLink(*this);
  return 1;
}

// --- end of the game ---

int CVXSocSegment::CreditShutouts(int sign) {
  CountGoals();
  return CreditShutout(GActiveTeam::GetHomeTMID(), sign) && CreditShutout(GActiveTeam::GetVisitorTMID(), sign);
}

// Reads the goals in m_gip, so CountGoals must run first, as CreditShutouts does. A team whose
// opponents scored, or one for which no goalkeeper is found, gets nothing and still returns 1. In
// a 0-0 game both teams qualify.
int CVXSocSegment::CreditShutout(const TTmID& team, int sign) {
  if (!team.IsValid()) return 0;
  const bool home = team == GActiveTeam::GetHomeTMID();
  const int32_t opponentGoals = home ? m_gip.GetVisitor(GIPRec::kGoals) : m_gip.GetHome(GIPRec::kGoals);
  if (opponentGoals != 0) return 1;
  TPlrIDArray goalkeepers;
  const int count = CollectGoalkeepers(team, goalkeepers);
  if (count == 0) return 1;
  // A single goalkeeper gets the whole shutout, 6 sixths. With two or more, the 6 goes to the team
  // player and to none of them. The value is set, so a repeat does not add up and a -1 writes 0.
  const TPlrID credited = count == 1 ? goalkeepers.GetAt(0) : TeamPlayer(team);
  return SetStat(credited, "SHO", sign > 0 ? kWholeShutout : 0);
}

// A draw has no winning goal and returns 1. In a 3-1 game the goal sought is the winner's second,
// the one that passed the loser's total.
int CVXSocSegment::CreditGameWinningGoal(int sign) {
  CountGoals();
  const int32_t home = m_gip.GetHome(GIPRec::kGoals);
  const int32_t visitor = m_gip.GetVisitor(GIPRec::kGoals);
  if (home == visitor) return 1;
  const TTmID winner = home > visitor ? GActiveTeam::GetHomeTMID() : GActiveTeam::GetVisitorTMID();
  int32_t winnerGoals = std::max(home, visitor);
  const int32_t loserGoals = std::min(home, visitor);

  // Backwards from this play's period: the winner's goal number loser + 1.
  IQelLibEditableObject* period = GetParent() ? GetParent()->GetParent() : nullptr;
  // Three levels are walked, each from its tail: periods, their events and the plays in them. The
  // start is this play's grandparent, so later periods are not visited.
  for (; period; period = period->GetPrev())
    for (IQelLibEditableObject* event = period->GetTailChild(); event; event = event->GetPrev())
      for (IQelLibEditableObject* leaf = event->GetTailChild(); leaf; leaf = leaf->GetPrev()) {
        auto* play = dynamic_cast<CVXSocSegment*>(leaf);
        if (!play || play->GetScoringTeam() != winner) continue;
        // winnerGoals is the number of the goal just found. At 3-1 the last goal is number 3, not
        // 1 + 1, so the count drops to 2; the next one found matches and its player 0 gets GWG.
        if (winnerGoals == loserGoals + 1) return SetStat(play->GetPlayer(0), "GWG", sign > 0 ? 1 : 0);
        --winnerGoals;
      }
  // Reached when the walk finds fewer goals of the winner than CountGoals reported, or when this
  // play has no parent period.
  return 0;
}
