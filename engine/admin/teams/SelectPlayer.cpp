/*
 * Resolves a typed jersey to one player. SetChooseMode or SetAddMode comes first, and the mode it
 * sets decides which players are listed, whether one is selected at first and what a cancelled
 * dialog returns. Select and AddNew both leave their player in m_player, from which GetResult
 * takes the id, so one of them must have succeeded before an accepted result is asked for.
 */
#include "engine/admin/teams/SelectPlayer.h"

#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

SListEntry PlayerEntry(const CTavrixDBPlayerRec& player, const char* gap) {
  return {player.m_sNumber + gap + player.m_sLastName + ", " + player.m_sFirstName, player.GetAutoNumber()};
}

}  // namespace

void CTavrixSelectPlayer::SetChooseMode(const TPlrIDArray& ids, const std::string& caption,
                                        const std::string& message) {
  m_ids.RemoveAll();
  for (int i = 0; i < ids.GetSize(); ++i) m_ids.Add(ids.GetAt(i));
  m_bChooseMode = 1;
  m_sCaption = caption.empty() ? kDefaultCaption : caption;
  m_sMessage = message.empty() ? "Multiple Players with Identical Jerseys\nwere found!" : message;
}

bool CTavrixSelectPlayer::SetAddMode(const CTavrixDBPlayerRec& player, const std::string& caption) {
  const std::string jersey = TrimJersey(player.m_sNumber);
  // Returns before anything is changed, so a blank jersey leaves the former mode and texts in
  // place.
  if (jersey.empty()) return false;
  // Only the team and the jersey are carried over; AddNew later completes this same record with a
  // name and the active flag.
  m_player.Reset();
  m_player.m_lTmID = player.m_lTmID;
  m_player.m_sNumber = jersey;
  m_bChooseMode = 0;
  m_sMessage = platform::Format("No Players were found\nwith Jersey %s !", jersey.c_str());
  m_sCaption = caption.empty() ? kDefaultCaption : caption;
  return true;
}

std::string CTavrixSelectPlayer::TrimJersey(const std::string& jersey) {
  // For example "7" becomes " 7" and "123" becomes "12", while a blank text stays empty, which
  // SetAddMode relies on to refuse it.
  const std::string trimmed = platform::Trim(jersey);
  return trimmed.size() == 1 ? " " + trimmed : trimmed.substr(0, 2);
}

ListEntries CTavrixSelectPlayer::GetEntries() const {
  ListEntries entries;
  if (m_bChooseMode) {
    for (int i = 0; i <= m_ids.GetUpperBound(); ++i) {
      CTavrixDBPlayerRec player(m_ids.GetAt(i).GetValue());
      player.SetStraightDb(1);
      // An id whose row can't be read drops out, so the list may be shorter than the ids given.
      if (player.GetRecord()) entries.push_back(PlayerEntry(player, "  "));
    }
  } else {
    std::vector<CTavrixDBPlayerRec> roster;
    CTavrixDBPlayerRec::GetArray(roster, TTmID(static_cast<uint32_t>(m_player.m_lTmID)), 1, nullptr, 1);
    for (const CTavrixDBPlayerRec& player : roster) entries.push_back(PlayerEntry(player, "   "));
  }
  SortByText(entries);
  return entries;
}

int CTavrixSelectPlayer::GetFirstSelection(const ListEntries& entries) const {
  return m_bChooseMode && !entries.empty() ? 0 : -1;
}

bool CTavrixSelectPlayer::Select(uint32_t plrid) {
  if (plrid == 0) {
    platform::ShowMessage("Please Select a Player before continuing!");
    return false;
  }
  // Replaces whatever the record held, including the team and jersey prepared by SetAddMode.
  m_player.Reset();
  m_player.SetAutoNumber(plrid);
  m_player.SetStraightDb(1);
  m_player.GetRecord();
  return true;
}

bool CTavrixSelectPlayer::AddNew() {
  m_player.m_bPlrActive = 1;
  m_player.m_sLastName = "Unknown";
  m_player.m_sFirstName.clear();
  if (!m_player.AddRecord()) return false;
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  // Runs only after the row is stored, because the open game is to pick up the new player; the
  // team is passed on without checking here whether it plays in that game.
  if (game->IsCompOpen()) game->UpdateRosters(static_cast<uint32_t>(m_player.m_lTmID));
  return true;
}

TPlrID CTavrixSelectPlayer::GetResult(bool accepted) const {
  if (accepted) return TPlrID(m_player.GetAutoNumber());
  // The two cancel values let the caller tell the modes apart; -1 becomes 4294967295 in the
  // unsigned id.
  return m_bChooseMode ? TPlrID(0) : TPlrID(static_cast<uint32_t>(-1));
}
