/*
 * Lets the user pick a season, then one of its teams, and see the team's players before updating
 * or printing career stats. Choices go to m_reports, which holds the chosen season and team; the
 * widgets are refilled from it, and EnableControls runs after each change so that the later steps
 * open only when the earlier ones succeeded. The set-up window can add or remove seasons, so on
 * its return the season list is rebuilt and the previous choice is restored or dropped. The four
 * action handlers simply forward to m_reports or close the dialog.
 */
#include "engine/admin/careers/ui/DlgCareer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "engine/admin/careers/ui/DlgCarSeasonSetup.h"
#include "engine/admin/teams/ui/AdminControls.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BannerImage.h"
#include "engine/ui/dialogs/EngineBanner.h"
#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kBannerHeight = 80;
// Row header, row marker, editing, edit on first click and on Return.
constexpr uint32_t kGridStyle = 1555;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A template button the dialog keeps hidden.
void HiddenButton(QWidget* parent, int id, const char* text) {
  auto* button = Named(new QPushButton(text, parent), id);
  // Keeps the hidden button from becoming the one that Return presses.
  button->setAutoDefault(false);
  button->hide();
}

}  // namespace

// Creates the controls, fixes the layout, connects the handlers and only then loads data, because
// the loading code uses the combos and the grid. The child widgets have the dialog as parent, and
// Qt deletes them with it.
CTavrixDlgCareer::CTavrixDlgCareer(QWidget* parent)
    : QDialog(parent),
      m_pSeasons(Named(new QComboBox(this), kSeasonCombo)),
      m_pTeams(Named(new QComboBox(this), kTeamCombo)),
      m_pPlayers(Named(new CQLGridListCtrl(this), kPlayerGrid)),
      m_pSetup(MakeAdminButton(this, kSeasonSetup, "Set Up Seasons to Include", -1,
                               "Set up Seasons to be included in the career reports.  Assign each season a print "
                               "name and order.")),
      m_pClose(MakeAdminButton(this, kClose, "Close", -1, "Close dialog and return to main application.")),
      m_pManual(MakeAdminButton(this, kManual, "Manual", -1,
                                "Manually Enter/Edit stats for the selected player for the selected season.")),
      m_pAutomatic(MakeAdminButton(this, kAutomatic, "Automatic", -1,
                                   "After entering stats for games in the current season, use this to automatically "
                                   "update the career stats for all active players on the selected team for the "
                                   "selected season.")),
      m_pPrint(MakeAdminButton(this, kPrint, "View Career Reports", -1,
                               "View current career stats.  This will not update or recalculate career stats.")) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Career Reports");
  resize(640, 470);
  HiddenButton(this, 1, "OK");
  HiddenButton(this, 2, "Cancel");
  HiddenButton(this, kReconcileTeams, "Reconcile Team Links");
  HiddenButton(this, kReconcilePlayers, "Reconcile Player Link(s)");
  (new QLabel("Select Season", this))->setGeometry(10, 8, 200, 18);
  m_pSeasons->setGeometry(10, 26, 200, 24);
  (new QLabel("Select Team", this))->setGeometry(220, 8, 200, 18);
  m_pTeams->setGeometry(220, 26, 200, 24);
  m_pSetup->setGeometry(440, 22, 190, 30);
  m_pPlayers->setGeometry(10, 60, 620, 300);
  auto* group = new QGroupBox("Update Player Season Stats", this);
  group->setGeometry(10, 368, 260, 58);
  m_pManual->setGeometry(20, 388, 115, 30);
  m_pAutomatic->setGeometry(145, 388, 115, 30);
  m_pPrint->setGeometry(290, 388, 170, 30);
  m_pClose->setGeometry(530, 388, 100, 30);
  (new QLabel("* Make sure Team's Code is the same in all seasons", this))->setGeometry(10, 436, 620, 20);
  // Keeps a long season name from widening the combo's size hint.
  m_pSeasons->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_pTeams->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

  m_images.append(EngineBannerImage());
  UTavrixEngineBanner::SetUp(
      m_banner, *this, "Career Reports",
      "Before running Career Reports: Set Up Seasons to be included, then make sure Team Codes are the same for all "
      "seasons, and that Player's names match exactly between seasons.  After entering new game stats in the current "
      "season be sure to click AUTOMATIC button to update the season totals from the game by game stats.",
      m_images, kBannerHeight);
  setFixedSize(size());

  // Wraps a member handler in a slot that runs it under RunGuarded. The slot takes no arguments,
  // so it fits clicked and activated alike, and the bool or index they send is dropped.
  const auto guarded = [this](void (CTavrixDlgCareer::*handler)()) {
    return [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); };
  };
  // Qt emits activated for a choice by the user only, not for setCurrentIndex, so code that sets
  // the selection must call the handler itself when it wants its effect.
  connect(m_pSeasons, &QComboBox::activated, this, guarded(&CTavrixDlgCareer::OnSelchangeSeason));
  connect(m_pTeams, &QComboBox::activated, this, guarded(&CTavrixDlgCareer::OnSelchangeTeam));
  connect(m_pSetup, &QPushButton::clicked, this, guarded(&CTavrixDlgCareer::OnBtnSeasonSetup));
  connect(m_pManual, &QPushButton::clicked, this, guarded(&CTavrixDlgCareer::OnBtnStatsManual));
  connect(m_pAutomatic, &QPushButton::clicked, this, guarded(&CTavrixDlgCareer::OnBtnStatsAuto));
  connect(m_pPrint, &QPushButton::clicked, this, guarded(&CTavrixDlgCareer::OnBtnPrint));
  connect(m_pClose, &QPushButton::clicked, this, guarded(&CTavrixDlgCareer::OnBtnClose));

  // Selecting the last open season in the combo does not emit activated, so OnSelchangeSeason is
  // called by hand to choose it and list its teams.
  platform::RunGuarded([&] {
    InitializePlayerList();
    PopulateSeasonList(1);
    OnSelchangeSeason();
  });
}

CTavrixDlgCareer::~CTavrixDlgCareer() = default;

void CTavrixDlgCareer::InitializePlayerList() {
  m_pPlayers->SetGridFlags(kGridStyle);
  // Old rows and columns go first, so that a second call would not add the columns twice.
  m_pPlayers->DeleteAllItems();
  m_pPlayers->DeleteAllColumns();
  m_pPlayers->InsertColumn(0, "#", CQLGridListCtrl::kLeft, 30);
  m_pPlayers->InsertColumn(1, "Active Roster", CQLGridListCtrl::kLeft, 140);
  m_pPlayers->InsertColumn(2, "Linked Seasons", CQLGridListCtrl::kCenter, 390);
}

// Refills the season combo from the included seasons. A nonzero selectLastOpen also selects the
// last open season; with 0 nothing is selected and the caller must restore the choice, as
// OnBtnSeasonSetup does.
void CTavrixDlgCareer::PopulateSeasonList(int selectLastOpen) {
  const QSignalBlocker blocker(m_pSeasons);
  m_pSeasons->clear();
  const platform::StringArray names = m_reports.PopulateSeasonList();
  for (const std::string& name : names) m_pSeasons->addItem(Q(name));
  // Adding the first item to an empty combo makes it current, so the selection is cleared here to
  // leave no season chosen by accident.
  m_pSeasons->setCurrentIndex(-1);
  if (selectLastOpen && !names.empty()) m_pSeasons->setCurrentIndex(CTavrixCareerReports::FindLastOpenSeason(names));
}

// A team id of 0 stands for no chosen team.
bool CTavrixDlgCareer::HasTeam() const { return m_reports.GetTeam().m_ulTmID != 0; }

void CTavrixDlgCareer::ClearGrid() { m_pPlayers->DeleteAllItems(); }

// Teams and players are replaced only when m_reports takes the season; otherwise both lists stay
// as they were. The controls are refreshed in either case.
void CTavrixDlgCareer::OnSelchangeSeason() {
  if (m_pSeasons->currentIndex() >= 0 && m_reports.ChooseSeason(m_pSeasons->currentText().toStdString())) {
    // Refilling the team combo must not send signals that look like a new choice.
    const QSignalBlocker blocker(m_pTeams);
    ListTeams(m_pTeams, 0, 0, 1);
    ClearGrid();
  }
  EnableControls();
}

// The grid is emptied before the team is tried, so a refused team leaves no players of the
// previous one on view.
void CTavrixDlgCareer::OnSelchangeTeam() {
  ClearGrid();
  if (m_pTeams->currentIndex() >= 0 &&
      m_reports.ChooseTeam(GetItemData(m_pTeams, m_pTeams->currentIndex())))
    ShowPlayersToList();
  EnableControls();
}

// Replaces the grid's rows with those of the current team. The columns must already exist: number,
// name and linked seasons go to columns 0, 1 and 2.
void CTavrixDlgCareer::ShowPlayersToList() {
  ClearGrid();
  const std::vector<SCareerPlayerRow> rows = m_reports.ShowPlayersToList();
  for (const SCareerPlayerRow& row : rows) {
    const int index = m_pPlayers->InsertItem(m_pPlayers->rowCount(), row.m_sNumber);
    m_pPlayers->SetItemText(index, 1, row.m_sName);
    m_pPlayers->SetItemText(index, 2, row.m_sLinkedSeasons);
  }
}

// Opens the controls step by step: a season enables the team combo, a team enables the grid, and
// the three action buttons also need at least one listed player and a nonzero match mode. A team
// with an empty roster therefore has its grid enabled but its actions disabled.
void CTavrixDlgCareer::EnableControls() {
  const bool season = !m_reports.GetSeason().empty();
  const bool team = season && HasTeam();
  m_pTeams->setEnabled(season);
  m_pPlayers->setEnabled(team);
  const bool actions = team && m_pPlayers->rowCount() > 0 && m_reports.GetMatchMode() != 0;
  for (CTavrixButtonST* button : {m_pAutomatic, m_pPrint, m_pManual}) button->setEnabled(actions);
}

// The inner block destroys the set-up window before the season list is read again. The list is
// refilled without a selection because m_reports, not the combo, remembers the chosen season.
void CTavrixDlgCareer::OnBtnSeasonSetup() {
  {
    CTavrixDlgCarSeasonSetup setup(this);
    platform::RunModalDialog(setup);
  }
  PopulateSeasonList(0);
  const std::string& season = m_reports.GetSeason();
  // MatchFixedString compares whole names without regard to case; an excluded season is not found
  // and gives -1.
  const int index = season.empty() ? -1 : m_pSeasons->findText(Q(season), Qt::MatchFixedString);
  if (index >= 0) {
    m_pSeasons->setCurrentIndex(index);
    // The team combo was left untouched, so once the season is open again and the codes are
    // verified, the players can be listed anew with fresh linked seasons.
    m_reports.OpenSelectedSeason();
    m_reports.VerifyUniqueTeamCodeGender();
    if (m_pTeams->currentIndex() >= 0) ShowPlayersToList();
  } else {
    // The chosen season is no longer included, so the season, its teams and its players are all
    // dropped, and EnableControls then disables everything that depends on them.
    m_reports.ClearSeason();
    const QSignalBlocker blocker(m_pTeams);
    m_pTeams->clear();
    ClearGrid();
  }
  EnableControls();
}

void CTavrixDlgCareer::OnBtnStatsManual() { m_reports.UpdateManual(); }

void CTavrixDlgCareer::OnBtnStatsAuto() { m_reports.UpdateAutomatic(); }

void CTavrixDlgCareer::OnBtnPrint() { m_reports.PrintCareerReports(); }

// Goes through done because accept and reject are overridden to do nothing.
void CTavrixDlgCareer::OnBtnClose() { done(QDialog::Accepted); }
