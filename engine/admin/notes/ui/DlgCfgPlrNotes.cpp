/*
 * Edits player notes through a chain of selections: a season fills the teams, a team the players,
 * a player the messages, and the chosen message the description and four lines. Handlers that
 * leave a message first call CommitPendingEdits, while m_nMsgIndex still points at that message,
 * and then rebuild what hangs below the new selection. m_bDirty records that the fields changed
 * since they were loaded, and m_nLastAction tells ShowPlayerMsg which row to select after a
 * rebuild. Lists are refilled with their signals blocked, so the next step runs through a direct
 * call and not through a signal.
 */
#include "engine/admin/notes/ui/DlgCfgPlrNotes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/lists/TabStopDelegate.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kPlayerTabStop = 20;   // dialog units
constexpr int kMessageTabStop = 50;  // the second stop: "MessageN" passes the first

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The buddy gives the & letter in the text its effect: Alt with that letter moves the focus to the
// control.
QLabel* Label(QWidget* parent, const char* text, int x, int y, int width, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 18);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Builds the controls, connects them and then loads the first season, in that order. Loading runs
// the same handlers as a user's choice, and these use m_lines and m_align, which are filled in the
// body and not in the initializer list.
CTavrixDlgCfgPlrNotes::CTavrixDlgCfgPlrNotes(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasonCombo)),
      m_pTeams(Named(new QComboBox(this), kTeamCombo)),
      m_pPlayers(Named(new QListWidget(this), kPlayerList)),
      m_pMessages(Named(new QListWidget(this), kMessageList)),
      m_pDescription(Named(new QLineEdit(this), kDescription)),
      m_pWordWrap(Named(new QCheckBox("Wrap Text", this), kWordWrap)),
      m_pAddNew(
          MakeAdminButton(this, kAddNew, "&Add New", 0, "Add new message to the season database for this player.")),
      m_pDelete(MakeAdminButton(this, kDelete, "D&elete", 7,
                                "Delete the currently message from the database.  Can not be undone.")),
      m_pSave(MakeAdminButton(this, kSave, "Sa&ve", 2,
                              "Save changes made to the database for the currently selected message.")),
      m_pCancel(MakeAdminButton(this, kCancel, "&Cancel", 6,
                                "Cancel changes for the currently selected message. Discard any changes made since "
                                "last saving the information.")),
      m_pClose(MakeAdminButton(this, kClose, "Cl&ose", -1, "Close current dialog and return to main program.")),
      m_pPlayerTabs(new CTavrixTabStopDelegate(this)),
      m_pMessageTabs(new CTavrixTabStopDelegate(this)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Player Messages");
  // These two carry the ids 1 and 2 but are neither shown nor connected. Without autoDefault,
  // QDialog does not pick one of them as its default button.
  for (const auto& [id, text] : {std::pair{1, "OK"}, std::pair{2, "Cancel"}}) {
    auto* hidden = Named(new QPushButton(text, this), id);
    hidden->setAutoDefault(false);
    hidden->hide();
  }
  Label(this, "Select &Season", 10, 8, 200, m_pSeasons);
  m_pSeasons->setGeometry(10, 26, 200, 24);
  Label(this, "Select &Team", 10, 56, 200, m_pTeams);
  m_pTeams->setGeometry(10, 74, 200, 24);
  Label(this, "Select &Player", 10, 104, 200, m_pPlayers);
  m_pPlayers->setGeometry(10, 122, 200, 216);
  m_pPlayers->setSortingEnabled(true);
  m_pPlayers->setItemDelegate(m_pPlayerTabs);
  Label(this, "Configured Player &Messages", 222, 8, 250, m_pMessages);
  m_pMessages->setGeometry(222, 26, 250, 124);
  m_pMessages->setItemDelegate(m_pMessageTabs);
  Label(this, "&Description", 222, 156, 250, m_pDescription);
  m_pDescription->setGeometry(222, 174, 250, 24);
  // Saved lines come back padded with spaces, so a fixed-width font is needed to show the columns
  // as they line up.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  static const char* const kLineLabels[] = {"Line &1", "Line &2", "Line &3", "Line &4"};
  for (int i = 0; i < 4; ++i) {
    m_lines[i] = Named(new QLineEdit(this), kLines[i]);
    m_lines[i]->setGeometry(272, 206 + 33 * i, 200, 26);
    m_lines[i]->setFont(fixed);
    Label(this, kLineLabels[i], 222, 210 + 33 * i, 48, m_lines[i]);
  }
  int y = 26;
  // The tops come out at 26, 64, 102 and 140, which leaves 8 pixels between buttons 30 high.
  for (CTavrixButtonST* button : {m_pAddNew, m_pDelete, m_pSave, m_pCancel}) {
    button->setGeometry(486, y, 124, 30);
    y += 38;
  }
  m_pWordWrap->setGeometry(490, 186, 120, 22);
  static const char* const kAlignTexts[] = {"Left", "Center", "Right"};
  for (int i = 0; i < 3; ++i) {
    m_align[i] = Named(new QRadioButton(kAlignTexts[i], this), kAlignButtons[i]);
    // Qt would otherwise group the three by their common parent and refuse to uncheck the current
    // one. With the grouping off, a click on the checked button unchecks it, and OnBtnAdjust
    // checks it again.
    m_align[i]->setAutoExclusive(false);
    m_align[i]->setGeometry(490, 212 + 24 * i, 70, 22);
  }
  m_pClose->setGeometry(486, 308, 124, 30);
  auto* explanation = new QLabel(
      "Messages can be used to display notes on each player.\n\nEach message will consist of 4 lines of 26 "
      "characters.\n\nEach player can have an unlimited number of messages configured.  The description will not be "
      "sent in the RTD.",
      this);
  explanation->setAlignment(Qt::AlignCenter);
  explanation->setWordWrap(true);
  explanation->setGeometry(10, 346, 600, 92);
  setFixedSize(620, 446);

  // Runs a member handler inside RunGuarded, so that a database error is reported to the user and
  // does not escape through Qt's signal dispatch.
  const auto guarded = [this](void (CTavrixDlgCfgPlrNotes::*handler)()) {
    return [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); };
  };
  // activated is emitted for a user's choice, not for setCurrentIndex, so code that changes a
  // combo box has to call the handler itself.
  connect(m_pSeasons, &QComboBox::activated, this, guarded(&CTavrixDlgCfgPlrNotes::OnSelchangeComboSeason));
  connect(m_pTeams, &QComboBox::activated, this, guarded(&CTavrixDlgCfgPlrNotes::OnSelchangeComboPlrNotesTeam));
  // Unlike activated, currentRowChanged also fires when code moves the row or clears the list,
  // hence the signal blockers around such changes.
  connect(m_pPlayers, &QListWidget::currentRowChanged, this, guarded(&CTavrixDlgCfgPlrNotes::OnSelchangeListPlr));
  connect(m_pMessages, &QListWidget::currentRowChanged, this,
          guarded(&CTavrixDlgCfgPlrNotes::OnSelchangeListPlrMsg));
  connect(m_pAddNew, &QPushButton::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnPlrnoteAddnew));
  connect(m_pDelete, &QPushButton::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnPlrnoteDelete));
  connect(m_pSave, &QPushButton::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnPlrnoteSave));
  connect(m_pCancel, &QPushButton::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnPlrnoteCancel));
  connect(m_pClose, &QPushButton::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnPlrnoteClose));
  connect(m_pWordWrap, &QCheckBox::clicked, this, guarded(&CTavrixDlgCfgPlrNotes::OnBtnWordWrap));
  for (int i = 0; i < 3; ++i)
    connect(m_align[i], &QRadioButton::clicked, this, [this, i] { platform::RunGuarded([&] { OnBtnAdjust(i); }); });
  // textChanged fires for setText and clear too, so loading a message also sets the flag.
  // ShowPlayerNote therefore resets it after filling the fields.
  connect(m_pDescription, &QLineEdit::textChanged, this, [this] { m_bDirty = true; });
  for (int i = 0; i < 4; ++i) {
    connect(m_lines[i], &QLineEdit::textChanged, this, [this] { m_bDirty = true; });
    // The wrap follows what the user types, never texts set here.
    if (i < 3) connect(m_lines[i], &QLineEdit::textEdited, this, [this, i] { OnLineTyped(i); });
  }
  // Installed on the application and not on the dialog, since a key press goes to the focused
  // control first and might be consumed there.
  qApp->installEventFilter(this);

  platform::RunGuarded([&] {
    SetTabStops();
    CVxRegistry settings;
    settings.GetWordWrap(&m_bWordWrap);
    settings.GetTextAlignment(&m_nAlignment);
    {
      const QSignalBlocker blocker(m_pSeasons);
      ListSeasonDBs(m_pSeasons, 1);
    }
    // Filling the combo box does not emit activated, so the chain of teams, players and limits is
    // started by hand.
    OnSelchangeComboSeason();
    SetDefaultSettings();
  });
  m_pTeams->setFocus();
}

// The filter goes first, so that keys pressed while an error message is open no longer reach the
// handlers. The exception is caught here because one that leaves a destructor ends the program.
CTavrixDlgCfgPlrNotes::~CTavrixDlgCfgPlrNotes() {
  qApp->removeEventFilter(this);
  try {
    GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
}

bool CTavrixDlgCfgPlrNotes::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the events of the whole application, including objects that are not widgets,
  // so the type is checked before the cast. A message box or an open combo box list is a window of
  // its own and keeps its Enter and Escape.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape) {
    platform::RunGuarded([&] { OnBtnPlrnoteCancel(); });
    // Consuming the key keeps QDialog from rejecting, and so closing, the dialog on Escape.
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    platform::RunGuarded([&] { OnBtnPlrnoteSave(); });
    // Consumed as well, so Enter on a focused button saves the message and does not press that
    // button.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Converts the stops from dialog units to pixels for this dialog. Called again when players are
// listed or chosen.
void CTavrixDlgCfgPlrNotes::SetTabStops() {
  const UDialogUnits units(*this);
  m_pPlayerTabs->SetTabStop(units.X(kPlayerTabStop));
  m_pMessageTabs->SetTabStop(units.X(kMessageTabStop));
}

void CTavrixDlgCfgPlrNotes::SetDefaultSettings() {
  // The value comes from the settings and later indexes kAlignments, so anything unknown, such as
  // 7, becomes left before it is used.
  if (m_nAlignment != kAlignCenter && m_nAlignment != kAlignRight) m_nAlignment = kAlignLeft;
  for (int i = 0; i < 3; ++i) m_align[i]->setChecked(i == m_nAlignment);
  ReAlignEditCtrls(m_nAlignment);
  m_pWordWrap->setChecked(m_bWordWrap != 0);
}

// The argument is an index into the table and is not checked here; callers pass 0 to 2.
void CTavrixDlgCfgPlrNotes::ReAlignEditCtrls(int alignment) {
  static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (QLineEdit* line : m_lines) line->setAlignment(kAlignments[alignment] | Qt::AlignVCenter);
}

// Covers the controls that act on a message. Add New, Close and the lists stay usable, since they
// are the way to get a message.
void CTavrixDlgCfgPlrNotes::EnableEditControls(bool enable) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_pDelete, m_pSave, m_pCancel, m_pDescription, m_pWordWrap})
    control->setEnabled(enable);
  for (QLineEdit* line : m_lines) line->setEnabled(enable);
  for (QRadioButton* button : m_align) button->setEnabled(enable);
}

// Takes the limits from CTavrixPlayerNotes, so that typing stops at the limit. SaveMsg and
// OnLineTyped read the line width back from maxLength, so this must have run before them.
void CTavrixDlgCfgPlrNotes::LimitTextLength() {
  const SMessageTextLimits limits = CTavrixPlayerNotes::LimitTextLength();
  m_pDescription->setMaxLength(limits.m_nDescription);
  for (int i = 0; i < 4; ++i) m_lines[i]->setMaxLength(limits.m_nLine[i]);
}

MessageLines CTavrixDlgCfgPlrNotes::LineTexts() const {
  MessageLines lines;
  for (int i = 0; i < 4; ++i) lines[i] = m_lines[i]->text().toStdString();
  return lines;
}

// Called before a selection is left. A No to the question also clears the flag, which gives the
// edits up and avoids asking again further down the same chain. If SaveMsg throws, the flag stays
// set and the caller goes no further.
void CTavrixDlgCfgPlrNotes::CommitPendingEdits() {
  if (m_bDirty) SaveMsg();
  m_bDirty = false;
}

// Uses m_nMsgIndex and not the list's current row: inside OnSelchangeListPlrMsg the list has
// already moved on, while the edits belong to the row before. Returns 0 when no message is
// selected.
uint32_t CTavrixDlgCfgPlrNotes::SelectedMessageId() const {
  return m_nMsgIndex >= 0 && m_nMsgIndex < m_pMessages->count() ? GetItemData(m_pMessages, m_nMsgIndex) : 0;
}

// Writes the fields to the message at m_nMsgIndex. Returns false when the user declines, no
// message can be loaded or the store refuses. In these cases m_bDirty stays as it was, so after a
// failed Save the typed text still counts as unsaved.
bool CTavrixDlgCfgPlrNotes::SaveMsg() {
  if (!m_bFromSave && platform::ShowMessage("Save Information to Updated Player?", {},
                                            platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
    return false;
  // Save on an unchanged message ends here as a success, without touching the database.
  if (!m_bDirty) return true;
  const uint32_t id = SelectedMessageId();
  SPlayerMessage stored;
  // Without a message to write to nothing is stored; Save says so and keeps the typed text.
  if (id == 0 || !CTavrixPlayerNotes::LoadMessage(id, stored)) {
    if (m_bFromSave) platform::ShowMessage("No Message Selected!");
    return false;
  }
  const std::string description = m_pDescription->text().toStdString();
  // The first line's limit is passed as the width for the whole set of lines.
  if (!CTavrixPlayerNotes::SaveMessage(id, description, LineTexts(), m_lines[0]->maxLength(), m_nAlignment))
    return false;
  {
    const QSignalBlocker blocker(m_pMessages);
    // The row is relabelled in place, with the number from the stored record and the new
    // description, so the list need not be read again.
    m_pMessages->item(m_nMsgIndex)->setText(Q(CTavrixPlayerNotes::MessageEntryText(stored.m_lMsgNum, description)));
    if (m_bFromSave) m_pMessages->setCurrentRow(m_nMsgIndex);
  }
  m_bDirty = false;
  return true;
}

// Opens the chosen season and restarts the chain below it. Pending edits are committed first,
// because they belong to the season that is still open.
void CTavrixDlgCfgPlrNotes::OnSelchangeComboSeason() {
  CommitPendingEdits();
  if (m_pSeasons->currentIndex() < 0) {
    m_sSeason.clear();
    m_ulTeamId = 0;
    return;
  }
  const std::string season = m_pSeasons->currentText().toStdString();
  // activated also fires when the same season is picked again; returning here keeps the current
  // team, player and message.
  if (season == m_sSeason) return;
  m_sSeason = season;
  GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  ShowTeamsToList();
  if (m_pTeams->count() > 0) {
    const QSignalBlocker blocker(m_pTeams);
    m_pTeams->setCurrentIndex(0);
  }
  OnSelchangeComboPlrNotesTeam();
  LimitTextLength();
}

void CTavrixDlgCfgPlrNotes::ShowTeamsToList() {
  CommitPendingEdits();
  const QSignalBlocker blocker(m_pTeams);
  ListTeams(m_pTeams, 0, 0, 1);
}

// An empty team list gives 0, which ShowPlayersToListByIndex takes as no team.
void CTavrixDlgCfgPlrNotes::GetTMID() {
  m_ulTeamId = m_pTeams->currentIndex() >= 0 ? GetItemData(m_pTeams, m_pTeams->currentIndex()) : 0;
}

uint32_t CTavrixDlgCfgPlrNotes::GetPLRID() const {
  return m_pPlayers->currentRow() >= 0 ? GetItemData(m_pPlayers, m_pPlayers->currentRow()) : 0;
}

// Clearing a list with a current row emits currentRowChanged. That is blocked, so the index has to
// be reset here, or it would point at a row that is gone.
void CTavrixDlgCfgPlrNotes::ClearMessageList() {
  const QSignalBlocker blocker(m_pMessages);
  m_pMessages->clear();
  m_nMsgIndex = -1;
}

// Lists the new team's players with none selected, so m_nMsgIndex stays -1 and ShowPlayerNote
// blanks the fields.
void CTavrixDlgCfgPlrNotes::OnSelchangeComboPlrNotesTeam() {
  CommitPendingEdits();
  ClearMessageList();
  ShowPlayersToListByIndex(-1);
  if (m_pPlayers->currentRow() >= 0) {
    ShowPlayerMsg();
  } else {
    ClearMessageList();
  }
  ShowPlayerNote();
}

void CTavrixDlgCfgPlrNotes::ShowPlayersToListByIndex(int index) {
  // With signals on, clearing the list would run OnSelchangeListPlr with no player selected, and
  // the user would be told to choose one.
  const QSignalBlocker blocker(m_pPlayers);
  m_pPlayers->clear();
  GetTMID();
  if (m_ulTeamId == 0) return;
  SetTabStops();
  FillWithEntries(m_pPlayers, CTavrixPlayerNotes::GetPlayerEntries(m_ulTeamId));
  m_pPlayers->setCurrentRow(-1);
  if (index >= 0 && index < m_pPlayers->count()) {
    m_pPlayers->setCurrentRow(index);
    ShowPlayerMsg();
  }
}

// The commit must come before ClearMessageList, which discards the row and id the edits are saved
// under.
void CTavrixDlgCfgPlrNotes::OnSelchangeListPlr() {
  CommitPendingEdits();
  ClearMessageList();
  ShowPlayerMsg();
  SetTabStops();
  EnableEditControls(true);
  // A player without messages has nothing to edit, so the controls stay off until Add New makes
  // one.
  if (m_pMessages->count() == 0) EnableEditControls(false);
}

void CTavrixDlgCfgPlrNotes::OnSelchangeListPlrMsg() {
  // Runs before m_nMsgIndex is updated, so the edits go to the message being left and not to the
  // one just chosen.
  CommitPendingEdits();
  m_nMsgIndex = m_pMessages->currentRow();
  if (m_nMsgIndex >= 0) ShowPlayerNote();
}

// Reloads the player's messages, selects a row according to m_nLastAction and shows it. Returns
// false, after telling the user, when no player is selected.
bool CTavrixDlgCfgPlrNotes::ShowPlayerMsg() {
  const uint32_t player = GetPLRID();
  if (player == 0) {
    platform::ShowMessage("Please choose a player first!");
    return false;
  }
  // Taken before the refill, as the row to stay at or to step back from.
  const int previous = m_nMsgIndex;
  const ListEntries entries = CTavrixPlayerNotes::GetMessageEntries(player);
  {
    const QSignalBlocker blocker(m_pMessages);
    FillWithEntries(m_pMessages, entries);
    const int count = m_pMessages->count();
    // The last row is the default, which is where Add New's message appears. Deleting row 2 of
    // three leaves a count of 2 and selects row 1. Deleting row 0 gives -1, which is corrected to
    // 0. With no messages left the selection is -1. After ClearMessageList previous is -1, so a
    // new player shown after a Save starts at row 0.
    int selected = count - 1;
    if (count > 0) {
      if (m_nLastAction == kActionDelete) selected = previous - 1;
      if (m_nLastAction == kActionSave || m_nLastAction == kActionRevert) selected = previous;
      if (selected < 0 || selected >= count) selected = 0;
    }
    m_pMessages->setCurrentRow(selected);
  }
  m_nMsgIndex = m_pMessages->currentRow();
  ShowPlayerNote();
  return true;
}

// Fills the fields from the stored message, discarding what was typed; Escape relies on this to
// restore. With no message it blanks them and returns false.
bool CTavrixDlgCfgPlrNotes::ShowPlayerNote() {
  if (m_nMsgIndex < 0) {
    m_pDescription->clear();
    for (QLineEdit* line : m_lines) line->clear();
    m_bDirty = false;
    return false;
  }
  SPlayerMessage message;
  if (CTavrixPlayerNotes::LoadMessage(SelectedMessageId(), message)) {
    m_pDescription->setText(Q(message.m_sDescription));
    for (int i = 0; i < 4; ++i) m_lines[i]->setText(Q(message.m_lines[i]));
    // Must follow the setText calls, which have just set the flag.
    m_bDirty = false;
  }
  m_lines[0]->setFocus();
  if (m_nLastAction == kActionAdd) {
    // Selecting the text a new message starts with lets the first key typed replace it.
    m_lines[0]->selectAll();
  }
  return true;
}

void CTavrixDlgCfgPlrNotes::OnBtnPlrnoteAddnew() {
  // Set before ShowPlayerMsg runs, so that it keeps the last row selected and ShowPlayerNote marks
  // the text.
  m_nLastAction = kActionAdd;
  CommitPendingEdits();
  EnableEditControls(true);
  const uint32_t player = GetPLRID();
  if (player == 0) {
    platform::ShowMessage("Please choose a player first!");
    return;
  }
  CTavrixPlayerNotes::AddMessage(player);
  ShowPlayerMsg();
}

// Edits still unsaved in the deleted message go with it, since reloading the fields clears
// m_bDirty without a question.
void CTavrixDlgCfgPlrNotes::OnBtnPlrnoteDelete() {
  if (GetPLRID() == 0) {
    platform::ShowMessage("No Player Selected!");
    return;
  }
  if (SelectedMessageId() == 0) {
    platform::ShowMessage("No Message Selected!");
    return;
  }
  // The second button is the default, so a hasty Enter answers No.
  if (platform::ShowMessage("Are you sure you want to delete Player's message?", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return;
  m_nLastAction = kActionDelete;
  if (CTavrixPlayerNotes::DeleteMessage(SelectedMessageId())) ShowPlayerMsg();
}

void CTavrixDlgCfgPlrNotes::OnBtnPlrnoteSave() {
  m_bFromSave = true;
  m_nLastAction = kActionSave;
  // The destructor resets the flag even when SaveMsg throws. Left set, it would make later saves
  // skip their question.
  struct SClearFlag {
    bool& flag;
    ~SClearFlag() { flag = false; }
  } clear{m_bFromSave};
  SaveMsg();
}

void CTavrixDlgCfgPlrNotes::OnBtnPlrnoteCancel() {
  if (GetPLRID() == 0 || m_nMsgIndex < 0) return;
  m_nLastAction = kActionRevert;
  ShowPlayerNote();
}

// Asks about unsaved edits before closing. The window's close box does not pass through here and
// drops them.
void CTavrixDlgCfgPlrNotes::OnBtnPlrnoteClose() {
  CommitPendingEdits();
  done(QDialog::Accepted);
}

void CTavrixDlgCfgPlrNotes::OnBtnWordWrap() {
  m_bWordWrap = m_pWordWrap->isChecked() ? 1 : 0;
  CVxRegistry().SetWordWrap(m_bWordWrap);
}

// Stores the choice at once for the next time the dialog opens. Message text takes the alignment
// when SaveMsg passes it on.
void CTavrixDlgCfgPlrNotes::OnBtnAdjust(int alignment) {
  for (int i = 0; i < 3; ++i) m_align[i]->setChecked(i == alignment);
  m_nAlignment = alignment;
  ReAlignEditCtrls(alignment);
  CVxRegistry().SetTextAlignment(&alignment);
}

// Rewraps after a key was typed in the given line. With a limit of 26, "aaaa bbbb cccc dddd
// eeeeee" fills the line, so "eeeeee" moves to the next one and the caret follows to position 6.
// The setText calls below do not emit textEdited, so the wrap does not call itself.
void CTavrixDlgCfgPlrNotes::OnLineTyped(int line) {
  if (!m_bWordWrap) return;
  const SWrapResult result =
      WrapMessageLines(LineTexts(), line, m_lines[line]->maxLength(), m_lines[line]->cursorPosition());
  // Unchanged lines are left alone, because setText would move their cursor and clear their undo
  // history.
  for (int i = 0; i < 4; ++i)
    if (m_lines[i]->text().toStdString() != result.m_lines[i]) m_lines[i]->setText(Q(result.m_lines[i]));
  QLineEdit* focus = m_lines[result.m_nFocusLine];
  if (focus != m_lines[line]) focus->setFocus();
  // Comes last, since setText puts the cursor at the end.
  focus->setCursorPosition(result.m_nCaret);
}
