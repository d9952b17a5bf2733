/*
 * Builds the welcome page's sheet of controls at fixed dialog-unit positions and switches what its
 * upper right area shows. The constructor sets palette and font, fixes the sheet's size, places
 * the controls and leaves the message centre and the picture hidden. It connects no signals and
 * fills no lists. Heading fonts, button colours and tool tips are applied by UpdateFonts and
 * SetBtnColors, which the constructor does not call. Animation, picture and message centre share
 * one area, so ShowMessageCenter and ShowPicture hide one when they show another.
 */
#include "engine/shell/welcome/ui/WelcomeControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "engine/centralsync/ui/ListCtrlMessageCenter.h"
#include "platform/ui/qt/DialogUnits.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/lists/LBCompetition.h"
#include "engine/ui/lists/TabStopDelegate.h"
#include "engine/shell/welcome/ui/WelcomePicture.h"

namespace {

constexpr uint32_t kButtonGrey = 0xA4A4A4;  // RGB(164,164,164)
const QColor kSheetGrey(200, 200, 200);

const char* const kVentoraDownloadTip =
    "Downloads the currently selected team's roster from the Ventora server.  Feature can be used by leagues "
    "that use the Ventora service.";
const char* const kSdhsaaDownloadTip =
    "Downloads the currently selected team's roster from the SDHSAA server.  The team must have a Valid Team "
    "Code.  If you are unsure, click Configure button next to Teams droplist or go to Configure-Teams menu "
    "option. Finally on the Teams dialog, use the Look Up Team Code feature.";

// Places a new control of the sheet by its dialog-unit rectangle; a
// non-zero id becomes its object name.
template <class T, class... Args>
T* Place(QWidget* sheet, int id, QRect units, Args&&... args) {
  // The sheet goes last, as the Qt parent: it owns the control and deletes it.
  T* control = new T(std::forward<Args>(args)..., sheet);
  // The two plain labels beside the profile list and the password pass 0 and stay unnamed.
  if (id) control->setObjectName(QString::number(id));
  const UDialogUnits dialogUnits(*sheet);
  control->setGeometry(dialogUnits.Rect(units.x(), units.y(), units.width(), units.height()));
  return control;
}

CTavrixButtonST* Button(QWidget* sheet, int id, QRect units, const char* text) {
  CTavrixButtonST* button = Place<CTavrixButtonST>(sheet, id, units);
  button->setText(text);
  return button;
}

QLabel* Label(QWidget* sheet, int id, QRect units, const char* text) {
  return Place<QLabel>(sheet, id, units, QString(text));
}

QComboBox* DropList(QWidget* sheet, int id, QRect units) {
  QComboBox* combo = Place<QComboBox>(sheet, id, units);
  combo->setEditable(false);
  return combo;
}

// Edits and lists white with black text; labels transparent on the sheet.
void SetColours(QWidget* sheet) {
  // Starts from the sheet's own palette so that the roles not set here keep their colours; the
  // child controls inherit the result.
  QPalette palette = sheet->palette();
  palette.setColor(QPalette::Window, kSheetGrey);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  sheet->setPalette(palette);
  // A plain child widget does not paint its Window colour by itself; without this the grey would
  // not appear. The labels do not fill theirs, so the sheet shows through.
  sheet->setAutoFillBackground(true);
}

}  // namespace

CTavrixWelcomeControls::CTavrixWelcomeControls(QWidget* parent) : QWidget(parent) {
  SetColours(this);
  // The font comes before the size and the controls because dialog units follow the font: set
  // later, it would no longer fit the rectangles worked out from it.
  QFont font = this->font();
  font.setPointSize(8);  // the template's font size
  setFont(font);
  setFixedSize(UDialogUnits(*this).Size(kWidthUnits, kHeightUnits));

  // Season and team.
  m_boldLabels << Label(this, 6636, {7, 10, 40, 10}, "Season:");
  // Rectangles are x, y, width, height in dialog units. This list runs from 50 to 170, which
  // leaves a gap of 5 before the button at 175.
  m_pSeasons = DropList(this, 6638, {50, 8, 120, 13});
  m_pCfgSeason = Button(this, 6640, {175, 7, 45, 14}, "Configure");
  m_pDefaultSeason = Button(this, 6645, {50, 23, 120, 13}, "Set as Default Season");
  m_boldLabels << Label(this, 6637, {7, 44, 40, 10}, "Team:");
  m_pTeams = DropList(this, 6639, {50, 42, 120, 13});
  m_pCfgTeam = Button(this, 6641, {175, 41, 45, 14}, "Configure");
  m_pDefaultTeam = Button(this, 6642, {50, 57, 120, 13}, "Set as Default Team");

  // Roster.
  m_boldLabels << Label(this, 6660, {7, 78, 40, 10}, "Roster:");
  m_pPlayerCount = Label(this, 6643, {50, 78, 100, 10}, "(# players)");
  m_pRoster = Place<QListWidget>(this, 6659, {7, 90, 213, 208});
  // The list sorts by text as lines are added, so a row number says nothing about the order of
  // insertion. A padded " 7" sorts before "10", where a bare "7" would come after it.
  m_pRoster->setSortingEnabled(true);
  // The list is the delegate's parent because setItemDelegate does not take ownership.
  m_pRosterDelegate = new CTavrixTabStopDelegate(m_pRoster);
  m_pRoster->setItemDelegate(m_pRosterDelegate);
  m_pCfgRoster = Button(this, 6646, {7, 302, 45, 14}, "Configure");
  m_pDownloadRoster = Button(this, 6651, {55, 302, 70, 14}, "Download Roster");
  m_pDownloadSdhsaa = Button(this, 6665, {128, 302, 92, 14}, "Download Roster SDHSAA");

  // Schedule.
  m_boldLabels << Label(this, 6661, {228, 10, 45, 10}, "Schedule:");
  m_pCompetitionCount = Label(this, 6644, {273, 10, 80, 10}, "(# competitions)");
  m_pShowAllGames = Place<QCheckBox>(this, 6650, {355, 9, 70, 12}, QString("Show All Games"));
  m_pSchedule = Place<CTavrixLBCompetition>(this, 6652, {228, 24, 200, 274});
  m_pOpen = Button(this, 6653, {228, 302, 60, 14}, "Open");
  m_pCfgComp = Button(this, 6654, {293, 302, 65, 14}, "Configure");
  m_pAddComp = Button(this, 6655, {363, 302, 65, 14}, "Add New");

  // The animation or picture, or the message centre in their place.
  m_pAnimation = Place<QLabel>(this, 6080, {437, 10, 207, 150});
  // Same rectangle as the animation, so the two must not be visible together.
  m_pPicture = Place<QLabel>(this, 6177, {437, 10, 207, 150});
  m_pPicture->setAlignment(Qt::AlignCenter);
  // Kept both as a bold heading and by name, since it also has to be hidden with the message
  // centre.
  m_boldLabels << (m_pMessageCenterLabel = Label(this, 6680, {437, 8, 150, 10}, "Tavrix Message Center:"));
  // The frame is a sibling of the controls inside it, not their parent. It is made before them
  // because later siblings are stacked on top; made last, it would lie over the list and take its
  // clicks.
  m_pMessageCenterFrame = Place<QGroupBox>(this, 6681, {437, 18, 207, 142});
  m_pMessages = Place<CTavrixListCtrlMessageCenter>(this, 6675, {443, 26, 195, 98});
  m_pMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pMessages->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pShowAllMessages = Place<QCheckBox>(this, 6676, {443, 126, 90, 12}, QString("Show All Messages"));
  m_pRightClickHint = Label(this, 6682, {443, 138, 195, 9}, "Right-Click for more options");
  m_pDoubleClickHint = Label(this, 6683, {443, 148, 195, 9}, "Double left-click for more info");

  // Ventora.
  m_boldLabels << Label(this, 6663, {437, 170, 80, 10}, "Ventora\u00ae:");
  Label(this, 0, {437, 186, 55, 10}, "Select Profile:");
  m_pProfiles = DropList(this, 6647, {495, 184, 149, 13});
  Label(this, 0, {437, 202, 55, 10}, "Password:");
  m_pPassword = Place<QLineEdit>(this, 6648, {495, 200, 100, 13});
  m_pPassword->setEchoMode(QLineEdit::Password);
  m_pSync = Button(this, 6649, {600, 199, 44, 14}, "Sync");

  // Common tasks.
  m_boldLabels << Label(this, 6662, {437, 224, 80, 10}, "Common Tasks:");
  m_pPrintSeason = Button(this, 6656, {437, 238, 102, 16}, "Print Season Reports");
  m_pImportGame = Button(this, 6657, {542, 238, 102, 16}, "Import Game");
  m_pExportGame = Button(this, 6658, {437, 258, 102, 16}, "Export Game");
  m_pLineup = Button(this, 6664, {542, 258, 102, 16}, "Lineup Reports");

  // An explicit hide lasts when the sheet itself is shown later; the animation is left as the
  // area's first occupant.
  for (QWidget* control : MessageCenter()) control->hide();
  m_pPicture->hide();
}

void CTavrixWelcomeControls::UpdateFonts() {
  QFont bold("Arial");
  // Sized in pixels, so the headings stay 14 high whatever the point size of the sheet's font; the
  // style hint picks a sans serif face where Arial is missing.
  bold.setPixelSize(14);
  bold.setWeight(QFont::Bold);
  bold.setStyleHint(QFont::SansSerif);
  for (QLabel* label : m_boldLabels) label->setFont(bold);
}

void CTavrixWelcomeControls::SetBtnColors() {
  // The IN and OUT colours are the same pairs, grey with black text, so a button looks alike in
  // both states.
  for (CTavrixButtonST* button : Buttons()) {
    button->SetColor(CTavrixButtonST::BTNST_COLOR_BK_IN, kButtonGrey);
    button->SetColor(CTavrixButtonST::BTNST_COLOR_FG_IN, 0);
    button->SetColor(CTavrixButtonST::BTNST_COLOR_BK_OUT, kButtonGrey);
    button->SetColor(CTavrixButtonST::BTNST_COLOR_FG_OUT, 0);
    button->SetFlat(false);
  }
  m_pDownloadRoster->setToolTip(kVentoraDownloadTip);
  m_pDownloadSdhsaa->setToolTip(kSdhsaaDownloadTip);
}

// With show false, clipOpen picks which of the two returns: the animation if a clip is open, else
// the picture. The one not picked keeps its state, so it must already be hidden.
void CTavrixWelcomeControls::ShowMessageCenter(bool show, bool clipOpen) {
  for (QWidget* control : MessageCenter()) control->setVisible(show);
  (clipOpen ? m_pAnimation : m_pPicture)->setVisible(!show);
}

// One control answers for the group, as they are switched together. isHidden reports the explicit
// state, so the answer is right even while the sheet itself is not on screen; isVisible would then
// say no.
bool CTavrixWelcomeControls::IsMessageCenterShown() const { return !m_pMessages->isHidden(); }

void CTavrixWelcomeControls::SetRosterTabStop(int units) {
  // The delegate takes pixels, hence the conversion. Changing it does not repaint the list, and
  // the lines are drawn on the viewport, so that is what gets updated.
  m_pRosterDelegate->SetTabStop(UDialogUnits(*this).X(units));
  m_pRoster->viewport()->update();
}

void CTavrixWelcomeControls::ShowPicture(int pictureId) {
  m_pAnimation->hide();
  // The label has had its size since it was placed, so the picture can be drawn to fit before it
  // is shown.
  m_pPicture->setPixmap(DrawWelcomePicture(pictureId, m_pPicture->size()));
  m_pPicture->show();
}

// The constructor and ShowMessageCenter both work from this list: a control added to the message
// centre but not here would stay visible over the animation.
QList<QWidget*> CTavrixWelcomeControls::MessageCenter() const {
  return {m_pMessages, m_pShowAllMessages, m_pMessageCenterLabel, m_pMessageCenterFrame, m_pRightClickHint,
          m_pDoubleClickHint};
}

// SetBtnColors goes through this list, so a new button must be added here to get the sheet's
// colours.
QList<CTavrixButtonST*> CTavrixWelcomeControls::Buttons() const {
  return {m_pCfgSeason, m_pCfgTeam,   m_pDefaultTeam, m_pDefaultSeason, m_pCfgRoster,
          m_pDownloadRoster, m_pDownloadSdhsaa, m_pOpen, m_pCfgComp, m_pAddComp,
          m_pPrintSeason, m_pImportGame, m_pExportGame, m_pSync, m_pLineup};
}
