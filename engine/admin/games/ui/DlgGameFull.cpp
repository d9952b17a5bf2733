// The game dialog's controls, their handlers and its initialisation.
#include "engine/admin/games/ui/DlgGameFull.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QIntValidator>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/admin/games/ui/DateTimePicker.h"
#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ui/EntryModeLists.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 70;
constexpr int kRowHeight = 24;

// The swap button's picture: two arrows, drawn in the colours of the text.
QIcon SwapIcon(const QWidget& widget) {
  QPixmap image(11, 16);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QPen(widget.palette().color(QPalette::ButtonText), 1.5));
  // The left arrow points up with its tip at (3,1); the right one, drawn last, points down with
  // its tip at (8,14).
  painter.drawLine(3, 1, 3, 14);
  painter.drawLine(0, 4, 3, 1);
  painter.drawLine(6, 4, 3, 1);
  painter.drawLine(8, 1, 8, 14);
  painter.drawLine(5, 11, 8, 14);
  painter.drawLine(11, 11, 8, 14);
  return QIcon(image);
}

}  // namespace

// Builds and connects the controls only. Lists, mode-dependent buttons and the banner wait for
// InitDialog, so a dialog that is never run has empty lists.
CTavrixDlgGameFull::CTavrixDlgGameFull(int mode, const std::string& season, uint32_t compId, QWidget* parent)
    : QDialog(parent), m_game(mode, season, compId) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Game Information");
  // No close box: the dialog is left through "&Done" alone.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The controls have to exist before ConnectHandlers, which uses their pointers as they are.
  // Values set while creating them, such as the pickers' current time, also reach no handler this
  // way.
  CreateControls();
  ConnectHandlers();
}

CTavrixDlgGameFull::~CTavrixDlgGameFull() {
  // Happens each time the dialog goes away, whether or not anything was saved. An exception
  // leaving a destructor would end the program, so the call is made inside RunGuarded.
  platform::RunGuarded([] { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); });
}

// Places everything at fixed pixel positions through small helpers that create a control, name it
// by its number and position it. Qt's default tab order follows the order of creation, so moving a
// line here also changes where Tab goes.
void CTavrixDlgGameFull::CreateControls() {
  resize(620, 492);
  // An id of 0 leaves the label without an object name, so it cannot be found by number.
  const auto label = [this](const char* text, int x, int y, int width, int id = 0) {
    auto* created = new QLabel(text, this);
    created->setGeometry(x, y, width, 18);
    if (id) created->setObjectName(QString::number(id));
    return created;
  };
  const auto combo = [this](int id, int x, int y, int width) {
    auto* created = Named(new QComboBox(this), id);
    created->setGeometry(x, y, width, kRowHeight);
    return created;
  };
  const auto edit = [this](int id, int x, int y, int width) {
    auto* created = Named(new QLineEdit(this), id);
    created->setGeometry(x, y, width, kRowHeight);
    return created;
  };
  const auto picker = [this](int id, int x, int y, int width, const char* format) {
    auto* created = Named(new CTavrixDateTimePicker(this), id);
    created->setGeometry(x, y, width, kRowHeight);
    created->setDisplayFormat(format);
    // Only the date gets the calendar pop-up; the two time pickers keep their arrows.
    created->setCalendarPopup(id == kDate);
    created->setDateTime(QDateTime::currentDateTime());
    return created;
  };
  const auto check = [this](int id, const char* text, int x, int y, int width) {
    auto* created = Named(new QCheckBox(text, this), id);
    created->setGeometry(x, y, width, 22);
    return created;
  };
  const auto button = [this](int id, const char* text, int x, int y, int width) {
    auto* created = Named(new QPushButton(text, this), id);
    created->setGeometry(x, y, width, 28);
    // A push button with autoDefault on answers Enter as a click while it has the focus. Turned
    // off, the key goes on to the dialog's keyPressEvent, which swallows it.
    created->setAutoDefault(false);
    return created;
  };

  label("Season", 10, 8, 250);
  m_pSeason = combo(kSeason, 10, 26, 250);
  label("Entry Mode", 270, 8, 200);
  m_pEntryMode = combo(kEntryMode, 270, 26, 200);
  m_pGameIdLabel = label("Game ID", 10, 56, 250, kGameIdLabel);
  m_pGameId = combo(kGameId, 10, 74, 600);

  label("Date", 10, 106, 130);
  m_pDate = picker(kDate, 10, 124, 130, "M/d/yyyy");
  label("Start Time", 150, 106, 100);
  m_pStartTime = picker(kStartTime, 150, 124, 100, "h:mm AP");
  m_pEndTimeLabel = label("End Time", 260, 106, 100, kEndTimeLabel);
  m_pEndTime = picker(kEndTime, 260, 124, 100, "h:mm AP");
  label("Game Type", 370, 106, 240, kGameTypeLabel);
  m_pGameType = combo(kGameType, 370, 124, 240);

  label("Visiting Team", 10, 156, 250);
  m_pVisitor = combo(kVisitor, 10, 174, 250);
  label("Record", 270, 156, 90);
  m_pVisitorRecord = edit(kVisitorRecord, 270, 174, 90);
  label("Home Team", 10, 204, 250);
  m_pHome = combo(kHome, 10, 222, 250);
  m_pHomeRecord = edit(kHomeRecord, 270, 222, 90);
  m_pSwap = Named(new CTavrixButtonST(this), kSwap);
  m_pSwap->setGeometry(368, 196, 28, 28);
  m_pSwap->SetFlat(false);
  m_pSwap->setAutoDefault(false);
  label("Tournament", 410, 156, 200, kTournamentLabel);
  m_pTournament = combo(kTournament, 410, 174, 200);
  m_pNewTournament = button(kNewTournament, "New Tournament", 410, 220, 200);

  m_pStadiumLabel = label("Stadium", 10, 258, 76, kStadiumLabel);
  m_pStadium = edit(kStadium, 90, 256, 170);
  label("City", 270, 258, 40);
  m_pCity = edit(kCity, 310, 256, 180);
  label("State", 500, 258, 40);
  m_pState = edit(kState, 545, 256, 65);

  label("Attendance", 10, 290, 76);
  m_pAttendance = edit(kAttendance, 90, 288, 80);
  // The upper limit is the largest 32-bit signed integer, so an accepted number fits an int. The
  // field is the validator's parent and deletes it. Empty text can still be left in the field, as
  // the validator treats it as unfinished and not as wrong.
  m_pAttendance->setValidator(new QIntValidator(0, 2147483647, m_pAttendance));
  label("Tickets Sold", 180, 290, 80, kTicketsSoldLabel);
  m_pTicketsSold = edit(kTicketsSold, 262, 288, 80);
  m_pTicketsSold->setValidator(new QIntValidator(0, 2147483647, m_pTicketsSold));
  m_pPeriodsLabel = label("# of Periods", 355, 290, 85, kPeriodsLabel);
  m_pPeriods = edit(kPeriods, 442, 288, 40);
  // The field takes up to 99 while the arrows beside it stop at 10, so a larger count can be typed
  // but not reached by clicking.
  m_pPeriods->setValidator(new QIntValidator(0, 99, m_pPeriods));
  m_pPeriodsSpin = Named(new QSpinBox(this), kPeriodsSpin);
  m_pPeriodsSpin->setGeometry(482, 288, 20, kRowHeight);
  m_pPeriodsSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  m_pPeriodsSpin->setRange(0, 10);

  label("Forfeit", 10, 322, 76);
  m_pForfeit = combo(kForfeit, 90, 320, 110);
  m_pForfeit->addItems({"None", "Home", "Visitor"});
  m_pSellOut = check(kSellOut, "Sell Out", 210, 320, 85);
  m_pNightGame = check(kNightGame, "Night Game", 300, 320, 100);
  m_pNeutral = check(kNeutral, "Neutral Court", 405, 320, 110);
  m_pWebcast = check(kWebcast, "Webcast", 520, 320, 90);
  m_pHomeIsGuest = check(kHomeIsGuest, "Home is Guest", 405, 344, 110);
  m_pHomeIsGuest->hide();

  // Four referees to a row, 152 pixels apart: index 5 is column 1 of the second row, at x 162 and
  // y 402. The numbers are built by adding the index, so the label and field ids must each run on
  // without a gap for kRefereeCount entries.
  for (int index = 0; index < kRefereeCount; ++index) {
    const int x = 10 + (index % 4) * 152;
    const int y = 372 + (index / 4) * 30;
    const std::string text = platform::Format("Referee %d", index + 1);
    m_pRefereeLabels[index] = label("", x, y + 3, 62, kRefereeLabel1 + index);
    m_pRefereeLabels[index]->setText(QString::fromStdString(text));
    m_pReferees[index] = edit(kReferee1 + index, x + 62, y, 84);
  }

  // Fields of other sports, hidden by the engine.
  m_pTemperature = edit(kTemperature, 10, 440, 60);
  m_pWeather = edit(kWeather, 80, 440, 60);
  m_pIntermission = edit(kIntermission, 150, 440, 60);
  m_pIntermission->setInputMask("99:99");
  m_pDoubleHeader = combo(kDoubleHeader, 220, 440, 60);
  m_pNaturalSurface = check(kNaturalSurface, "Natural Surface", 290, 440, 110);
  m_pIndoorStadium = check(kIndoorStadium, "Indoor Stadium", 400, 440, 110);
  m_pExtraInnings = check(kExtraInnings, "Extra Innings", 510, 440, 100);

  m_pSaveGame = button(kSaveGame, "S&ave Game", 10, 456, 100);
  m_pCancelGame = button(kCancelGame, "&Cancel Game", 115, 456, 100);
  // This button and the next share their places with New Season and New Team, at x 220 and 325.
  // OnInitDialog shows one pair or the other by mode, so the two pairs must not be made visible
  // together.
  m_pDeleteGame = button(kDeleteGame, "D&elete Game", 220, 456, 100);
  m_pDeleteAllGames = button(kDeleteAllGames, "Delete ALL Games", 325, 456, 120);
  m_pNewSeason = button(kNewSeason, "&New Season", 220, 456, 100);
  m_pNewTeam = button(kNewTeam, "Ne&w Team", 325, 456, 100);
  m_pGameNotes = button(kGameNotes, "Update Game Notes...", 450, 422, 160);
  m_pDone = button(kDone, "&Done", 510, 456, 100);
}

// The controls OnInitDialog hides in both modes. They are still created and connected, so code
// that reads or sets them needs no null checks.
QList<QWidget*> CTavrixDlgGameFull::UnusedControls() const {
  return {m_pTemperature, m_pWeather,        m_pIntermission,  m_pDoubleHeader,
          m_pNaturalSurface, m_pIndoorStadium, m_pExtraInnings, m_pGameNotes};
}

void CTavrixDlgGameFull::ConnectHandlers() {
  // Every handler runs on the user's action alone: `activated`, `textEdited`
  // and `clicked` are not sent when the dialog fills or sets a control.
  platform::ConnectGuarded(m_pSeason, &QComboBox::activated, this, &CTavrixDlgGameFull::OnSelchangeComboSeason);
  platform::ConnectGuarded(m_pGameId, &QComboBox::activated, this, &CTavrixDlgGameFull::OnSelchangeComboGameSelect);
  platform::ConnectGuarded(m_pHome, &QComboBox::activated, this, &CTavrixDlgGameFull::OnSelchangeComboHomeTeam);
  platform::ConnectGuarded(m_pVisitor, &QComboBox::activated, this, &CTavrixDlgGameFull::OnSelchangeComboVisitingTeam);
  platform::ConnectGuarded(m_pEntryMode, &QComboBox::activated, this, &CTavrixDlgGameFull::OnSelchangeComboEntryMode);
  for (QComboBox* selector : {m_pGameType, m_pTournament, m_pDoubleHeader, m_pForfeit})
    platform::ConnectGuarded(selector, &QComboBox::activated, this, &CTavrixDlgGameFull::CheckEnableSave);
  // The fields that only need the save button checked again after typing; the referee fields are
  // added from their array below.
  QList<QLineEdit*> edits = {m_pVisitorRecord, m_pHomeRecord, m_pStadium,  m_pCity,        m_pState,
                             m_pAttendance,    m_pPeriods,    m_pTicketsSold, m_pTemperature, m_pWeather,
                             m_pIntermission};
  for (QLineEdit* field : m_pReferees) edits.append(field);
  for (QLineEdit* field : edits)
    platform::ConnectGuarded(field, &QLineEdit::textEdited, this, &CTavrixDlgGameFull::CheckEnableSave);
  for (QCheckBox* box : {m_pNeutral, m_pSellOut, m_pNightGame, m_pNaturalSurface, m_pIndoorStadium, m_pWebcast,
                         m_pExtraInnings, m_pHomeIsGuest})
    platform::ConnectGuarded(box, &QCheckBox::clicked, this, &CTavrixDlgGameFull::CheckEnableSave);
  // The pickers' changes in code are made with their signals blocked.
  // The game line shows the date and the start time: both rebuild it.
  for (QDateTimeEdit* picker : {m_pDate, m_pStartTime})
    platform::ConnectGuarded(picker, &QDateTimeEdit::dateTimeChanged, this,
                             &CTavrixDlgGameFull::OnDatetimechangeDatetimepickerDate);
  platform::ConnectGuarded(m_pEndTime, &QDateTimeEdit::dateTimeChanged, this, &CTavrixDlgGameFull::CheckEnableSave);
  // The spin control sets its number into the periods field, as typing would.
  platform::ConnectGuarded(m_pPeriodsSpin, &QSpinBox::valueChanged, this, [this](int value) {
    // Unlike the user-only signals above, valueChanged is also sent when code changes the number,
    // so changes made while the dialog fills itself are dropped here.
    if (m_bUpdating) return;
    // Setting the text sends textChanged but not textEdited, so the save button has to be checked
    // by the call that follows.
    m_pPeriods->setText(QString::number(value));
    CheckEnableSave();
  });
  // Listens to textChanged and not textEdited, so the arrows also follow a number that code puts
  // into the field.
  connect(m_pPeriods, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Without the block the spin control would write its number back into the field. A typed 25
    // would then turn into 10, the top of the spin range, and cleared text into 0.
    const QSignalBlocker blocker(m_pPeriodsSpin);
    m_pPeriodsSpin->setValue(text.toInt());
  });

  platform::ConnectGuarded(m_pNewSeason, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonNewSeason);
  platform::ConnectGuarded(m_pNewTeam, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonNewTeam);
  platform::ConnectGuarded(m_pNewTournament, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonNewTourn);
  platform::ConnectGuarded(m_pSwap, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnBtnSwapHomeVis);
  // The clicked signal does not tell which modifier keys were held. The filter sees the release
  // before the button does and notes Ctrl, so the flag is up to date when the click below reads
  // it.
  m_pGameNotes->installEventFilter(this);
  platform::ConnectGuarded(m_pGameNotes, &QPushButton::clicked, this,
                           [this] { OnBtnDsGameNotes(m_bCtrlAtNotesClick); });
  platform::ConnectGuarded(m_pCancelGame, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonCancelGame);
  platform::ConnectGuarded(m_pDone, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonDone);
  // Through the virtual call, so a sport's operation runs in their place.
  platform::ConnectGuarded(m_pDeleteAllGames, &QPushButton::clicked, this,
                           &CTavrixDlgGameFull::OnButtonDsDeleteAllgame);
  platform::ConnectGuarded(m_pDeleteGame, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonDeleteGame);
  platform::ConnectGuarded(m_pSaveGame, &QPushButton::clicked, this, &CTavrixDlgGameFull::OnButtonSaveGame);
}

int CTavrixDlgGameFull::DoModal() {
  // Filling waits until the dialog is run, because during construction a virtual call would not
  // yet reach a derived class.
  InitDialog();
  return platform::RunModalDialog(*this);
}

void CTavrixDlgGameFull::InitDialog() {
  // The filling happens once per dialog; a second DoModal shows the controls as they were left.
  // The flag is set before the work starts, so an initialisation that failed is not tried again.
  if (m_bInitialized) return;
  m_bInitialized = true;
  platform::RunGuarded([this] { OnInitDialog(); });
}

// Brings the controls into their starting state for the mode. The lists are filled while
// m_bUpdating is set, then the sport's time format is applied and the banner comes last, before
// the size is fixed.
void CTavrixDlgGameFull::OnInitDialog() {
  m_bUpdating = true;
  const bool editMode = m_game.m_nMode == CTavrixGameFull::kModeEdit;
  if (editMode) {
    m_pSwap->setToolTip("Swap home and visitor teams.");
    // Swapping belongs to edit mode, and the button starts disabled there; for a new game it is
    // hidden.
    m_pSwap->setEnabled(false);
    m_pSwap->setIcon(SwapIcon(*m_pSwap));
  } else {
    m_pSwap->hide();
  }
  for (QWidget* control : UnusedControls()) control->hide();

  if (m_game.m_sSeason.empty()) {
    ListSeasonDBs(m_pSeason, 1);
  } else {
    ListSeasonDBs(m_pSeason, 0);
    const QString start = QString::fromStdString(m_game.m_sSeason);
    for (int index = 0; index < m_pSeason->count(); ++index) {
      // The given season has to match only the beginning of an entry, whatever its case, and the
      // first match in list order wins. Without a match the selection stays as ListSeasonDBs left
      // it.
      if (m_pSeason->itemText(index).startsWith(start, Qt::CaseInsensitive)) {
        m_pSeason->setCurrentIndex(index);
        break;
      }
    }
    m_game.m_sSeason.clear();  // the next season selection always reloads
  }
  ListEntryModes(m_pEntryMode);
  // No mode is preselected, so an empty choice can be told apart from a real one.
  m_pEntryMode->setCurrentIndex(-1);
  ShowGameTypes();
  m_pPeriodsSpin->setRange(0, 10);

  EnableControls(0);
  EnableButtons(0);
  m_pGameId->setEnabled(false);
  // New games offer the season and team buttons, existing ones the delete buttons in the same
  // places.
  m_pNewSeason->setVisible(!editMode);
  m_pNewTeam->setVisible(!editMode);
  m_pGameIdLabel->setVisible(editMode);
  m_pDeleteGame->setVisible(editMode);
  m_pDeleteAllGames->setVisible(editMode);

  // From here on changes to the controls count as real ones again, so anything set further down in
  // code has to block its own signals.
  m_bUpdating = false;
  m_pStartTime->setDisplayFormat("h:mm AP");
  m_pEndTime->setDisplayFormat("h:mm AP");
  // For this sport the second time is a length and not a time of day, so the label changes and the
  // format loses its AM/PM. With "H:mm" the picker accepts hours from 0 to 23, so 0:45 can be
  // typed, while "h:mm AP" takes hours from 1 to 12 only.
  if (CTavrixGameFull::IsSport("VXBA")) {
    m_pEndTimeLabel->setText("Duration");
    m_pEndTime->setDisplayFormat("H:mm");
    // Setting 0:00 would otherwise send dateTimeChanged and run CheckEnableSave as if the user had
    // edited the game.
    const QSignalBlocker blocker(m_pEndTime);
    m_pEndTime->setTime(QTime(0, 0));
  }

  m_images = {EngineBannerImage()};
  if (editMode) {
    UTavrixEngineBanner::SetUp(m_banner, *this, "Update Existing Competitions",
                               "Select the appropriate season. Then, select the desired competition. Finally, make "
                               "your modifications as needed.",
                               m_images, kBannerHeight);
  } else {
    UTavrixEngineBanner::SetUp(m_banner, *this, "Create New Competitions",
                               "Select the season for the new competition.  Then, select the appropriate home and "
                               "visiting team. Make sure your competition date and start time are correct.",
                               m_images, kBannerHeight);
  }
  // Comes after the banner in both modes, so the size reached by then is the final one.
  setFixedSize(size());
}

// QDialog would close on Escape and press a default button on Enter. Swallowing these keys keeps a
// stray key from throwing away a half-entered game; the rest go to QDialog as usual.
void CTavrixDlgGameFull::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();  // the dialog's OK and Cancel do nothing
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

// Catches the ways to close a window that do not pass through keyPressEvent, such as a request
// from the window manager. Close events are refused without a question, so a plain close() from
// code does not end the dialog either.
void CTavrixDlgGameFull::closeEvent(QCloseEvent* event) { event->ignore(); }

bool CTavrixDlgGameFull::eventFilter(QObject* watched, QEvent* event) {
  // Whether Ctrl is held comes with the mouse release or key that clicks.
  if (watched == m_pGameNotes &&
      (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease))
    m_bCtrlAtNotesClick = static_cast<QInputEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
  // The event is noted and passed on, not consumed; otherwise the button would never see the
  // release and would not click.
  return QDialog::eventFilter(watched, event);
}
