// The game dialog's fields: the lists it fills, the groups of fields it
// clears or loads, the values it hands to the save, and the enabling rules.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <vector>

#include "engine/admin/games/GameTextLimits.h"
#include "engine/admin/games/ui/DlgGameFull.h"
#include "engine/database/competitions/CompTypeRec.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/lists/ui/SeasonConfigControls.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/database/teams/TournRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/ui/buttons/ButtonST.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// An invalid value or a negative year shows the current date and time, so a picker is never given
// an unusable date from those cases.
QDateTime ToQDateTime(const platform::COleDateTime& value) {
  if (value.GetStatus() != platform::COleDateTime::valid || value.GetYear() < 0) return QDateTime::currentDateTime();
  return QDateTime(QDate(value.GetYear(), value.GetMonth(), value.GetDay()),
                   QTime(value.GetHour(), value.GetMinute(), value.GetSecond()));
}

// Only whole seconds are carried over; the milliseconds of the picker's value are dropped.
platform::COleDateTime ToOleDateTime(const QDateTime& value) {
  return platform::COleDateTime(value.date().year(), value.date().month(), value.date().day(), value.time().hour(),
                                value.time().minute(), value.time().second());
}

// Sets a picker without the change handler a user's change runs.
void SetPicker(QDateTimeEdit* picker, const QDateTime& value) {
  const QSignalBlocker blocker(picker);
  picker->setDateTime(value);
}

// An empty result means no row is selected. That differs from a selected row whose item data is 0,
// such as "Select a new team..." or the blank tournament.
std::optional<uint32_t> Selection(const QComboBox* combo) {
  if (combo->currentIndex() < 0) return std::nullopt;
  return GetItemData(combo, combo->currentIndex());
}

}  // namespace

// OnButtonSaveGame hands this to the save as its callback. A sport that needs other rows for a
// game overrides it.
int CTavrixDlgGameFull::AddComp(CTavrixDBCompRec& record) { return CTavrixGameFull::AddPeriodRows(record); }

// Runs each time OnSelchangeComboSeason opens a season. Qt cuts text already in a field when it is
// longer than the new limit.
void CTavrixDlgGameFull::LimitTextLength() {
  const STavrixGameTextLimits limits = GetGameTextLimits();
  m_pCity->setMaxLength(limits.m_nCity);
  m_pHomeRecord->setMaxLength(limits.m_nHomeRecord);
  m_pPeriods->setMaxLength(limits.m_nPeriods);
  m_pState->setMaxLength(limits.m_nState);
  m_pVisitorRecord->setMaxLength(limits.m_nVisitorRecord);
  m_pTicketsSold->setMaxLength(limits.m_nTicketsSold);
  m_pAttendance->setMaxLength(limits.m_nAttendance);
}

// The season and game lists, Swap, the home-is-guest box and the command buttons are not in this
// set, so callers switch those themselves. Callers that need exceptions, such as locked team
// lists, must set them after this call.
void CTavrixDlgGameFull::EnableControls(int enable) {
  QList<QWidget*> controls = {m_pSellOut,     m_pNightGame,   m_pNeutral,       m_pWebcast,     m_pNaturalSurface,
                              m_pIndoorStadium, m_pExtraInnings, m_pEntryMode,    m_pGameType,    m_pHome,
                              m_pVisitor,     m_pTournament,  m_pForfeit,       m_pDoubleHeader, m_pDate,
                              m_pStartTime,   m_pEndTime,     m_pVisitorRecord, m_pHomeRecord,  m_pStadium,
                              m_pCity,        m_pState,       m_pAttendance,    m_pTicketsSold, m_pPeriods,
                              m_pTemperature, m_pWeather,     m_pIntermission,  m_pPeriodsSpin, m_pNewTournament};
  for (QLineEdit* referee : m_pReferees) controls.append(referee);
  for (QWidget* control : controls) control->setEnabled(enable != 0);
}

// All five buttons get the same state; a caller that needs a mix sets single buttons afterwards.
void CTavrixDlgGameFull::EnableButtons(int enable) {
  for (QPushButton* button : {m_pCancelGame, m_pGameNotes, m_pDeleteGame, m_pDeleteAllGames, m_pSaveGame})
    button->setEnabled(enable != 0);
}

// The set's number decides how much is cleared: eFieldsAll runs all the clearing blocks,
// eFieldsHomeTeam skips the first, and eFieldsDetails runs just the last. eFieldsSelectedGame
// clears nothing and returns early. m_bUpdating is held on throughout, so CheckEnableSave does
// nothing meanwhile, and both exits restore its former value.
void CTavrixDlgGameFull::ResetFields(eFieldSet fields) {
  const bool wasUpdating = m_bUpdating;
  m_bUpdating = true;
  if (fields == eFieldsSelectedGame) {
    const std::optional<uint32_t> game = SelectedGame();
    CTavrixDBCompRec record(game.value_or(0));
    // Without a selection the record isn't read at all. In that case, and when the read fails, the
    // fields keep what they show.
    if (game && record.GetRecord()) {
      SetCurSelByItemData(m_pHome, record.GetHomeTMID());
      SetCurSelByItemData(m_pVisitor, record.GetVisitorTMID());
      SetCurSelByItemData(m_pGameType, record.GetCompTypeID());
      SetPicker(m_pDate, ToQDateTime(record.GetDate()));
      SetPicker(m_pStartTime, ToQDateTime(record.GetStartTime()));
      SetPicker(m_pEndTime, ToQDateTime(record.GetEndTime()));
      m_pHomeRecord->setText(Q(record.GetHomeRecord()));
      m_pVisitorRecord->setText(Q(record.GetVisitorRecord()));
      m_pCity->setText(Q(record.GetCity()));
      m_pState->setText(Q(record.GetState()));
      m_pAttendance->setText(QString::number(record.GetAttendance()));
      m_pTicketsSold->setText(QString::number(record.GetTicketsSold()));
      m_pSellOut->setChecked(record.GetSellout() != 0);
      m_pNightGame->setChecked(record.GetNightGame() != 0);
      m_pWebcast->setChecked(record.GetWebcast() != 0);
      // Values 0 to 2 are used directly as row numbers; any other, such as 3 or -1, leaves the
      // list without a selection.
      m_pForfeit->setCurrentIndex(record.GetForfeit() >= 0 && record.GetForfeit() <= 2 ? record.GetForfeit() : -1);
      SetCurSelByItemData(m_pEntryMode, record.GetEntryMode());
      // One stored location sets both boxes, so they are always written together.
      const int32_t location = record.GetLocation();
      m_pNeutral->setChecked(location == CTavrixDBCompRec::LOC_NEUTRAL);
      m_pHomeIsGuest->setChecked(location == CTavrixDBCompRec::LOC_VISITOR);
    }
    m_bUpdating = wasUpdating;
    return;
  }
  if (fields == eFieldsAll) {
    // The home list loses its selection here, so the next block finds no home team and empties the
    // stadium, city and state.
    for (QComboBox* combo : {m_pEntryMode, m_pGameId, m_pSeason, m_pHome, m_pTournament, m_pVisitor, m_pForfeit})
      combo->setCurrentIndex(-1);
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit* picker : {m_pDate, m_pStartTime, m_pEndTime}) SetPicker(picker, now);
  }
  if (fields <= eFieldsHomeTeam) {
    const std::optional<uint32_t> home = Selection(m_pHome);
    CTavrixDBTeamRec team(home.value_or(0));
    // A team whose record can't be read counts as none: its fields are blanked, so the former
    // team's stadium doesn't stay behind.
    const bool known = home && team.GetRecord();
    m_pStadium->setText(known ? Q(team.m_sTmLocation) : QString());
    m_pCity->setText(known ? Q(team.m_sTmCity) : QString());
    m_pState->setText(known ? Q(team.m_sTmState) : QString());
    m_pHomeRecord->clear();
    for (QLineEdit* referee : m_pReferees) referee->clear();
  }
  for (QCheckBox* box :
       {m_pNeutral, m_pNightGame, m_pSellOut, m_pIndoorStadium, m_pExtraInnings, m_pNaturalSurface, m_pWebcast})
    box->setChecked(false);
  m_pTemperature->setText("0");
  for (QLineEdit* field : {m_pWeather, m_pAttendance, m_pTicketsSold, m_pVisitorRecord, m_pPeriods, m_pIntermission})
    field->clear();
  // The second row is the default, as in ShowGameTypes. With fewer than two rows nothing is
  // selected.
  m_pGameType->setCurrentIndex(m_pGameType->count() > 1 ? 1 : -1);
  m_bUpdating = wasUpdating;
}

void CTavrixDlgGameFull::ShowTournaments() {
  // The blank row with id 0 gives the user a choice that names no tournament.
  ListEntries entries = {{" ", 0}};
  std::vector<CTavrixDBTournRec> tournaments;
  CTavrixDBTournRec::GetArray(tournaments, nullptr);
  for (const CTavrixDBTournRec& tournament : tournaments)
    entries.push_back({tournament.m_sTournName, tournament.GetAutoNumber()});
  SortByText(entries);
  FillWithEntries(m_pTournament, entries);
}

void CTavrixDlgGameFull::ShowGameTypes() {
  std::vector<CTavrixDBCompTypeRec> types;
  // Types are read only while a season is open; otherwise the list is filled with no entries.
  if (GTavrixSeasonDBClient::IsSeasonOpen()) CTavrixDBCompTypeRec::GetArray(types, 0);
  ListEntries entries;
  for (const CTavrixDBCompTypeRec& type : types) entries.push_back({type.GetCompType(), type.GetAutoNumber()});
  FillWithEntries(m_pGameType, entries);
  if (m_pGameType->count() > 1) m_pGameType->setCurrentIndex(1);
}

void CTavrixDlgGameFull::ShowTeamsToList() {
  for (QComboBox* combo : {m_pHome, m_pVisitor}) {
    ListEntries teams = GetTeamEntries(0, 1);
    SortByText(teams);  // the team lists are sorted
    FillWithEntries(combo, teams);
    // Inserted after the sort, so that it stays at row 0, where TeamChosen looks for it. In edit
    // mode the row is absent and row 0 is an ordinary team.
    if (m_game.m_nMode == CTavrixGameFull::kModeNew) combo->insertItem(0, kSelectNewTeam, 0u);
    combo->setCurrentIndex(-1);
  }
}

void CTavrixDlgGameFull::ShowPreSelectedTeam(QComboBox* combo, const std::string& name) {
  // findText gives -1 for a name that isn't listed, which clears the selection.
  combo->setCurrentIndex(combo->findText(Q(name), Qt::MatchFixedString));
}

bool CTavrixDlgGameFull::CheckTeamExists(const QComboBox* combo, const std::string& name) {
  // The whole text must match, not just its start: "Bears" doesn't find "Bears II".
  return combo->findText(Q(name), Qt::MatchFixedString) >= 0;
}

std::optional<uint32_t> CTavrixDlgGameFull::SelectedGame() const { return Selection(m_pGameId); }

// Collects the values without checking them. Numbers such as the attendance go over as the text
// typed, and the lists give the item data of their selection, or nothing when no row is selected.
STavrixGameValues CTavrixDlgGameFull::GetValues() const {
  STavrixGameValues values;
  values.m_home = Selection(m_pHome);
  values.m_visitor = Selection(m_pVisitor);
  values.m_compType = Selection(m_pGameType);
  values.m_selectedGame = SelectedGame();
  // Left unset without a selection, whereas the forfeit index below is passed on as -1.
  if (m_pEntryMode->currentIndex() >= 0) values.m_entryModeIndex = m_pEntryMode->currentIndex();
  values.m_sEntryModeText = S(m_pEntryMode->currentText());
  values.m_nForfeitIndex = m_pForfeit->currentIndex();
  values.m_date = ToOleDateTime(m_pDate->dateTime());
  values.m_startTime = ToOleDateTime(m_pStartTime->dateTime());
  values.m_endTime = ToOleDateTime(m_pEndTime->dateTime());
  values.m_sAttendance = S(m_pAttendance->text());
  values.m_sPeriods = S(m_pPeriods->text());
  values.m_sTicketsSold = S(m_pTicketsSold->text());
  values.m_sCity = S(m_pCity->text());
  values.m_sState = S(m_pState->text());
  values.m_sHomeRecord = S(m_pHomeRecord->text());
  values.m_sVisitorRecord = S(m_pVisitorRecord->text());
  values.m_bNeutral = m_pNeutral->isChecked();
  values.m_bSellOut = m_pSellOut->isChecked();
  values.m_bNightGame = m_pNightGame->isChecked();
  values.m_bWebcast = m_pWebcast->isChecked();
  return values;
}

void CTavrixDlgGameFull::CheckEnableSave() {
  // The buttons are left as they are while the dialog is changing its own controls, or until both
  // teams are chosen.
  if (m_bUpdating || m_pHome->currentIndex() < 0 || m_pVisitor->currentIndex() < 0) return;
  const std::optional<uint32_t> game = SelectedGame();
  // For the open game just Save and Cancel are turned on; in all other cases the three remaining
  // buttons are turned on as well.
  if (game && CTavrixGameFull::IsOpenGame(*game)) {
    m_pSaveGame->setEnabled(true);
    m_pCancelGame->setEnabled(true);
    return;
  }
  EnableButtons(1);
}

// In new mode the Game ID list shows one row describing the game being entered. It is rebuilt
// whenever a team, the date or the entry mode changes, and needs both teams.
void CTavrixDlgGameFull::SetCompDesc() {
  if (m_game.m_nMode != CTavrixGameFull::kModeNew) return;
  const std::optional<uint32_t> home = Selection(m_pHome);
  const std::optional<uint32_t> visitor = Selection(m_pVisitor);
  if (!home || !visitor) return;
  // A temporary record that is not added here; it only carries the values from which
  // GetCompetitionEntry makes the row.
  CTavrixDBCompRec record;
  record.SetHomeTMID(*home);
  record.SetVisitorTMID(*visitor);
  record.SetDate(ToOleDateTime(m_pDate->dateTime()));
  record.SetStartTime(ToOleDateTime(m_pStartTime->dateTime()));
  // Without a selected entry mode, 0 is used.
  record.SetEntryMode(static_cast<uint8_t>(Selection(m_pEntryMode).value_or(0)));
  FillWithEntries(m_pGameId, {GetCompetitionEntry(record)});
  m_pGameId->setCurrentIndex(0);
}

void CTavrixDlgGameFull::OnSelchangeComboSeason() {
  if (m_pSeason->currentIndex() < 0) {
    // The remembered name is cleared so that choosing the same season again isn't taken for no
    // change by the comparison below.
    m_game.m_sSeason.clear();
    EnableControls(0);
    EnableButtons(0);
    return;
  }
  const std::string season = S(m_pSeason->currentText());
  // Choosing the season already loaded must not refill the lists, as that would drop the selected
  // teams.
  if (season == m_game.m_sSeason) return;
  m_game.m_sSeason = season;
  if (season.empty()) return;
  // The season is opened before the lists are filled, because they take their rows from the open
  // season; ShowGameTypes, for one, lists nothing without it.
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  LimitTextLength();
  ShowDefaultEntryMode(m_pEntryMode, season);
  ShowGameTypes();
  ShowTeamsToList();
  ShowTournaments();
  if (m_game.m_nMode == CTavrixGameFull::kModeEdit) {
    ListGames();
    // Called by hand, since filling a list in code runs no handler.
    OnSelchangeComboGameSelect();
    // EnableControls doesn't cover this list, so it is turned on separately.
    m_pGameId->setEnabled(true);
  } else {
    EnableControls(1);
  }
}

void CTavrixDlgGameFull::ShowSeasonAndStartingGame() {
  OnSelchangeComboSeason();
  // The look-up must follow the season's handler, which fills the Game ID list. A negative result
  // means the starting game isn't listed, and then nothing more is loaded.
  if (m_game.m_compID.IsValid() && SetCurSelByItemData(m_pGameId, m_game.m_compID.GetValue()) >= 0)
    OnSelchangeComboGameSelect();
}

void CTavrixDlgGameFull::OnSelchangeComboGameSelect() {
  ResetFields(eFieldsSelectedGame);
  const std::optional<uint32_t> game = SelectedGame();
  // In new mode, or without a selected game, there is no stored game to swap, so just the Swap
  // button is set.
  if (m_game.m_nMode != CTavrixGameFull::kModeEdit || !game) {
    m_pSwap->setEnabled(false);
    return;
  }
  // This turns on the entry mode and both team lists too, so the exceptions below have to come
  // after it.
  EnableControls(1);
  CTavrixDBCompRec record(*game);
  record.GetRecord();
  const bool started = record.GetStatus() != CS_NOT_STARTED;
  // The entry mode can be changed only until the game has started.
  m_pEntryMode->setEnabled(!started);
  m_pSaveGame->setEnabled(false);
  m_pCancelGame->setEnabled(false);
  for (QPushButton* button : {m_pGameNotes, m_pDeleteGame, m_pDeleteAllGames}) button->setEnabled(true);
  // The teams of a stored game can't be picked anew; Swap is the way to exchange them.
  m_pHome->setEnabled(false);
  m_pVisitor->setEnabled(false);
  // Swap is refused only when all three conditions hold. A started "VXBA" game with an entry mode
  // below EM_PLAY_BY_PLAY can still be swapped, and so can a started game of another sport.
  m_pSwap->setEnabled(!(CTavrixGameFull::IsSport("VXBA") && record.GetEntryMode() >= EM_PLAY_BY_PLAY && started));
}

void CTavrixDlgGameFull::OnSelchangeComboHomeTeam() {
  // Runs before the selection test, so that losing the home team also empties its stadium, city
  // and state.
  ResetFields(eFieldsHomeTeam);
  if (m_pHome->currentIndex() < 0) return;
  // Must precede SetCompDesc and the button states: the look-up may select another team or leave
  // none, and both read the selection as it stands afterwards.
  TeamChosen(m_pHome, m_pVisitor);
  SetCompDesc();
  const bool both = m_pVisitor->currentIndex() >= 0;
  m_pSaveGame->setEnabled(both);
  m_pCancelGame->setEnabled(both);
}

void CTavrixDlgGameFull::OnSelchangeComboVisitingTeam() {
  // The smaller set is used because the stadium, city and state belong to the home team, which a
  // new visitor doesn't change.
  ResetFields(eFieldsDetails);
  if (m_pVisitor->currentIndex() < 0) return;
  TeamChosen(m_pVisitor, m_pHome);
  SetCompDesc();
  const bool both = m_pHome->currentIndex() >= 0;
  m_pSaveGame->setEnabled(both);
  m_pCancelGame->setEnabled(both);
}

void CTavrixDlgGameFull::TeamChosen(QComboBox* chosen, QComboBox* other) {
  // "Select a new team..." counts as a team chosen only when the look-up
  // gave one.
  const bool newTeam = m_game.m_nMode == CTavrixGameFull::kModeNew && chosen->currentIndex() == 0;
  // The look-up runs only for the "Select a new team..." row. When it gives no team,
  // m_bTeamsChanged keeps its value.
  if (!newTeam || HandleAddNewTeam(chosen, other)) m_game.m_bTeamsChanged = true;
}

// The entry mode is one of the values the new game's row is built from, so the row is rebuilt; in
// edit mode SetCompDesc returns at once and only the buttons can change.
void CTavrixDlgGameFull::OnSelchangeComboEntryMode() {
  CheckEnableSave();
  SetCompDesc();
}

void CTavrixDlgGameFull::OnDatetimechangeDatetimepickerDate() {
  // The row is rebuilt first, so that CheckEnableSave looks at the game row as it stands with the
  // new date.
  SetCompDesc();
  CheckEnableSave();
}
