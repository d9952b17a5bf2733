// The roster editor's deletion of players.
#include <memory>

#include "engine/admin/teams/RosterEditor.h"
#include "engine/admin/teams/RosterGames.h"
#include "engine/admin/teams/ZovazSyncMarks.h"
#include "engine/database/teams/PlayerRec.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr const char* kOpenGamePlayer = "Deleting current player is NOT allowed until the current game is closed.";

// The second button, No, is the default, so a hasty Enter deletes nothing; any answer but Yes
// counts as a refusal.
bool AskYesNo(const char* question) {
  return platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

}  // namespace

void CTavrixRosterEditor::Delete() {
  if (m_selection.empty()) {
    platform::ShowMessage("No Player Selected!");
    return;
  }
  if (m_selection.size() >= 2) {
    DeletePlayers(m_selection);
    return;
  }
  // The checks, the deletion and the synchronisation mark all work on the edit record, so the
  // selected player has to be read into it first.
  if (!LoadPlayer(m_selection.front())) return;
  const roster_games::SOpenGame game = roster_games::ReadOpenGame(m_sSeason);
  // A failed read leaves m_bKnown false, and Involves would then answer false for every team;
  // stopping here keeps an unreadable game from passing as no game.
  if (game.m_bReadFailed) return;
  if (game.Involves(m_pPlayer->m_lTmID)) {
    platform::ShowMessage(kOpenGamePlayer, {}, platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  const std::vector<uint32_t> games = roster_games::GamesWithStats(*m_pPlayer, 0);
  if (!games.empty()) {
    std::string text =
        "The player seems to have stats in the following competitions.  Please remove the player's stats from these "
        "competitions in order to delete.\n\n";
    for (uint32_t comp : games) text += roster_games::GameLine(comp) + "\n";
    platform::ShowMessage(text);
    return;
  }
  if (!AskYesNo("Are You Sure You Want To Delete Selected Player?")) return;
  DeleteCurrentPlayer();
  ListPlayers(0);
  m_eFocus = kPlayerList;
}

void CTavrixRosterEditor::DeletePlayers(const std::vector<uint32_t>& plrids) {
  if (!AskYesNo("Are You Sure You Want To Delete ALL the Selected Players?\nThis can NOT be undone.")) return;
  platform::CWaitCursor wait;
  // Read once, after the question, since the same answer serves every player in the loop.
  const roster_games::SOpenGame game = roster_games::ReadOpenGame(m_sSeason);
  if (game.m_bReadFailed) return;
  bool skipped = false;
  for (uint32_t plrid : plrids) {
    if (!LoadPlayer(plrid)) continue;
    if (game.Involves(m_pPlayer->m_lTmID)) {
      platform::ShowMessage(kOpenGamePlayer, {}, platform::MB_OK | platform::MB_ICONERROR);
      return;
    }
    // Without a list to fill, the call is a plain yes or no; players with records stay and are
    // reported together in one message after the loop.
    if (m_pPlayer->HasRecords(nullptr, {}, 0)) {
      skipped = true;
      continue;
    }
    DeleteCurrentPlayer();
  }
  // Waits until the loop is over because plrids is m_selection itself when Delete calls, and
  // listing anew changes the selection. Passing 0 also resets the edit record, which still holds
  // the last player read.
  ListPlayers(0);
  m_eFocus = kPlayerList;
  if (skipped) platform::ShowMessage("Couldn't Delete All Selected Players...that have played in past games!");
}

void CTavrixRosterEditor::DeleteCurrentPlayer() {
  if (m_pPlayer->DeleteRecord()) SetVentoraDeleteFlag();
}

// Takes the player's id and league id from the edit record, so it must run before ListPlayers(0)
// resets that record, and only after a deletion that succeeded.
void CTavrixRosterEditor::SetVentoraDeleteFlag() const {
  CTavrixZovazSyncMarks::SetVentoraDeleteFlag(m_sSeason, m_team, TPlrID(m_pPlayer->GetAutoNumber()),
                                              static_cast<uint32_t>(m_pPlayer->m_lLeagueID));
}
