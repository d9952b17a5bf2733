/*
 * Shows and edits a roster, with m_editor holding the state and the controls merely mirroring it.
 * A user action goes through Run, which calls the editor, often with the values gathered by
 * ReadFields, and then redraws the window with ShowState. While ShowState fills the controls it
 * sets m_bShowing, and Run does nothing under that flag, so signals caused by the filling never
 * reach the editor. Lists, selection, enabled controls, limits and focus all follow from the
 * editor's state in that one place, so a new control needs its share there too.
 */
#include "engine/admin/teams/ui/RosterCfgDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "engine/admin/teams/RosterJersey.h"
#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/admin/teams/ui/RosterActiveView.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/lists/TabStopDelegate.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;
// Positions from here on are dialog units, not pixels. The label column is 284 - 210 = 74 units
// wide.
constexpr int kLabelX = 210;
constexpr int kEditX = 284;
constexpr int kRowStep = 16;

// Places a new control by its dialog-unit rectangle, its id as its name.
template <class T, class... Args>
T* Place(QWidget* dialog, int id, QRect units, Args&&... args) {
  // The parent goes last, so T needs a constructor that takes it there. The dialog then owns the
  // control and deletes it.
  T* control = new T(std::forward<Args>(args)..., dialog);
  // An id of 0 means the control gets no name, as for plain captions.
  if (id) Named(control, id);
  control->setGeometry(UDialogUnits(*dialog).Rect(units.x(), units.y(), units.width(), units.height()));
  return control;
}

QLabel* Label(QWidget* dialog, QRect units, const char* text) { return Place<QLabel>(dialog, 0, units, QString(text)); }

// A labelled edit of the fields' column, in the given row.
QLineEdit* Field(QWidget* dialog, int id, int row, const char* label, int width = 127, int x = kLabelX) {
  // Row 0 lies at y = 5, row 3 at 5 + 3 * 16 = 53. Controls that Build places by hand use the same
  // sum to stay level with these rows.
  const int y = 5 + row * kRowStep;
  QLabel* caption = Label(dialog, {x, y + 2, kEditX - kLabelX, 10}, label);
  // The edit keeps the width of the label column as its distance from x, so the default x of 210
  // puts it at 284.
  QLineEdit* edit = Place<QLineEdit>(dialog, id, {x + kEditX - kLabelX, y, width, 12});
  caption->setBuddy(edit);
  return edit;
}

// A command button of the bottom row.
CTavrixButtonST* CommandButton(QWidget* dialog, int id, int x, const char* text, int icon, const char* tip) {
  CTavrixButtonST* button = MakeAdminButton(dialog, id, text, icon, tip);
  // Buttons are 64 wide and Build places them 68 apart, from 7 to 347; the last ends at 411, which
  // leaves 7 units in the 418 wide window.
  button->setGeometry(UDialogUnits(*dialog).Rect(x, 258, 64, 15));
  return button;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

}  // namespace

// Build already asks the editor for the sport and the positions, so both must be available before
// Open. Connecting after Build keeps the filling of the boxes from starting actions, and ShowState
// then shows whatever state Open left.
CTavrixDlgRosterCfg::CTavrixDlgRosterCfg(const platform::StringArray& positions, QWidget* parent,
                                         const std::string& season, uint32_t team, uint32_t player)
    : QDialog(parent), m_editor(positions, season, team, player) {
  setObjectName(QString::number(IDD));
  // Without a close button in the title bar, leaving goes through the Close button and OnClose.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Build();
  Connect();
  platform::RunGuarded([&] { m_editor.Open(); });
  ShowState();
}

// Creates the controls in their default tab order and sets what stays the same for the life of the
// window. Everything that depends on the chosen season, team or player is left to ShowState.
void CTavrixDlgRosterCfg::Build() {
  resize(UDialogUnits(*this).Size(418, 277));
  // The control is created and stored in its member inside the setBuddy argument; with the buddy
  // set, the letter marked in the label moves the focus to it.
  Label(this, {7, 7, 40, 10}, "&Season:")->setBuddy(m_pSeasons = Place<QComboBox>(this, kSeasonBox, {50, 5, 150, 12}));
  Label(this, {7, 23, 40, 10}, "&Team:")->setBuddy(m_pTeams = Place<QComboBox>(this, kTeamBox, {50, 21, 150, 12}));
  Label(this, {7, 40, 70, 10}, "Select &Player:")->setBuddy(m_pPlayers = Place<QListWidget>(this, kPlayerList, {7, 51, 193, 168}));
  m_pListed = Place<QLabel>(this, kPlayersListed, {100, 40, 100, 10}, QString("999 Players Listed"));
  m_pListed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pPlayers->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pPlayers->setContextMenuPolicy(Qt::CustomContextMenu);
  // Draws the columns of a player's entry; ShowState sets the tab stop, which differs between the
  // two orders.
  m_pTabStops = new CTavrixTabStopDelegate(m_pPlayers);
  m_pPlayers->setItemDelegate(m_pTabStops);
  m_pJerseyOrder = Place<QRadioButton>(this, kJerseyOrder, {7, 223, 62, 14}, QString("&Jersey Order"));
  m_pNameOrder = Place<QRadioButton>(this, kNameOrder, {72, 223, 62, 14}, QString("Na&me Order"));
  m_pPrint = Place<QPushButton>(this, kPrintRoster, {138, 223, 62, 14}, QString("Print &Roster"));
  // Push buttons in a dialog are auto-default unless told otherwise and could then be pressed by
  // Enter, which is meant to save.
  m_pPrint->setAutoDefault(false);
  m_pShowDisabled = Place<QCheckBox>(this, kShowDisabled, {7, 241, 120, 12}, QString("Show Disa&bled Players"));

  m_pNumber = Field(this, kNumber, 0, "Player &Number:", 30);
  m_pFirstName = Field(this, 6038, 1, "Player &First Name:");
  m_pLastName = Field(this, 6039, 2, "Player &Last Name:");
  Label(this, {kLabelX, 5 + 3 * kRowStep + 2, kEditX - kLabelX, 10}, "P&osition:")
      ->setBuddy(m_pPosition = Place<QComboBox>(this, 6054, {kEditX, 5 + 3 * kRowStep, 80, 12}));
  m_pYear = Field(this, 6046, 4, "&Year:", 50);
  m_pHeight = Field(this, 6045, 5, "&Height:", 50);
  m_pWeight = Field(this, 6055, 6, "We&ight:", 50);
  m_pHometown = Field(this, 6044, 7, "Hometo&wn:");
  m_pBatsLabel = Place<QLabel>(this, 6242, {345, 5 + 4 * kRowStep + 2, 28, 10}, QString("Bats:"));
  m_pBats = Place<QComboBox>(this, 6240, {375, 5 + 4 * kRowStep, 36, 12});
  m_pThrowsLabel = Place<QLabel>(this, 6243, {345, 5 + 5 * kRowStep + 2, 28, 10}, QString("Throws:"));
  m_pThrows = Place<QComboBox>(this, 6241, {375, 5 + 5 * kRowStep, 36, 12});
  m_pPlrCode = Field(this, 6049, 8, "Playe&r Code:", 80);
  m_pTeamCode = Field(this, 6047, 9, "Team C&ode:", 80);
  m_pLeagueID = Field(this, 6064, 10, "League ID:", 80);
  const int miscIds[4] = {6056, 6058, 6057, 6059};
  const char* miscLabels[4] = {"Misc. Line &1:", "Misc. Line &2:", "Misc. Line &3:", "Misc. Line &4:"};
  for (int i = 0; i < 4; ++i) m_pMiscLines[i] = Field(this, miscIds[i], 11 + i, miscLabels[i]);
  m_pDisable = Place<QCheckBox>(this, kDisablePlayer, {kEditX, 5 + 15 * kRowStep, 100, 12}, QString("&Disable Player"));
  // These two are shown only. ShowState leaves them out of the controls it enables, so they stay
  // disabled.
  m_pTeamCode->setEnabled(false);
  m_pLeagueID->setEnabled(false);

  m_pAddNew = CommandButton(this, kAddNew, 7, "&Add New", 0, "Add new player to the database.");
  m_pDelete = CommandButton(this, kDelete, 75, "D&elete", 7,
                            "Delete the currently selected player from the database.  Can not be undone.");
  m_pSave = CommandButton(this, kSave, 143, "Sa&ve", 2,
                          "Save changes made to the database for the currently selected player.");
  m_pCancel = CommandButton(this, kCancel, 211, "&Cancel", 6,
                            "Cancel changes for the currently selected player. Discard any changes made since last "
                            "saving the information.");
  m_pMerge = CommandButton(this, kMerge, 279, "&Merge", -1,
                           "Merges two duplicate players and their statistics into a single player.");
  m_pMerge->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  m_pClose = CommandButton(this, kClose, 347, "Cl&ose", -1, "Close current dialog and return to main program.");
  // Hidden buttons that carry the standard ids as names, so both commands can also be reached by
  // clicking a control.
  for (const auto& [id, text] : {std::pair{platform::IDOK, "OK"}, std::pair{platform::IDCANCEL, "ESC"}}) {
    auto* hidden = Place<QPushButton>(this, id, {0, 0, 10, 10}, QString(text));
    hidden->setAutoDefault(false);
    hidden->hide();
    // accept and reject are virtual, so even pointers taken from QDialog end in the overrides
    // below: OK saves, ESC shows the stored values.
    QObject::connect(hidden, &QPushButton::clicked, this, id == platform::IDOK ? &QDialog::accept : &QDialog::reject);
  }

  // Baseball picks the position from the list only and has the bats and throws boxes; otherwise
  // the position can be typed and those boxes are hidden.
  if (m_editor.IsBaseball()) {
    m_pPosition->setEditable(false);
    m_pBats->addItems({"R", "L", "SW"});
    m_pThrows->addItems({"R", "L"});
    m_pBats->setCurrentIndex(0);
    m_pThrows->setCurrentIndex(0);
  } else {
    m_pPosition->setEditable(true);
    for (QWidget* control : {static_cast<QWidget*>(m_pBats), static_cast<QWidget*>(m_pThrows),
                             static_cast<QWidget*>(m_pBatsLabel), static_cast<QWidget*>(m_pThrowsLabel)}) {
      control->hide();
    }
  }
  QStringList positions;
  for (const std::string& position : m_editor.GetPositions()) positions << Q(position);
  // For baseball the sorted order also decides which position a digit key picks in eventFilter.
  positions.sort(Qt::CaseInsensitive);
  m_pPosition->addItems(positions);
  // Nothing is chosen until ShowFields sets the player's position.
  m_pPosition->setCurrentIndex(-1);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(
      m_banner, *this, "Configure Rosters",
      "Select the team then add the players. At a minimum, be sure to enter jersey number, first and last name.",
      m_images, kBannerHeight);
  setFixedSize(size());
  m_pNumber->installEventFilter(this);
  m_pPlayers->installEventFilter(this);
  m_pPosition->installEventFilter(this);
}

// Every action but closing comes through here. It is dropped while ShowState is filling the
// controls; otherwise ShowState follows, also when the editor refused the action. Lambdas may
// capture locals by reference because the action has finished when this returns.
template <class Action>
void CTavrixDlgRosterCfg::Run(Action action) {
  if (m_bShowing) return;
  platform::RunGuarded(action);
  ShowState();
}

// ReadFields is called inside the actions, so the editor gets what was typed before ShowState
// writes over it. The boxes use activated, which only the user causes; itemSelectionChanged also
// fires while the list is filled and depends on the check in Run.
void CTavrixDlgRosterCfg::Connect() {
  QObject::connect(m_pSeasons, &QComboBox::activated, this,
                   [this] { Run([&] { m_editor.ChooseSeason(ReadFields(), S(m_pSeasons->currentText())); }); });
  QObject::connect(m_pTeams, &QComboBox::activated, this, [this](int index) {
    Run([&] { m_editor.ChooseTeam(m_pTeams->itemData(index).toUInt()); });
  });
  QObject::connect(m_pPlayers, &QListWidget::itemSelectionChanged, this,
                   [this] { Run([&] { m_editor.SelectPlayers(ReadFields(), SelectedPlayers()); }); });
  QObject::connect(m_pPlayers, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& point) { OnContextMenu(point); });
  QObject::connect(m_pAddNew, &QPushButton::clicked, this, [this] { Run([&] { m_editor.AddNew(ReadFields()); }); });
  QObject::connect(m_pDelete, &QPushButton::clicked, this, [this] { Run([&] { m_editor.Delete(); }); });
  // Save and Cancel share accept and reject with Enter and Escape, so button and key cannot drift
  // apart.
  QObject::connect(m_pSave, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
  QObject::connect(m_pMerge, &QPushButton::clicked, this, [this] { Run([&] { m_editor.Merge(); }); });
  QObject::connect(m_pClose, &QPushButton::clicked, this, [this] { OnClose(); });
  QObject::connect(m_pPrint, &QPushButton::clicked, this,
                   [this] { Run([&] { m_editor.PrintRoster(ReadFields()); }); });
  QObject::connect(m_pJerseyOrder, &QRadioButton::clicked, this, [this] { Run([&] { m_editor.SetNameOrder(0); }); });
  QObject::connect(m_pNameOrder, &QRadioButton::clicked, this, [this] { Run([&] { m_editor.SetNameOrder(1); }); });
  QObject::connect(m_pShowDisabled, &QCheckBox::clicked, this, [this](bool checked) {
    Run([&] { m_editor.SetShowDisabled(ReadFields(), checked); });
  });
}

int CTavrixDlgRosterCfg::DoModal() { return platform::RunModalDialog(*this); }

// Does not call QDialog::accept, so the window stays open after saving.
void CTavrixDlgRosterCfg::accept() {
  Run([&] { m_editor.Save(ReadFields()); });
}

// Putting the editor's stored fields back is all that cancelling takes, since typed values reach
// the editor only through ReadFields.
void CTavrixDlgRosterCfg::reject() { ShowState(); }

// Does not use Run, as a window that is about to end needs no redraw. When the editor does not
// agree to close, ShowState shows why the window stays, for instance through the focus it asks
// for; otherwise the view is told before the dialog ends.
void CTavrixDlgRosterCfg::OnClose() {
  CTavrixRosterEditor::SCloseResult result;
  platform::RunGuarded([&] { result = m_editor.Close(ReadFields()); });
  if (!result.m_bClose) return ShowState();
  if (result.m_bUpdateView) UpdateActiveViewPlayerControls(result.m_team);
  done(platform::IDOK);
}

void CTavrixDlgRosterCfg::OnContextMenu(const QPoint& point) {
  QListWidgetItem* item = m_pPlayers->itemAt(point);
  if (!item || m_bShowing) return;
  int offered = 0;
  // The player's id is read before the editor is called, because the ShowState in Run clears the
  // list and deletes the item; item must not be used after this line. offered stays 0 if the
  // action sets nothing.
  Run([&] { offered = m_editor.ContextMenu(ReadFields(), item->data(Qt::UserRole).toUInt()); });
  if (!offered) return;
  QMenu menu(this);
  QAction* clearOne = menu.addAction("Clear Current Player's Central League Id");
  QAction* clearAll = menu.addAction("Clear ALL Players' Central League Id");
  menu.addSeparator();
  menu.addAction("Cancel - Do Nothing");
  QAction* chosen = menu.exec(m_pPlayers->viewport()->mapToGlobal(point));
  // The Cancel entry matches neither test, and nor does the null of a dismissed menu.
  if (chosen == clearOne) Run([&] { m_editor.ClearLeagueId(); });
  if (chosen == clearAll) Run([&] { m_editor.ClearAllLeagueIds(); });
}

void CTavrixDlgRosterCfg::OnJerseyKey(int step) {
  m_pNumber->setText(Q(roster_jersey::Stepped(S(m_pNumber->text()), step)));
  // With all of it selected, the next digit typed starts a new number instead of adding to this
  // one.
  m_pNumber->selectAll();
}

// Returning true swallows a key, while false or the base class lets the control have it. Events
// other than key presses pass straight on.
bool CTavrixDlgRosterCfg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Keys that give no single character count as 0. Backspace (8) and Enter (13) are not above the
  // space (32) either, so the tests on typed let them through to the control.
  const char typed = text.size() == 1 ? text.at(0).toLatin1() : 0;
  if (watched == m_pNumber && typed > ' ') {
    // A step key changes the number at once; unless it is a digit, the next line then keeps it out
    // of the text.
    if (const int step = roster_jersey::StepOfKey(typed)) OnJerseyKey(step);
    return !std::isdigit(static_cast<unsigned char>(typed));  // the field takes digits only
  }
  if (watched == m_pPlayers && key->key() == Qt::Key_Delete) {
    // Auto-repeats are swallowed without effect, so a held key does not delete player after
    // player.
    if (!key->isAutoRepeat() && m_pDelete->isEnabled()) Run([&] { m_editor.Delete(); });
    return true;
  }
  if (watched == m_pPosition && m_editor.IsBaseball() && typed > ' ') {
    // The digit is used as a zero-based index: 3 picks the fourth entry, and with 5 entries (0 to
    // 4) a 5 does nothing. Other visible characters, 0 among them, are swallowed, which switches
    // off the box's own search by letter.
    if (typed >= '1' && typed <= '9' && typed - '0' < m_pPosition->count()) m_pPosition->setCurrentIndex(typed - '0');
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Enter saves and Escape shows the stored values, unless a button has the
// focus: the button is pressed.
void CTavrixDlgRosterCfg::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return QDialog::keyPressEvent(event);
  // Without a focused widget the cast gives null, so Enter then saves.
  if (auto* button = dynamic_cast<QPushButton*>(focusWidget()); button && key != Qt::Key_Escape) {
    button->click();
  } else if (key == Qt::Key_Escape) {
    reject();
  } else {
    accept();
  }
}

// The position is taken as text, so for other sports a typed one that is not in the list is kept.
// The bats and throws boxes have no entries there and give empty strings.
SRosterFields CTavrixDlgRosterCfg::ReadFields() const {
  SRosterFields fields;
  fields.m_sNumber = S(m_pNumber->text());
  fields.m_sFirstName = S(m_pFirstName->text());
  fields.m_sLastName = S(m_pLastName->text());
  fields.m_sPosition = S(m_pPosition->currentText());
  fields.m_sYear = S(m_pYear->text());
  fields.m_sHeight = S(m_pHeight->text());
  fields.m_sWeight = S(m_pWeight->text());
  fields.m_sHometown = S(m_pHometown->text());
  fields.m_sPlrCode = S(m_pPlrCode->text());
  fields.m_sTeamCode = S(m_pTeamCode->text());
  for (int i = 0; i < 4; ++i) fields.m_sMiscLines[i] = S(m_pMiscLines[i]->text());
  fields.m_sBats = S(m_pBats->currentText());
  fields.m_sThrows = S(m_pThrows->currentText());
  fields.m_sLeagueID = S(m_pLeagueID->text());
  fields.m_bDisable = m_pDisable->isChecked();
  return fields;
}

// The ids come in the order of the rows, not in the order in which the players were clicked.
std::vector<uint32_t> CTavrixDlgRosterCfg::SelectedPlayers() const {
  std::vector<uint32_t> selected;
  for (int row = 0; row < m_pPlayers->count(); ++row) {
    if (m_pPlayers->item(row)->isSelected()) selected.push_back(m_pPlayers->item(row)->data(Qt::UserRole).toUInt());
  }
  return selected;
}

// Rebuilds the whole window from the editor. Clearing and filling the controls raises signals, and
// m_bShowing keeps them from coming back as actions.
void CTavrixDlgRosterCfg::ShowState() {
  m_bShowing = true;
  const platform::StringArray& seasons = m_editor.GetSeasons();
  m_pSeasons->clear();
  for (const std::string& season : seasons) m_pSeasons->addItem(Q(season));
  // The comparison ignores case. A season that is not listed gives -1, which leaves the box
  // without a choice; the team box below does the same with ids.
  m_pSeasons->setCurrentIndex(m_pSeasons->findText(Q(m_editor.GetSeason()), Qt::MatchFixedString));
  m_pTeams->clear();
  for (const SListEntry& team : m_editor.GetTeams()) m_pTeams->addItem(Q(team.m_sText), team.m_dwItemData);
  m_pTeams->setCurrentIndex(m_pTeams->findData(m_editor.GetTeam().GetValue()));

  const std::vector<uint32_t>& selection = m_editor.GetSelection();
  m_pPlayers->clear();
  QListWidgetItem* first = nullptr;
  for (const SListEntry& player : m_editor.GetPlayers()) {
    // Giving the list as parent also appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(Q(player.m_sText), m_pPlayers);
    item->setData(Qt::UserRole, player.m_dwItemData);
    if (std::find(selection.begin(), selection.end(), player.m_dwItemData) == selection.end()) continue;
    item->setSelected(true);
    if (!first) first = item;
  }
  // By default setCurrentItem would select this item alone. NoUpdate moves only the current row,
  // so with rows 4 and 7 selected, row 4 becomes current and both stay selected.
  if (first) m_pPlayers->setCurrentItem(first, QItemSelectionModel::NoUpdate);
  const int nameOrder = m_editor.GetNameOrder();
  (nameOrder ? m_pNameOrder : m_pJerseyOrder)->setChecked(true);
  m_pTabStops->SetTabStop(UDialogUnits(*this).X(nameOrder ? kNameOrderTabStop : kJerseyOrderTabStop));
  m_pShowDisabled->setChecked(m_editor.GetShowDisabled());

  // Refused values are left in the controls, so the user can correct them instead of typing them
  // again.
  if (!m_editor.TakeFieldsRefused()) ShowFields(m_editor.GetFields());
  // Without a current player there is nothing to edit, save or cancel; the list, Add New and Close
  // stay usable.
  const bool current = m_editor.IsPlayerCurrent();
  for (QWidget* field : {static_cast<QWidget*>(m_pNumber), static_cast<QWidget*>(m_pFirstName),
                         static_cast<QWidget*>(m_pLastName), static_cast<QWidget*>(m_pPosition),
                         static_cast<QWidget*>(m_pYear), static_cast<QWidget*>(m_pHeight),
                         static_cast<QWidget*>(m_pWeight), static_cast<QWidget*>(m_pHometown),
                         static_cast<QWidget*>(m_pBats), static_cast<QWidget*>(m_pThrows),
                         static_cast<QWidget*>(m_pPlrCode), static_cast<QWidget*>(m_pMiscLines[0]),
                         static_cast<QWidget*>(m_pMiscLines[1]), static_cast<QWidget*>(m_pMiscLines[2]),
                         static_cast<QWidget*>(m_pMiscLines[3]), static_cast<QWidget*>(m_pDisable),
                         static_cast<QWidget*>(m_pSave), static_cast<QWidget*>(m_pCancel)}) {
    field->setEnabled(current);
  }
  m_pDelete->setEnabled(m_editor.IsDeleteEnabled());
  m_pMerge->setEnabled(m_editor.IsMergeEnabled());
  m_pJerseyOrder->setEnabled(m_editor.IsSortEnabled());
  m_pNameOrder->setEnabled(m_editor.IsSortEnabled());
  setWindowTitle(Q(m_editor.GetCaption()));
  m_pListed->setText(Q(m_editor.GetListedText()));
  ShowLimits();
  // Comes after the controls are enabled, because a disabled widget cannot take the focus.
  switch (m_editor.TakeFocus()) {
    case CTavrixRosterEditor::kSeasonBox: m_pSeasons->setFocus(); break;
    case CTavrixRosterEditor::kTeamBox: m_pTeams->setFocus(); break;
    case CTavrixRosterEditor::kPlayerList: m_pPlayers->setFocus(); break;
    case CTavrixRosterEditor::kJerseyField:
      m_pNumber->setFocus();
      m_pNumber->selectAll();
      break;
    case CTavrixRosterEditor::kKeepFocus: break;
  }
  // A return added above this line would leave the flag set, and Run would ignore every later
  // action.
  m_bShowing = false;
}

void CTavrixDlgRosterCfg::ShowFields(const SRosterFields& fields) {
  m_pNumber->setText(Q(fields.m_sNumber));
  m_pFirstName->setText(Q(fields.m_sFirstName));
  m_pLastName->setText(Q(fields.m_sLastName));
  // Finds the entry whatever its case. For other sports the next step writes the stored text
  // itself, so "g" selects the entry "G" but is still shown as "g", and a position that is not
  // listed appears as well.
  const int position = m_pPosition->findText(Q(fields.m_sPosition), Qt::MatchFixedString);
  m_pPosition->setCurrentIndex(position);
  if (m_pPosition->isEditable()) m_pPosition->setEditText(Q(fields.m_sPosition));
  m_pYear->setText(Q(fields.m_sYear));
  m_pHeight->setText(Q(fields.m_sHeight));
  m_pWeight->setText(Q(fields.m_sWeight));
  m_pHometown->setText(Q(fields.m_sHometown));
  m_pPlrCode->setText(Q(fields.m_sPlrCode));
  m_pTeamCode->setText(Q(fields.m_sTeamCode));
  m_pLeagueID->setText(Q(fields.m_sLeagueID));
  for (int i = 0; i < 4; ++i) m_pMiscLines[i]->setText(Q(fields.m_sMiscLines[i]));
  if (m_editor.IsBaseball()) {
    // A value that is not listed gives -1, which max turns into 0: a player without one is shown,
    // and then read back, as "R".
    m_pBats->setCurrentIndex(std::max(0, m_pBats->findText(Q(fields.m_sBats))));
    m_pThrows->setCurrentIndex(std::max(0, m_pThrows->findText(Q(fields.m_sThrows))));
  }
  m_pDisable->setChecked(fields.m_bDisable);
}

// Runs at each redraw, since the limits come from the editor's present state. setMaxLength also
// cuts text already in the field that is longer than the limit.
void CTavrixDlgRosterCfg::ShowLimits() {
  const SRosterLimits& limits = m_editor.GetLimits();
  m_pNumber->setMaxLength(limits.m_nNumber);
  m_pFirstName->setMaxLength(limits.m_nFirstName);
  m_pLastName->setMaxLength(limits.m_nLastName);
  // A box that cannot be edited has no line edit, which is the case for baseball.
  if (m_pPosition->lineEdit()) m_pPosition->lineEdit()->setMaxLength(limits.m_nPosition);
  m_pYear->setMaxLength(limits.m_nYear);
  m_pHeight->setMaxLength(limits.m_nHeight);
  m_pWeight->setMaxLength(limits.m_nWeight);
  m_pHometown->setMaxLength(limits.m_nHometown);
  m_pPlrCode->setMaxLength(limits.m_nPlrCode);
  for (int i = 0; i < 4; ++i) m_pMiscLines[i]->setMaxLength(limits.m_nMiscLines[i]);
}
