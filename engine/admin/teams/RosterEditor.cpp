/*
 * Holds the state behind a roster screen: the season, its teams, the listed players, the selection
 * and one working record, m_pPlayer. Open is called after construction to choose the season, team
 * and player. Typed values come in through TakeFields, which copies them into the record and saves
 * it if it differs from the stored row; actions such as SelectPlayers, AddNew and Close call it
 * first and stop when it refuses. SavePlayer writes the row, notes a change to the open game's
 * teams and lists the roster again. Close reports those noted teams to the caller.
 */
#include "engine/admin/teams/RosterEditor.h"

#include <algorithm>

#include "engine/admin/teams/PlayerMerge.h"
#include "engine/admin/teams/RosterDuplicates.h"
#include "engine/admin/teams/RosterJersey.h"
#include "engine/admin/teams/ZovazSyncMarks.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"

using platform::Format;

namespace {

// Trimmed, and one blank when nothing is left: the season set-up dialogs
// store no empty text.
std::string TrimmedOrBlank(const std::string& text) {
  const std::string trimmed = platform::Trim(text);
  return trimmed.empty() ? " " : trimmed;
}

// The texts that SavePlayer trims; NUMBER and POSITION are stored as typed.
constexpr std::string CTavrixDBPlayerRec::*kTrimmedTexts[] = {
    &CTavrixDBPlayerRec::m_sFirstName, &CTavrixDBPlayerRec::m_sHeight,    &CTavrixDBPlayerRec::m_sHometown,
    &CTavrixDBPlayerRec::m_sLastName,  &CTavrixDBPlayerRec::m_sMiscLine1, &CTavrixDBPlayerRec::m_sMiscLine2,
    &CTavrixDBPlayerRec::m_sMiscLine3, &CTavrixDBPlayerRec::m_sMiscLine4, &CTavrixDBPlayerRec::m_sPlrCode,
    &CTavrixDBPlayerRec::m_sTeamCode,  &CTavrixDBPlayerRec::m_sWeight,    &CTavrixDBPlayerRec::m_sYear,
};

// Hands each text field with the record's column it shows to `bind`.
template <class Fields, class Player, class Bind>
void ForEachBoundText(Fields& fields, Player& player, Bind bind) {
  // One table of pairs serves both directions: GetFields copies column to field, TakeFields field
  // to column. Jersey, bats, throws and league id are left out because the callers treat them
  // differently.
  bind(fields.m_sFirstName, player.m_sFirstName);
  bind(fields.m_sLastName, player.m_sLastName);
  bind(fields.m_sPosition, player.m_sPosition);
  bind(fields.m_sYear, player.m_sYear);
  bind(fields.m_sHeight, player.m_sHeight);
  bind(fields.m_sWeight, player.m_sWeight);
  bind(fields.m_sHometown, player.m_sHometown);
  bind(fields.m_sPlrCode, player.m_sPlrCode);
  bind(fields.m_sTeamCode, player.m_sTeamCode);
  bind(fields.m_sMiscLines[0], player.m_sMiscLine1);
  bind(fields.m_sMiscLines[1], player.m_sMiscLine2);
  bind(fields.m_sMiscLines[2], player.m_sMiscLine3);
  bind(fields.m_sMiscLines[3], player.m_sMiscLine4);
}

std::unique_ptr<CTavrixDBPlayerRec> NewStraightRecord() {
  std::unique_ptr<CTavrixDBPlayerRec> player = CTavrixDBPlayerRec::NewRecord();
  player->SetStraightDb(1);
  return player;
}

// The framework's check of a field's length, with its message.
bool FitsField(const std::string& text, int limit) {
  // Characters are counted, not bytes, and a text exactly at the limit passes.
  if (platform::CharacterCount(text) <= static_cast<size_t>(limit)) return true;
  platform::ShowMessage(Format("Please enter no more than %d characters.", limit), {},
                        platform::MB_OK | platform::MB_ICONWARNING);
  return false;
}

}  // namespace

CTavrixRosterEditor::CTavrixRosterEditor(const platform::StringArray& positions, const std::string& season,
                                         uint32_t team, uint32_t player)
    : m_sSeason(season), m_team(team), m_initialPlayer(player), m_pPlayer(NewStraightRecord()) {
  CVxRegistry registry;
  registry.GetShowDisabledPlayers(&m_bShowDisabled);
  // The value -1 marks that no stored order could be read, apart from the 0 and 1 that
  // SetNameOrder stores.
  if (!registry.GetShowJerseyOrder(&m_nSortFlag)) m_nSortFlag = -1;
  for (const std::string& position : positions) {
    // An empty entry ends the list: "G", "F", "", "C" gives just G and F. If nothing is left, the
    // application's own positions are asked for below.
    if (position.empty()) break;
    m_positions.push_back(position);
  }
  if (m_positions.empty()) {
    if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->GetRosterPositions(m_positions);
  }
  m_bBaseball = platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBA");
}

// Choosing seasons here changes the shared season database, so it is brought back in line with the
// open game when the editor goes.
CTavrixRosterEditor::~CTavrixRosterEditor() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

void CTavrixRosterEditor::Open() {
  ListSeasonDBs(m_seasons);
  std::string chosen;
  // The remembered season must match a listed name in full, while a season passed in matches by
  // its beginning: "2023" takes the first listed name that starts with it. Without a match, chosen
  // is empty and ChooseSeason leaves no season in use.
  if (m_sSeason.empty()) {
    CVxRegistry().GetLastOpenSeason(chosen);
    const auto last = std::find_if(m_seasons.begin(), m_seasons.end(),
                                   [&](const std::string& season) { return platform::EqualsNoCase(season, chosen); });
    chosen = last == m_seasons.end() ? std::string() : *last;
  } else {
    const auto first = std::find_if(m_seasons.begin(), m_seasons.end(), [&](const std::string& season) {
      return platform::StartsWithNoCase(season, m_sSeason);
    });
    chosen = first == m_seasons.end() ? std::string() : *first;
  }
  // ChooseSeason returns early for the season already in use, so the member is emptied to make it
  // open the database and fill the lists.
  m_sSeason.clear();
  // The wanted team is remembered here because ChooseSeason puts the season's first team, or none,
  // in its place.
  const uint32_t team = m_team.GetValue();
  ChooseSeason(chosen);
  if (team != 0) {
    const bool listed = std::any_of(m_teams.begin(), m_teams.end(),
                                    [&](const SListEntry& entry) { return entry.m_dwItemData == team; });
    // A team that the season does not list becomes 0, which leaves the player list empty.
    m_team = TTmID(listed ? team : 0);
    ResetRecord();
    ListPlayers(0);
    CheckForDuplicates(1);
  }
  m_eFocus = kTeamBox;
  if (m_initialPlayer != 0) {
    // ListPlayers only marks the player as selected; SelectPlayers then loads the record. No
    // record is current at this point, so the fields passed along are blank and nothing is saved.
    ListPlayers(m_initialPlayer);
    SelectPlayers(GetFields(), m_selection);
  }
}

SRosterFields CTavrixRosterEditor::GetFields() const {
  SRosterFields fields;
  if (!IsPlayerCurrent()) return fields;
  const CTavrixDBPlayerRec& player = *m_pPlayer;
  fields.m_sNumber = roster_jersey::Padded(player.m_sNumber);
  ForEachBoundText(fields, player, [](std::string& field, const std::string& column) { field = column; });
  fields.m_sBats = player.m_sBats;
  fields.m_sThrows = player.m_sThrows;
  fields.m_sLeagueID = std::to_string(player.m_lLeagueID);
  fields.m_bDisable = m_bDisable;
  return fields;
}

// Number 0 marks the empty record left by ResetRecord. Saving and clearing league ids rest on this
// test, so they do nothing without a loaded player.
int CTavrixRosterEditor::IsPlayerCurrent() const { return m_pPlayer->GetAutoNumber() != 0; }

std::string CTavrixRosterEditor::GetCaption() const {
  if (m_sSeason.empty()) return "Configure Rosters - please select a season";
  return Format("Configure Rosters - Season %s has %d Teams", m_sSeason.c_str(), static_cast<int>(m_teams.size()));
}

std::string CTavrixRosterEditor::GetListedText() const {
  return Format("%d Players Listed", static_cast<int>(m_players.size()));
}

// Reading the request also clears it, so one request moves the focus once.
CTavrixRosterEditor::EFocus CTavrixRosterEditor::TakeFocus() { return std::exchange(m_eFocus, kKeepFocus); }

bool CTavrixRosterEditor::TakeFields(const SRosterFields& typed) {
  // The lengths are checked before anything is copied, so a refusal leaves m_pPlayer as it was.
  // Callers must stop on false.
  if (!FitsField(typed.m_sNumber, static_cast<int>(roster_jersey::kMaxLength)) ||
      !FitsField(typed.m_sPosition, m_limits.m_nPosition)) {
    m_bFieldsRefused = true;
    return false;
  }
  CTavrixDBPlayerRec& player = *m_pPlayer;
  player.m_sNumber = roster_jersey::Padded(typed.m_sNumber);
  ForEachBoundText(typed, player, [](const std::string& field, std::string& column) { column = field; });
  // For other sports the record keeps its stored bats and throws, so the two fields cannot count
  // as a change.
  if (m_bBaseball) {
    player.m_sBats = typed.m_sBats;
    player.m_sThrows = typed.m_sThrows;
  }
  m_bDisable = typed.m_bDisable;
  // A declined or failed save still returns true: only a length refusal holds the caller back.
  if (ShouldSavePlayer()) SavePlayer();
  return true;
}

int CTavrixRosterEditor::ShouldSavePlayer() const {
  if (!IsPlayerCurrent()) return 0;
  // The stored row is read anew to compare with, so no copy from loading time is needed. A row
  // that cannot be read counts as nothing to save.
  std::unique_ptr<CTavrixDBPlayerRec> stored = NewStraightRecord();
  stored->SetAutoNumber(m_pPlayer->GetAutoNumber());
  if (!stored->GetRecord()) return 0;
  CTavrixDBPlayerRec edited(*m_pPlayer);
  if (m_bBaseball) {
    // For baseball an empty position and a single blank are the same, so that difference alone
    // does not lead to a save.
    for (CTavrixDBPlayerRec* player : {&edited, stored.get()}) {
      if (player->m_sPosition.empty()) player->m_sPosition = " ";
    }
  }
  // m_bDisable is the reverse of m_bPlrActive, so equal truth values mean the box was changed.
  // Disable 1 with a stored active 1 gives a save; disable 0 with active 1 does not.
  return edited != *stored || (m_bDisable != 0) == (stored->m_bPlrActive != 0);
}

int CTavrixRosterEditor::SavePlayer() {
  // Save sets m_bSaving, which skips the question; a save that comes from another action asks
  // first.
  if (!m_bSaving && platform::ShowMessage("Save Information to Updated Player?", {},
                                          platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
    return 0;
  }
  if (!IsPlayerCurrent()) return 0;
  CTavrixDBPlayerRec& player = *m_pPlayer;
  player.m_sNumber = roster_jersey::Padded(player.m_sNumber);
  for (std::string CTavrixDBPlayerRec::*text : kTrimmedTexts) player.*text = TrimmedOrBlank(player.*text);
  player.m_bPlrActive = m_bDisable ? 0 : 1;
  if (!player.SetRecord()) return 0;
  // Both calls run only once the row is written. They take the player from m_pPlayer, so they must
  // come before ListPlayers, which may empty that record.
  SetOpenGameUpdate();
  SetVentoraDirtyFlag();
  // This is asked before the list is rebuilt: when disabled players are hidden, ListPlayers does
  // not find this one and resets the record that player refers to.
  const bool disabledWithStats = !player.m_bPlrActive && player.HasRecords(nullptr, {}, 0);
  ListPlayers(player.GetAutoNumber());
  if (disabledWithStats) {
    platform::ShowMessage(
        "Disabling a player with statistics is NOT recommended.\nThis player's statistics will not be included in "
        "your Team Totals.\nThis may result in innaccurate conference/national team statistics.");
  }
  return 1;
}

int CTavrixRosterEditor::CheckForDuplicates(int showMessage) const { return ::CheckForDuplicates(m_team, showMessage); }

int CTavrixRosterEditor::ShouldUpdateOpenGame(uint32_t& team) const {
  // A result of 1 with team 0 means that both teams changed. Home 12 alone gives team 12; home 12
  // and visitor 15 give team 0.
  team = 0;
  if (m_changedHome == 0 && m_changedVisitor == 0) return 0;
  if (m_changedHome == 0 || m_changedVisitor == 0) team = m_changedHome ? m_changedHome : m_changedVisitor;
  return 1;
}

void CTavrixRosterEditor::ChooseSeason(const SRosterFields& typed, const std::string& season) {
  // When the fields are refused, the old season stays in use.
  if (TakeFields(typed)) ChooseSeason(season);
}

void CTavrixRosterEditor::ChooseSeason(const std::string& season) {
  if (season.empty()) {
    m_sSeason.clear();
    ResetRecord();
    m_team = TTmID();
    return;
  }
  if (season == m_sSeason) return;
  m_sSeason = season;
  // The database has to be open before the teams are read, and the teams sorted before the first
  // is taken as the default. LimitTextLength comes after the opening too, since it reads the
  // column sizes of this season.
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_teams = GetTeamEntries(0, 1);
  SortByText(m_teams);
  m_team = TTmID(m_teams.empty() ? 0 : m_teams.front().m_dwItemData);
  ResetRecord();
  ListPlayers(0);
  CheckForDuplicates(1);
  LimitTextLength();
}

void CTavrixRosterEditor::ChooseTeam(uint32_t team) {
  // No typed fields are taken here, unlike in SelectPlayers: what m_pPlayer holds is dropped
  // unsaved.
  ResetRecord();
  m_team = TTmID(team);
  ListPlayers(0);
  CheckForDuplicates(1);
}

void CTavrixRosterEditor::SelectPlayers(const SRosterFields& typed, const std::vector<uint32_t>& selected) {
  if (!TakeFields(typed)) return;
  // The selection is stored after TakeFields, because a save in there lists the players again and
  // replaces m_selection.
  m_selection = selected;
  // Just a single selected player is loaded; none, several or an unreadable row leave the record
  // empty.
  if (selected.size() != 1 || !LoadPlayer(selected.front())) ResetRecord();
}

bool CTavrixRosterEditor::LoadPlayer(uint32_t plrid) {
  // The reset comes first so that no value of the previous player is carried over.
  m_pPlayer->Reset();
  m_pPlayer->SetAutoNumber(plrid);
  if (!m_pPlayer->GetRecord()) return false;
  m_bDisable = m_pPlayer->m_bPlrActive ? 0 : 1;
  return true;
}

void CTavrixRosterEditor::ResetRecord() {
  m_pPlayer->Reset();
  m_bDisable = 0;
}

void CTavrixRosterEditor::ListPlayers(uint32_t selectPlrid) {
  m_players.clear();
  m_selection.clear();
  if (m_team.IsValid()) {
    m_players = GetRosterEntries(m_team.GetValue(), !m_bShowDisabled, GetNameOrder());
    SortByText(m_players);
  }
  // A player is selected only if the new list contains it, otherwise the record is emptied as
  // well. The record is not loaded here: AddNew loads it before this call, Open after it.
  if (selectPlrid != 0 && std::any_of(m_players.begin(), m_players.end(),
                                      [&](const SListEntry& entry) { return entry.m_dwItemData == selectPlrid; })) {
    m_selection.push_back(selectPlrid);
  } else {
    ResetRecord();
  }
}

void CTavrixRosterEditor::AddNew(const SRosterFields& typed) {
  if (m_sSeason.empty()) {
    platform::ShowMessage("Please select a season before adding new players.");
    m_eFocus = kSeasonBox;
    return;
  }
  if (!m_team.IsValid()) {
    platform::ShowMessage("Please select a team before adding new players.");
    m_eFocus = kTeamBox;
    return;
  }
  // This comes before the new row is made, because loading that row replaces the current record
  // and its edits.
  if (!TakeFields(typed)) return;
  std::unique_ptr<CTavrixDBPlayerRec> added = NewStraightRecord();
  added->m_lTmID = static_cast<int32_t>(m_team.GetValue());
  added->m_bPlrActive = 1;
  added->m_sLastName = "Add New Player";
  if (!m_players.empty()) {
    std::unique_ptr<CTavrixDBPlayerRec> last = NewStraightRecord();
    // The jersey is stepped on from the last player in the list's present order, so the chosen
    // sorting affects the number proposed. An empty list leaves the number unset.
    last->SetAutoNumber(m_players.back().m_dwItemData);
    last->GetRecord();
    added->m_sNumber = roster_jersey::Stepped(last->m_sNumber, 1);
  }
  if (!added->AddRecord()) return;
  // The record is loaded before listing, so the new player is both current and selected
  // afterwards.
  LoadPlayer(added->GetAutoNumber());
  ListPlayers(added->GetAutoNumber());
  m_bDisable = 0;
  m_eFocus = kJerseyField;
}

void CTavrixRosterEditor::Save(const SRosterFields& typed) {
  // The flag is set just around TakeFields, so later saves by other actions ask again.
  m_bSaving = 1;
  const bool taken = TakeFields(typed);
  m_bSaving = 0;
  // While disabled players are hidden, a disabled one is not in the list and must not stay
  // current.
  if (taken && m_bDisable && !m_bShowDisabled) ResetRecord();
}

void CTavrixRosterEditor::Merge() {
  if (m_selection.size() != 2) {
    platform::ShowMessage("You must select exactly TWO players before Merging is allowed!");
    return;
  }
  // After a refusal the list and selection stay as they were. Declining, merging or failing lists
  // the roster anew and clears the selection.
  if (CTavrixPlayerMerge::Merge(m_selection[0], m_selection[1]) == CTavrixPlayerMerge::kRefused) return;
  ListPlayers(0);
}

void CTavrixRosterEditor::SetNameOrder(int nameOrder) {
  m_nSortFlag = nameOrder ? 1 : 0;
  // With one player selected, its id lets the record stay current in the new order; with none or
  // several, 0 makes ListPlayers empty it.
  const uint32_t selected = m_selection.size() == 1 ? m_selection.front() : 0;
  ListPlayers(selected);
  CVxRegistry().SetShowJerseyOrder(&m_nSortFlag);
}

void CTavrixRosterEditor::SetShowDisabled(const SRosterFields& typed, int show) {
  // Edits are taken first, because the new listing below drops the current record.
  if (!TakeFields(typed)) return;
  m_bShowDisabled = show ? 1 : 0;
  CVxRegistry().SetShowDisabledPlayers(m_bShowDisabled);
  ResetRecord();
  ListPlayers(0);
}

int CTavrixRosterEditor::ContextMenu(const SRosterFields& typed, uint32_t plrid) {
  std::unique_ptr<CTavrixDBPlayerRec> player = NewStraightRecord();
  player->SetAutoNumber(plrid);
  // The row is read into a separate record, so a player without a league id ends the call before
  // the current record or selection is touched.
  if (!player->GetRecord() || player->m_lLeagueID == 0) return 0;
  if (!TakeFields(typed)) return 0;
  SelectPlayers(GetFields(), {plrid});
  return IsPlayerCurrent();
}

void CTavrixRosterEditor::ClearLeagueId() {
  if (!IsPlayerCurrent()) return;
  m_pPlayer->m_lLeagueID = 0;
  m_pPlayer->SetRecord();
}

void CTavrixRosterEditor::ClearAllLeagueIds() {
  if (!IsPlayerCurrent()) return;
  try {
    // The update covers every ROSTERS row with the player's TMID, including disabled players that
    // are not listed. With dbFailOnError a failed update raises the exception caught below.
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(
        Format("UPDATE %s SET [%s] = 0 WHERE %s = %u", "ROSTERS", "LEAGUEID", "TMID",
               static_cast<uint32_t>(m_pPlayer->m_lTmID)),
        platform::dbFailOnError);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  // The statement bypasses m_pPlayer, so the record is read again; otherwise it would keep the old
  // league id and a later save would write it back.
  LoadPlayer(m_pPlayer->GetAutoNumber());
}

void CTavrixRosterEditor::PrintRoster(const SRosterFields& typed) {
  // The fields are taken first, so an accepted edit is stored before the report is made.
  if (!TakeFields(typed) || !m_team.IsValid()) return;
  CTavrixPOReportFactory catalogue;
  const std::unique_ptr<CTavrixPrint> report(catalogue.CreateNewReport(CTavrixPOReportFactory::kRosterReport));
  if (!report) return;
  report->SetPOTargetFolderToAppPath();
  report->ExportFile(0, m_team);
}

CTavrixRosterEditor::SCloseResult CTavrixRosterEditor::Close(const SRosterFields& typed) {
  SCloseResult result;
  // A refusal returns before m_bClose is set to true.
  if (!TakeFields(typed)) return result;
  // This is asked after TakeFields, whose save may itself have changed a team of the open game.
  result.m_bUpdateView = ShouldUpdateOpenGame(result.m_team) != 0;
  CTavrixFrameGame::OutputSeasonXml();
  result.m_bClose = true;
  return result;
}

void CTavrixRosterEditor::SetOpenGameUpdate() {
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  // Only edits in the open game's own season matter to it; season names are compared without
  // regard to case.
  if (!game->IsCompOpen() || !platform::EqualsNoCase(game->GetOpenSeason(), m_sSeason)) return;
  const uint32_t team = static_cast<uint32_t>(m_pPlayer->m_lTmID);
  if (team == 0) return;
  if (team == game->GetHomeTMID().GetValue()) {
    // The team is noted for ShouldUpdateOpenGame, which Close calls, while the game's rosters are
    // brought up to date at once.
    m_changedHome = team;
    game->UpdateRosters(team);
  }
  if (team == game->GetVisitorTMID().GetValue()) {
    m_changedVisitor = team;
    game->UpdateRosters(team);
  }
}

void CTavrixRosterEditor::SetVentoraDirtyFlag() const {
  CTavrixZovazSyncMarks::SetVentoraDirtyFlag(m_sSeason, m_team, TPlrID(m_pPlayer->GetAutoNumber()));
}

void CTavrixRosterEditor::LimitTextLength() {
  // The defaults are put back first, so without a season or a record set no limit of an earlier
  // season remains.
  m_limits = SRosterLimits();
  if (m_sSeason.empty()) return;
  CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
  if (!m_pPlayer->GetEmptyRecordSet(recordset)) return;
  // Copies the size of one database column into the limit for its field; TakeFields checks the
  // position against such a limit.
  const auto size = [&](const char* column, int& limit) {
    platform::CDaoFieldInfo info;
    recordset.GetFieldInfo(column, info);
    limit = info.m_lSize;
  };
  try {
    size("NUMBER", m_limits.m_nNumber);
    size("FIRSTNAME", m_limits.m_nFirstName);
    size("LASTNAME", m_limits.m_nLastName);
    size("POSITION", m_limits.m_nPosition);
    size("HOMETOWN", m_limits.m_nHometown);
    size("HEIGHT", m_limits.m_nHeight);
    size("WEIGHT", m_limits.m_nWeight);
    size("YEAR", m_limits.m_nYear);
    size("PLRCODE", m_limits.m_nPlrCode);
    // Columns count from 1 and the array from 0: MISCLINE1 fills entry 0 and MISCLINE4 entry 3.
    for (int i = 0; i < 4; ++i) size(Format("MISCLINE%d", i + 1).c_str(), m_limits.m_nMiscLines[i]);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    // An exception may come after some sizes were read, so all limits return to their defaults
    // instead of staying mixed.
    m_limits = SRosterLimits();
  }
}
