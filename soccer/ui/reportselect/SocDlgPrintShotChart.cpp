/*
 * Collects a shot chart choice and hands it to CVXSocShotChartSelection as often as View is
 * clicked, leaving the dialog open each time. The check states of the buttons are the dialog's
 * state: click handlers first put them right with CheckOnly, then refill the players if needed,
 * and last call UpdateLayout, which derives visibility and enabling from them. OnView reads the
 * same states through Chart and adds the periods, player and titles. Handlers listen to clicked,
 * which setChecked does not emit, so correcting a button does not start another handler.
 */
#include "soccer/ui/reportselect/SocDlgPrintShotChart.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// With auto-exclusion on, Qt refuses to clear the checked button of a group, and CheckOnly could
// not work. It is switched off, and the handlers keep one button checked per group.
QRadioButton* SideButton(QWidget* parent, const char* text, int id) {
  auto* button = Named(new QRadioButton(text, parent), id);
  button->setAutoExclusive(false);
  return button;
}

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press a mode
// button; here it cannot.
QPushButton* ModeButton(QWidget* parent, const char* text, int id) {
  auto* button = Named(new QPushButton(text, parent), id);
  button->setCheckable(true);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The selection object is created before the body runs because OnInitDialog, called at the end,
// already asks it for the captions. The connections do not disturb that call, since setting check
// states in code emits no clicked signal.
CVXSocDlgPrintShotChart::CVXSocDlgPrintShotChart(QWidget* parent)
    : QDialog(parent), m_pSelection(std::make_unique<CVXSocShotChartSelection>()) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Print Shot Chart");
  auto* layout = new QGridLayout(this);

  auto* modes = new QHBoxLayout;
  m_pTeam = ModeButton(this, "&Team", IDC_TEAM);
  m_pIndividual = ModeButton(this, "&Individual", IDC_INDIVIDUAL);
  modes->addWidget(m_pTeam);
  modes->addWidget(m_pIndividual);
  layout->addLayout(modes, 0, 0, 1, 2);

  m_pTeamGroup = Named(new QGroupBox("Team Reports", this), IDC_TEAM_GROUP);
  auto* teamLayout = new QVBoxLayout(m_pTeamGroup);
  m_pBoth = SideButton(m_pTeamGroup, "Both Teams", IDC_BOTH_TEAMS);
  m_pHomeOnly = SideButton(m_pTeamGroup, "Home Only", IDC_HOME_ONLY);
  m_pVisitorOnly = SideButton(m_pTeamGroup, "Visitor Only", IDC_VISITOR_ONLY);
  for (QAbstractButton* button : {m_pBoth, m_pHomeOnly, m_pVisitorOnly}) teamLayout->addWidget(button);
  teamLayout->addStretch();
  layout->addWidget(m_pTeamGroup, 1, 0);

  m_pIndividualGroup = Named(new QGroupBox("Individual Reports", this), IDC_INDIVIDUAL_GROUP);
  auto* individualLayout = new QGridLayout(m_pIndividualGroup);
  m_pHomeAll = SideButton(m_pIndividualGroup, "Home All Players", IDC_HOME_ALL);
  m_pVisitorAll = SideButton(m_pIndividualGroup, "Visitor All Players", IDC_VISITOR_ALL);
  m_pHomeSingle = SideButton(m_pIndividualGroup, "Home Single Player", IDC_HOME_SINGLE);
  m_pVisitorSingle = SideButton(m_pIndividualGroup, "Visitor Single Player", IDC_VISITOR_SINGLE);
  individualLayout->addWidget(m_pHomeAll, 0, 0);
  individualLayout->addWidget(m_pVisitorAll, 0, 1);
  individualLayout->addWidget(m_pHomeSingle, 1, 0);
  individualLayout->addWidget(m_pVisitorSingle, 1, 1);
  m_pPlayers = Named(new QListWidget(m_pIndividualGroup), IDC_PLAYERS);
  m_pPlayers->setSortingEnabled(true);
  individualLayout->addWidget(m_pPlayers, 2, 0, 1, 2);
  // Both group boxes share grid cell (1, 0). UpdateLayout shows one and hides the other, so they
  // take turns in the same place.
  layout->addWidget(m_pIndividualGroup, 1, 0);

  auto* periodsGroup = new QGroupBox("Select Periods", this);
  auto* periodsLayout = new QVBoxLayout(periodsGroup);
  m_pAllPeriods = Named(new QCheckBox("&All Periods", periodsGroup), IDC_ALL_PERIODS);
  m_pPeriods = Named(new QListWidget(periodsGroup), IDC_PERIODS);
  m_pPeriods->setSelectionMode(QAbstractItemView::MultiSelection);
  periodsLayout->addWidget(m_pAllPeriods);
  periodsLayout->addWidget(m_pPeriods);
  layout->addWidget(periodsGroup, 1, 1);

  auto* titlesGroup = new QGroupBox("Report Titles", this);
  auto* titlesLayout = new QVBoxLayout(titlesGroup);
  for (int i = 0; i < 3; ++i) {
    // The title fields take consecutive numbers from IDC_TITLE1: 1174, 1175 and 1176. Other
    // controls must stay clear of that range.
    m_titles[static_cast<size_t>(i)] = Named(new QLineEdit(titlesGroup), IDC_TITLE1 + i);
    m_titles[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    titlesLayout->addWidget(m_titles[static_cast<size_t>(i)]);
  }
  layout->addWidget(titlesGroup, 2, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  // These two buttons are hidden and connected to nothing; they exist only as controls numbered 1
  // and 2.
  auto* ok = Named(new QPushButton("OK", this), 1);
  auto* cancel = Named(new QPushButton("Cancel", this), 2);
  ok->hide();
  cancel->hide();
  auto* view = Named(new QPushButton("&View", this), IDC_VIEW);
  auto* doneButton = Named(new QPushButton("&Done", this), IDC_DONE);
  // Without this, Enter typed in a title field could trigger View or Done.
  for (QPushButton* button : {view, doneButton}) button->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(view);
  buttons->addWidget(doneButton);
  layout->addLayout(buttons, 3, 0, 1, 2);

  // A checkable button flips itself on each click, so clicking the active mode would clear it.
  // CheckOnly sets it again before UpdateLayout reads the mode.
  connect(m_pTeam, &QPushButton::clicked, this, [this] {
    CheckOnly(m_pTeam, {m_pTeam, m_pIndividual});
    UpdateLayout();
  });
  connect(m_pIndividual, &QPushButton::clicked, this, [this] {
    CheckOnly(m_pIndividual, {m_pTeam, m_pIndividual});
    UpdateLayout();
  });
  for (QAbstractButton* side : {m_pBoth, m_pHomeOnly, m_pVisitorOnly, m_pHomeAll, m_pVisitorAll, m_pHomeSingle,
                                m_pVisitorSingle})
    platform::ConnectGuarded(side, &QAbstractButton::clicked, this, [this, side] { OnSideClicked(side); });
  connect(m_pAllPeriods, &QCheckBox::clicked, this, [this] { OnAllPeriods(); });
  platform::ConnectGuarded(view, &QPushButton::clicked, this, [this] { OnView(); });
  // accept is overridden to do nothing, so Done has to call QDialog::done itself to close the
  // dialog.
  connect(doneButton, &QPushButton::clicked, this, [this] { QDialog::done(QDialog::Accepted); });
  OnInitDialog();
}

CVXSocDlgPrintShotChart::~CVXSocDlgPrintShotChart() = default;

// Ignoring the event keeps the window open when the system asks to close it, in line with the
// empty accept and reject.
void CVXSocDlgPrintShotChart::closeEvent(QCloseEvent* event) { event->ignore(); }

// Fills the periods, names the side buttons after the teams and sets the starting choice.
// UpdateLayout comes last because it reads the check states set here.
void CVXSocDlgPrintShotChart::OnInitDialog() {
  for (const SVXSocListItem& period : CVXSocShotChartSelection::Periods()) {
    auto* item = new QListWidgetItem(QString::fromStdString(period.text), m_pPeriods);
    item->setData(Qt::UserRole, period.data);
  }
  // The six captions that name one team; "Both Teams" keeps its fixed text.
  const struct {
    QAbstractButton* button;
    bool home;
    const char* rest;
  } captions[] = {{m_pHomeSingle, true, " Single Player"},  {m_pHomeAll, true, " All Players"},
                  {m_pHomeOnly, true, " Only"},            {m_pVisitorSingle, false, " Single Player"},
                  {m_pVisitorAll, false, " All Players"},  {m_pVisitorOnly, false, " Only"}};
  for (const auto& caption : captions) {
    // The abbreviation as stored: "&" doubled, so it shows and is no mnemonic.
    const std::string text =
        m_pSelection->Caption(caption.home, caption.rest, caption.button->text().toStdString());
    // For example, the abbreviation "A&M" with " Only" becomes "A&&M Only", which Qt draws as "A&M
    // Only".
    caption.button->setText(QString::fromStdString(text).replace("&", "&&"));
  }
  // Each group gets its own starting button, including the one that is hidden at first, so a
  // switch of mode finds a choice already made.
  m_pHomeAll->setChecked(true);
  m_pBoth->setChecked(true);
  m_pAllPeriods->setChecked(false);
  m_bAllPeriods = false;
  // Periods are compared by id, not by row. If no listed period has the open period's id, the list
  // starts with nothing selected.
  const uint32_t open = static_cast<uint32_t>(GTavrixActiveCompClient::GetOpenPeriod());
  for (int row = 0; row < m_pPeriods->count(); ++row)
    m_pPeriods->item(row)->setSelected(m_pPeriods->item(row)->data(Qt::UserRole).toUInt() == open);
  m_pTeam->setChecked(true);
  m_pIndividual->setChecked(false);
  UpdateLayout();
}

// Sets every button of the set, the clicked one included: a click on a button that was already
// checked has just cleared it, and this restores it.
void CVXSocDlgPrintShotChart::CheckOnly(QAbstractButton* clicked, std::initializer_list<QAbstractButton*> set) {
  for (QAbstractButton* button : set) button->setChecked(button == clicked);
}

// The team and the individual buttons are separate sets, so a click in one leaves the choice in
// the other as it was. CheckOnly must run before FillPlayers, which reads the single-player
// buttons to find the side.
void CVXSocDlgPrintShotChart::OnSideClicked(QAbstractButton* clicked) {
  if (clicked == m_pBoth || clicked == m_pHomeOnly || clicked == m_pVisitorOnly) {
    CheckOnly(clicked, {m_pBoth, m_pHomeOnly, m_pVisitorOnly});
  } else {
    CheckOnly(clicked, {m_pHomeAll, m_pVisitorAll, m_pHomeSingle, m_pVisitorSingle});
    FillPlayers();
  }
  UpdateLayout();
}

// The list is emptied first and stays empty for the two "All Players" choices. Each click on a
// single-player button rebuilds it, even for the side already shown, so a player picked before is
// no longer selected.
void CVXSocDlgPrintShotChart::FillPlayers() {
  m_pPlayers->clear();
  if (!m_pHomeSingle->isChecked() && !m_pVisitorSingle->isChecked()) return;
  for (const SVXSocListItem& player : m_pSelection->Players(m_pHomeSingle->isChecked())) {
    auto* item = new QListWidgetItem(QString::fromStdString(player.text), m_pPlayers);
    item->setData(Qt::UserRole, player.data);
  }
}

// The member, not the box, holds the state: it is flipped and the box is made to follow. Turning
// the option on selects every period; turning it off only enables the list again and leaves them
// all selected, not the earlier selection.
void CVXSocDlgPrintShotChart::OnAllPeriods() {
  m_bAllPeriods = !m_bAllPeriods;
  m_pAllPeriods->setChecked(m_bAllPeriods);
  if (m_bAllPeriods) m_pPeriods->selectAll();
  UpdateLayout();
}

// Works from the check states alone, so it can be called after any change and as often as needed.
// In team mode the player list is hidden, and its enabling is left until the individual mode is
// shown.
void CVXSocDlgPrintShotChart::UpdateLayout() {
  const bool team = m_pTeam->isChecked();
  m_pTeamGroup->setVisible(team);
  m_pIndividualGroup->setVisible(!team);
  if (!team) m_pPlayers->setEnabled(!m_pHomeAll->isChecked() && !m_pVisitorAll->isChecked());
  m_pPeriods->setEnabled(!m_pAllPeriods->isChecked());
}

// Only the group of the active mode is asked. "Both Teams" and "Home All Players" are the
// fallbacks, so a value comes back even if no button of the group is checked.
eVXSocShotChart CVXSocDlgPrintShotChart::Chart() const {
  if (m_pTeam->isChecked()) {
    if (m_pHomeOnly->isChecked()) return eVXSocShotChart::kHomeOnly;
    if (m_pVisitorOnly->isChecked()) return eVXSocShotChart::kVisitorOnly;
    return eVXSocShotChart::kBothTeams;
  }
  if (m_pHomeSingle->isChecked()) return eVXSocShotChart::kHomeSinglePlayer;
  if (m_pVisitorSingle->isChecked()) return eVXSocShotChart::kVisitorSinglePlayer;
  if (m_pVisitorAll->isChecked()) return eVXSocShotChart::kVisitorAllPlayers;
  return eVXSocShotChart::kHomeAllPlayers;
}

// Gathers the choice anew on each click. The selected periods are passed along even when all
// periods are asked for, and the dialog does not close whatever comes of the call.
void CVXSocDlgPrintShotChart::OnView() {
  SVXSocShotChartChoice choice;
  choice.chart = Chart();
  for (int row = 0; row < m_pPeriods->count(); ++row)
    if (m_pPeriods->item(row)->isSelected()) choice.periods.push_back(m_pPeriods->item(row)->data(Qt::UserRole).toUInt());
  choice.allPeriods = m_pAllPeriods->isChecked();
  // The current item of a list need not be selected, so both are checked; otherwise choice.player
  // keeps its initial value.
  if (QListWidgetItem* player = m_pPlayers->currentItem(); player && player->isSelected())
    choice.player = player->data(Qt::UserRole).toUInt();
  for (size_t i = 0; i < m_titles.size(); ++i) choice.titles[i] = m_titles[i]->text().toStdString();
  m_pSelection->View(choice);
}
