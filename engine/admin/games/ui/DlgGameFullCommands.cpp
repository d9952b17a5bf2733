// The game dialog's commands: save, delete, swap, notes, new season, team and
// tournament, cancel and done.
#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "engine/admin/games/ui/DlgGameFull.h"
#include "engine/admin/games/ui/DlgGameNotes.h"
#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/admin/ui/DlgEditSeason.h"
#include "engine/admin/ui/DlgEditTournament.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/frame/core/AdminDialogs.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"

namespace {

// Ids are read from the rows themselves, so "delete all" covers exactly the games listed, in list
// order. An empty list gives an empty vector.
std::vector<uint32_t> ListedGames(const QComboBox* games) {
  std::vector<uint32_t> ids;
  for (int index = 0; index < games->count(); ++index) ids.push_back(GetItemData(games, index));
  return ids;
}

// When a new game is entered, the names include the "Select a new team..." row, since that row is
// an ordinary item of the list.
platform::StringArray ListedTeams(const QComboBox* teams) {
  platform::StringArray names;
  for (int index = 0; index < teams->count(); ++index) names.push_back(teams->itemText(index).toStdString());
  return names;
}

}  // namespace

// The save gets a snapshot of the controls and a callback. The callback goes through the virtual
// AddComp, so a sport's override runs for the record. Save and Cancel turn grey only on success;
// after a failure they stay on and OnButtonDone still asks about saving.
void CTavrixDlgGameFull::OnButtonSaveGame() {
  if (m_game.Save(GetValues(), [this](CTavrixDBCompRec& record) { return AddComp(record); })) {
    m_pSaveGame->setEnabled(false);
    m_pCancelGame->setEnabled(false);
  }
}

// The flag is put back to its former value instead of false, because a caller may itself be in the
// middle of an update.
void CTavrixDlgGameFull::ListGames() {
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  ListCompetitions(m_pGameId, 0);
  m_bUpdating = wasUpdating;
}

void CTavrixDlgGameFull::OnButtonDeleteGame() {
  const int position = m_pGameId->currentIndex();
  if (position < 0) {
    platform::ShowMessage("You must select a competition before attempting to delete it!");
    return;
  }
  // On false the list and the fields stay as they are.
  if (!CTavrixGameFull::DeleteGame(GetItemData(m_pGameId, position))) return;
  ShowGamesAfterDelete(position);
}

void CTavrixDlgGameFull::ShowGamesAfterDelete(int position) {
  ResetFields(eFieldsHomeTeam);
  ListGames();
  OnSelchangeComboGameSelect();
  EnableButtons(0);
  m_pHome->setCurrentIndex(-1);
  m_pVisitor->setCurrentIndex(-1);
  // With the list empty, EnableControls(0) also turns off the entry mode, so it is turned on again
  // together with the season and game lists.
  if (m_pGameId->count() == 0) {
    EnableControls(0);
    for (QWidget* control : {static_cast<QWidget*>(m_pSeason), static_cast<QWidget*>(m_pGameId),
                             static_cast<QWidget*>(m_pEntryMode)})
      control->setEnabled(true);
    m_pDeleteGame->setEnabled(false);
    return;
  }
  // The same position now holds the game that followed the deleted one. With five games, deleting
  // position 1 selects 1 again; deleting position 4 leaves four rows, and min(4, 3) selects 3, the
  // one before. The selection made in code runs no handler, so the fields are loaded by the
  // explicit ResetFields call, which also selects both teams again.
  m_pGameId->setCurrentIndex(std::min(position, m_pGameId->count() - 1));
  ResetFields(eFieldsSelectedGame);
  m_pDeleteGame->setEnabled(true);
}

void CTavrixDlgGameFull::OnButtonDsDeleteAllgame() {
  // Only a negative result stops here. With zero or more the list is rebuilt, and rows may still
  // be left in it.
  if (CTavrixGameFull::DeleteAllGames(ListedGames(m_pGameId)) < 0) return;
  ResetFields(eFieldsHomeTeam);
  ListGames();
  m_pHome->setCurrentIndex(-1);
  m_pVisitor->setCurrentIndex(-1);
  const bool left = m_pGameId->count() > 0;
  if (left) {
    m_pGameId->setCurrentIndex(0);
    OnSelchangeComboGameSelect();
  } else {
    // Without a selected row the handler loads nothing and only turns Swap off.
    OnSelchangeComboGameSelect();
    EnableControls(0);
    for (QWidget* control : {static_cast<QWidget*>(m_pSeason), static_cast<QWidget*>(m_pGameId),
                             static_cast<QWidget*>(m_pEntryMode)})
      control->setEnabled(true);
  }
  for (QPushButton* button : {m_pGameNotes, m_pDeleteGame, m_pDeleteAllGames}) button->setEnabled(left);
}

void CTavrixDlgGameFull::OnBtnSwapHomeVis() {
  const std::optional<uint32_t> game = SelectedGame();
  if (!game) return;
  SListEntry entry;
  // The record texts are passed as they stood before the exchange, and the entry comes back with
  // the new text for the game's row. On false nothing in the dialog changes.
  if (!CTavrixGameFull::SwapTeams(*game, m_pHomeRecord->text().toStdString(), m_pVisitorRecord->text().toStdString(),
                                  entry))
    return;
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  const int position = m_pGameId->currentIndex();
  m_pGameId->setItemText(position, QString::fromStdString(entry.m_sText));
  m_pGameId->setCurrentIndex(position);
  // The home id is kept because the next line overwrites the home selection. With home 12 and
  // visitor 30, the home list moves to 30 and the visitor list then gets the saved 12.
  const uint32_t home = GetItemData(m_pHome, m_pHome->currentIndex());
  SetCurSelByItemData(m_pHome, GetItemData(m_pVisitor, m_pVisitor->currentIndex()));
  SetCurSelByItemData(m_pVisitor, home);
  const QString homeRecord = m_pHomeRecord->text();
  m_pHomeRecord->setText(m_pVisitorRecord->text());
  m_pVisitorRecord->setText(homeRecord);
  m_bUpdating = wasUpdating;
}

void CTavrixDlgGameFull::OnBtnDsGameNotes(bool ctrlHeld) {
  const std::optional<uint32_t> game = SelectedGame();
  if (!game) {
    platform::ShowMessage("Must select a valid competition first!");
    return;
  }
  if (ctrlHeld) {
    std::string text;
    // Without a text to start from, the prompt isn't shown. The id is stored only when the prompt
    // returns nonzero.
    if (!CTavrixGameFull::GetWebcastIdText(*game, text)) return;
    CXQelDlgGetString prompt(this);
    if (prompt.DoGetString2("Set Game Id for Ventora Webcast.  Use with EXTREME caution.",
                            "Be very careful to type in the correct ID obtained from Corvalen!", text, 1))
      CTavrixGameFull::SetWebcastId(*game, text);
    return;
  }
  CTavrixDlgGameNotes notes(this);
  // The id must be set before GetRecord, which takes no id of its own, and the record must be read
  // before the dialog runs.
  notes.m_compRec.SetAutoNumber(*game);
  notes.m_compRec.GetRecord();
  notes.DoModal();
}

void CTavrixDlgGameFull::OnButtonNewSeason() {
  CTavrixDlgEditSeason season(0, " ", "NULL", this);
  if (platform::RunModalDialog(season) != QDialog::Accepted) return;
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  ListSeasonDBs(m_pSeason, 0);
  // No season is selected after the refill, so the fields are cleared and the controls and buttons
  // turned off.
  m_pSeason->setCurrentIndex(-1);
  m_bUpdating = wasUpdating;
  ResetFields(eFieldsAll);
  EnableControls(0);
  EnableButtons(0);
}

void CTavrixDlgGameFull::OnButtonNewTeam() {
  GTavrixAdminDialogs::RunTeamEditor(m_pSeason->currentText().toStdString(), TTmID(0));
  // The lists are refilled whatever the editor did, and both end up without a selection.
  ShowTeamsToList();
}

void CTavrixDlgGameFull::OnButtonNewTourn() {
  CTavrixDlgEditTournament tournament(0, {}, 0, this);
  if (tournament.DoModal() != QDialog::Rejected) ShowTournaments();
}

void CTavrixDlgGameFull::OnButtonCancelGame() {
  if (m_game.m_nMode == CTavrixGameFull::kModeEdit) {
    ResetFields(eFieldsSelectedGame);
  } else {
    // This set keeps the home team with its stadium, city and state, as well as the date, so
    // another visitor can be chosen at once. The game row built by SetCompDesc is dropped with the
    // visitor.
    ResetFields(eFieldsDetails);
    m_pVisitor->setCurrentIndex(-1);
    m_pGameId->clear();
  }
  m_pCancelGame->setEnabled(false);
  m_pSaveGame->setEnabled(false);
}

void CTavrixDlgGameFull::OnButtonDone() {
  // An enabled Save button is the sign of unsaved values.
  if (m_pSaveGame->isEnabled() &&
      platform::ShowMessage("Do you wish to save this game?", {}, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
          platform::IDYES)
    OnButtonSaveGame();
  // done() is called directly because accept() and reject() are overridden to do nothing.
  done(platform::IDOK);
}

bool CTavrixDlgGameFull::HandleAddNewTeam(QComboBox* chosen, QComboBox* other) {
  const std::string season = m_pSeason->currentText().toStdString();
  // Cleared first, so that every early return leaves the list without a team and not on the
  // "Select a new team..." row.
  chosen->setCurrentIndex(-1);
  if (season.empty()) return false;
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  CTavrixDlgSetLeagueID lookUp(this);
  lookUp.m_bMultiSelect = 1;
  lookUp.m_bAllowNonMember = 1;
  lookUp.m_strSeason = season;
  if (lookUp.DoModal() != platform::IDOK) return false;
  std::vector<CTavrixDBTeamRec> teams = lookUp.m_teams;
  // A team created in the look-up but not returned in its list gets a record holding just its
  // name, so that AddLookedUpTeams has one to work on.
  if (lookUp.m_bCreatedTeam && teams.empty()) {
    teams.emplace_back();
    teams.back().m_sLocation = lookUp.m_strCreatedTeam;
  }
  std::string name;
  if (!CTavrixGameFull::AddLookedUpTeams(teams, lookUp.m_bCreatedTeam, season, ListedTeams(chosen), name))
    return false;
  // ShowTeamsToList refills both lists and clears both selections, so the other team is remembered
  // by text. Its row number wouldn't do: with "Bears" and "Lions" below the top row, adding
  // "Colts" moves "Lions" from row 2 to row 3.
  const std::string otherText = other->currentIndex() >= 0 ? other->currentText().toStdString() : std::string();
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  ShowTeamsToList();
  if (!name.empty()) ShowPreSelectedTeam(chosen, name);
  if (!otherText.empty()) ShowPreSelectedTeam(other, otherText);
  m_bUpdating = wasUpdating;
  return true;
}
