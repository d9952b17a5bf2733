/*
 * Joins two player rows into one after a chain of checks. Merge reads both rows, refuses when the
 * open game, play-by-play statistics or a shared game stands in the way, and only then asks the
 * user. It picks the survivor from the play-by-play flags and hands both records to MergeInto,
 * which does the writing in one transaction. No state is kept between calls.
 */
#include "engine/admin/teams/PlayerMerge.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/admin/teams/RosterGames.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/Transaction.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

std::unique_ptr<CTavrixDBPlayerRec> ReadPlayer(uint32_t plrid) {
  std::unique_ptr<CTavrixDBPlayerRec> player = CTavrixDBPlayerRec::NewRecord();
  player->SetStraightDb(1);
  player->SetAutoNumber(plrid);
  player->GetRecord();
  return player;
}

// The first game of A in which B has statistics too; 0 when none.
uint32_t SharedGame(const CTavrixDBPlayerRec& a, const CTavrixDBPlayerRec& b) {
  // The order of A's games decides which is named: games 3, 5 and 8 for A and 8 and 5 for B give
  // 5.
  const std::vector<uint32_t> gamesA = roster_games::GamesWithStats(a, 0);
  const std::vector<uint32_t> gamesB = roster_games::GamesWithStats(b, 0);
  for (uint32_t game : gamesA) {
    if (std::find(gamesB.begin(), gamesB.end(), game) != gamesB.end()) return game;
  }
  return 0;
}

// Survivor's league id, the move of the other's statistics and the other's
// deletion: all of them, or none.
bool MergeInto(CTavrixDBPlayerRec& survivor, CTavrixDBPlayerRec& other, bool takeLeagueId) {
  try {
    // The early returns and exceptions leave this block before Commit, which is how a half-done
    // merge is kept out of the database.
    platform::CTransaction transaction(*GTavrixSeasonDBClient::GetSeasonDB());
    if (takeLeagueId) {
      survivor.m_lLeagueID = other.m_lLeagueID;
      if (!survivor.SetRecord()) return false;
    }
    // The statistics move first, and the deletion runs only if that succeeded, so the other row is
    // not removed while statistics still belong to it.
    if (!survivor.MergePlridStats(other.GetAutoNumber()) || !other.DeleteRecord()) return false;
    transaction.Commit();
    return true;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return false;
  }
}

}  // namespace

CTavrixPlayerMerge::EResult CTavrixPlayerMerge::Merge(uint32_t plridA, uint32_t plridB) {
  platform::CWaitCursor wait;
  const std::unique_ptr<CTavrixDBPlayerRec> a = ReadPlayer(plridA);
  const std::unique_ptr<CTavrixDBPlayerRec> b = ReadPlayer(plridB);
  if (roster_games::ReadOpenGame({}).Involves(a->m_lTmID)) {
    platform::ShowMessage(
        "Can not merge player involved in currently open competition.  Please close competition first.");
    return kRefused;
  }
  // Both flags are used twice: together they refuse the merge, and later they choose the survivor.
  const bool playByPlayA = a->HasRecords(nullptr, {}, 1) != 0;
  const bool playByPlayB = b->HasRecords(nullptr, {}, 1) != 0;
  if (playByPlayA && playByPlayB) {
    platform::ShowMessage(
        "Both players have stats in play by play games.  Please manually edit the play by play games so that only "
        "one of the players has stats.");
    return kRefused;
  }
  if (const uint32_t game = SharedGame(*a, *b)) {
    platform::ShowMessage(platform::Format("Both players have stats in the following game.  Please manually edit the "
                                           "game so that only one of the players has stats.\n\n%s",
                                           roster_games::GameLine(game).c_str()));
    return kRefused;
  }
  // The second button is the default, so pressing Enter alone declines.
  if (platform::ShowMessage("Are You Sure You Want To Merge Selected Players?  This can not be undone.", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES) {
    return kDeclined;
  }
  // Only B's play-by-play statistics make B the survivor; a survivor without
  // a central league id takes the other's, except when neither has
  // play-by-play statistics.
  CTavrixDBPlayerRec& survivor = playByPlayB ? *b : *a;
  // Example: if only B has play-by-play statistics, B's league id is 0 and A's is 712, then B
  // survives and takes 712. If neither has them, A survives and keeps its own id, even 0.
  CTavrixDBPlayerRec& other = playByPlayB ? *a : *b;
  const bool takeLeagueId =
      (playByPlayA || playByPlayB) && survivor.m_lLeagueID == 0 && other.m_lLeagueID != 0;
  if (MergeInto(survivor, other, takeLeagueId)) return kMerged;
  // After a database exception this follows the message that MergeInto has already shown.
  platform::ShowMessage("Merge Failed!");
  return kFailed;
}
