/*
 * Turns a season, a team or conference and a rule into a selection of games, and stores those
 * choices under a collection name. A season change loads the season's games into m_competitions;
 * RefillGames filters them by the current chooser into m_listed and the list box, and ApplyRule
 * then selects rows by the rule. Each handler ends in one of these last two steps, except Clear
 * List. Row n of the list box has to stay the game m_listed[n], because the rules are tested on
 * m_listed and the result is set on the row.
 */
#include "engine/reports/printouts/ui/DlgPOSelect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The index is the rule's value and also its button id, so the order must follow the rules in
// UTavrixPOGameRules, with one caption for each value up to kOther. The ampersand marks the
// shortcut key.
constexpr const char* kRuleCaptions[] = {"&All", "&Home", "A&way", "Ne&utral", "&Conference", "&Non-Conf", "&Other"};
constexpr const char* kGroupCaptions[] = {"Team Reports", "Conf Reports"};

// With no current entry the data is an invalid variant, which reads as 0.
uint32_t ChosenId(const QComboBox& combo) { return combo.currentData(Qt::UserRole).toUInt(); }

// An id that is not in the list leaves the current choice alone. Setting the index from code does
// not raise activated, so the caller has to run the matching change handler itself.
void ChooseById(QComboBox& combo, uint32_t id) {
  const int index = combo.findData(id, Qt::UserRole);
  if (index >= 0) combo.setCurrentIndex(index);
}

}  // namespace

// Drops the shortcut mark, so "Ne&utral" gives the object name "Neutral".
QString CTavrixDlgPOSelect::RuleButtonName(int rule) { return QString(kRuleCaptions[rule]).remove('&'); }

QString CTavrixDlgPOSelect::GroupButtonName(int group) { return kGroupCaptions[group]; }

CTavrixDlgPOSelect::CTavrixDlgPOSelect(QWidget* parent) : CTavrixPOPage(parent) {
  auto* seasonLabel = new QLabel("Select Season", this);
  seasonLabel->setGeometry(8, 4, 236, 16);
  m_pSeason = NamedControl(new QComboBox(this), kSeason);
  m_pSeason->setGeometry(8, 20, 236, 24);
  m_pChooserLabel = NamedControl(new QLabel("Select Team", this), kChooserLabel);
  m_pChooserLabel->setGeometry(250, 4, 236, 16);
  m_pTeam = NamedControl(new QComboBox(this), kTeam);
  m_pTeam->setGeometry(250, 20, 236, 24);
  m_pConference = NamedControl(new QComboBox(this), kConference);
  // Both choosers take the same place; SetGroup shows one and hides the other.
  m_pConference->setGeometry(m_pTeam->geometry());
  m_pConference->hide();

  m_pGroups = new QButtonGroup(this);
  for (int group = 0; group < 2; ++group) {
    auto* button = new QPushButton(kGroupCaptions[group], this);
    button->setObjectName(GroupButtonName(group));
    button->setCheckable(true);
    button->setGeometry(8 + 110 * group, 52, 106, 24);
    m_pGroups->addButton(button, group);
  }

  auto* gamesLabel = new QLabel("Select Games", this);
  gamesLabel->setGeometry(8, 82, 200, 16);
  m_pGames = NamedControl(new CTavrixLBCompetition(this), kGames);
  m_pGames->setGeometry(8, 98, 380, 256);
  m_pGames->setSelectionMode(QAbstractItemView::MultiSelection);

  m_pRules = new QButtonGroup(this);
  for (int rule = 0; rule <= UTavrixPOGameRules::kOther; ++rule) {
    auto* button = new QPushButton(kRuleCaptions[rule], this);
    button->setObjectName(RuleButtonName(rule));
    button->setCheckable(true);
    // The seventh button starts at 98 + 28 * 6 = 266 and ends at 290, just above Clear List at
    // 300.
    button->setGeometry(396, 98 + 28 * rule, 90, 24);
    m_pRules->addButton(button, rule);
  }
  m_pClearList = NamedControl(new QPushButton("Clear &List", this), kClearList);
  m_pClearList->setGeometry(396, 300, 90, 24);
  auto* periods = NamedControl(new QListWidget(this), kPeriods);
  periods->setGeometry(396, 330, 90, 24);
  periods->setEnabled(false);
  periods->hide();

  // Otherwise a focused button here would take the Enter key from the dialog's default button.
  for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // The activated and idClicked signals come from the user's actions only, so the code below can
  // set indexes and check buttons without re-entering these handlers.
  platform::ConnectGuarded(m_pSeason, &QComboBox::activated, this, [this] { OnSeasonChange(); });
  platform::ConnectGuarded(m_pTeam, &QComboBox::activated, this, [this] { OnTeamChange(); });
  platform::ConnectGuarded(m_pConference, &QComboBox::activated, this, [this] { OnConferenceChange(); });
  platform::ConnectGuarded(m_pGroups, &QButtonGroup::idClicked, this, [this](int group) { OnGroup(group); });
  platform::ConnectGuarded(m_pRules, &QButtonGroup::idClicked, this, [this](int rule) { OnRule(rule); });
  platform::ConnectGuarded(m_pClearList, &QPushButton::clicked, this, [this] { OnClearList(); });
}

CTavrixDlgPOSelect::~CTavrixDlgPOSelect() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

void CTavrixDlgPOSelect::Initialize() {
  SetGroup(0);
  ListSeasonDBs(m_pSeason, 0);
  // This only displays the first season: m_strSeason stays empty and no games are loaded until
  // OnSeasonChange runs.
  m_pSeason->setCurrentIndex(m_pSeason->count() > 0 ? 0 : -1);
  m_pGames->setEnabled(m_pSeason->count() > 0);
  ApplyRule();
}

// Group 0 is teams and 1 is conferences; the settings store them as 1 and 2. Home and Away are
// disabled for a conference. The games are not refiltered here, so callers do that afterwards.
void CTavrixDlgPOSelect::SetGroup(int group) {
  m_nGroup = group;
  const bool conference = group == 1;
  m_pChooserLabel->setText(conference ? "Select Conference" : "Select Team");
  m_pConference->setVisible(conference);
  m_pTeam->setVisible(!conference);
  m_pRules->button(UTavrixPOGameRules::kHome)->setEnabled(!conference);
  m_pRules->button(UTavrixPOGameRules::kAway)->setEnabled(!conference);
  m_pGroups->button(group)->setChecked(true);
}

void CTavrixDlgPOSelect::OnSeasonChange() {
  // Picking the open season again keeps the chosen team and the selected games. ShowCollection
  // clears m_strSeason when it needs a full reload.
  if (m_pSeason->currentText().toStdString() == m_strSeason) return;
  m_pGames->setEnabled(true);
  // The season has to be opened first, since the lists and the game array below are filled for it,
  // and ListConferences is given m_strSeason.
  OpenChosenSeason(m_pSeason, m_strSeason);
  ListTeams(m_pTeam, 0, 0, 0);
  m_pTeam->setCurrentIndex(-1);
  ListConferences(m_pConference, m_strSeason);
  m_pConference->setCurrentIndex(-1);
  // The old choices belong to the previous season, so they are dropped before RefillGames builds
  // its chooser.
  m_nTeam = 0;
  m_conference.Reset();
  m_competitions.clear();
  CTavrixDBCompRec::GetArray(m_competitions, "DATE");
  RefillGames();
}

void CTavrixDlgPOSelect::OnTeamChange() {
  m_nTeam = m_pTeam->currentIndex() >= 0 ? ChosenId(*m_pTeam) : 0;
  RefillGames();
}

void CTavrixDlgPOSelect::OnConferenceChange() {
  if (!m_strSeason.empty() && m_pConference->currentIndex() >= 0)
    m_conference.Set(ChosenId(*m_pConference), m_strSeason);
  else
    m_conference.Reset();
  RefillGames();
}

void CTavrixDlgPOSelect::OnGroup(int group) {
  SetGroup(group);
  RefillGames();
}

void CTavrixDlgPOSelect::OnRule(int rule) {
  // Keeps the rule as asked for. ApplyRule works out the one in effect without changing this, so a
  // rule that is replaced in conference mode returns with team mode.
  m_nRule = rule;
  ApplyRule();
}

void CTavrixDlgPOSelect::OnClearList() { m_pGames->clearSelection(); }

UTavrixPOGameRules::SChooser CTavrixDlgPOSelect::Chooser() const {
  UTavrixPOGameRules::SChooser chooser;
  chooser.m_bConference = IsConferenceMode();
  chooser.m_nTeam = m_nTeam;
  // The team and the conference's teams are both filled in whatever the mode; m_bConference tells
  // which one counts.
  m_conference.GetTeamIdArray(chooser.m_conferenceTeams);
  return chooser;
}

void CTavrixDlgPOSelect::RefillGames() {
  m_listed.clear();
  const UTavrixPOGameRules::SChooser chooser = Chooser();
  // Without a valid chooser m_listed stays empty, and so does the list box.
  if (UTavrixPOGameRules::IsValid(chooser, m_conference.GetConfID()))
    std::copy_if(m_competitions.begin(), m_competitions.end(), std::back_inserter(m_listed),
                 [&](const CTavrixDBCompRec& game) { return UTavrixPOGameRules::IsListed(chooser, game); });
  m_pGames->ListCompetitions(m_listed);
  ApplyRule();
}

// Under Other the user picks the games, so the list is enabled and the present selection stays as
// a starting point: going from Home to Other keeps the home games selected. Any other rule locks
// the list and replaces the selection.
void CTavrixDlgPOSelect::ApplyRule() {
  const int rule = UTavrixPOGameRules::EffectiveRule(m_nRule, IsConferenceMode());
  m_pRules->button(rule)->setChecked(true);
  const bool other = rule == UTavrixPOGameRules::kOther;
  m_pGames->setEnabled(other);
  m_pClearList->setEnabled(other);
  if (other) return;
  m_pGames->clearSelection();
  const UTavrixPOGameRules::SChooser chooser = Chooser();
  for (int row = 0; row < m_pGames->count() && row < static_cast<int>(m_listed.size()); ++row)
    if (UTavrixPOGameRules::Selects(rule, chooser, m_listed[row])) m_pGames->item(row)->setSelected(true);
}

void CTavrixDlgPOSelect::SaveCollection(const std::string& name) {
  CVxRegistry settings;
  const uint32_t group = IsConferenceMode() ? 2 : 1;
  settings.PoSetSelReportGroup(&group, name);
  // Season, team and conference are written only when one is chosen; otherwise the value already
  // stored under the name stays.
  if (m_pConference->currentIndex() >= 0) {
    const uint32_t conference = ChosenId(*m_pConference);
    settings.PoSetSelConf(&conference, name);
  }
  if (m_pSeason->currentIndex() >= 0) settings.PoSetSelSeason(m_pSeason->currentText().toStdString(), name);
  if (m_pTeam->currentIndex() >= 0) {
    const uint32_t team = ChosenId(*m_pTeam);
    settings.PoSetSelTeam(&team, name);
  }
  // A rule not set yet, -1, is stored as 0.
  const uint32_t rule = m_nRule < 0 ? 0 : static_cast<uint32_t>(m_nRule);
  settings.PoSetSelCompType(&rule, name);
  // A named collection with a rule picks up the season's new games whenever it is shown.
  if (rule == UTavrixPOGameRules::kOther || name.empty()) {
    CVxRegistry::IdArray games;
    for (int row = 0; row < m_pGames->count(); ++row)
      if (m_pGames->item(row)->isSelected()) games.push_back(m_pGames->item(row)->data(Qt::UserRole).toUInt());
    settings.PoSetSelCompIdArray(games, name);
  }
}

void CTavrixDlgPOSelect::ShowCollection(const std::string& name) {
  CVxRegistry settings;
  if (name.empty()) {
    m_pSeason->setCurrentIndex(-1);
    // With m_strSeason empty, the early return in OnSeasonChange cannot skip the reload, even if
    // the first season is the open one.
    m_strSeason.clear();
    if (m_pSeason->count() > 0) {
      m_pSeason->setCurrentIndex(0);
      OnSeasonChange();
    }
    ChooseById(*m_pTeam, 0);
    m_nTeam = m_pTeam->currentIndex() >= 0 ? ChosenId(*m_pTeam) : 0;
    RefillGames();
    m_nRule = UTavrixPOGameRules::kAll;
    ApplyRule();
    return;
  }
  uint32_t group = 1;
  settings.PoGetSelReportGroup(&group, name);
  // Any stored value but 2 means team reports, as does the default of 1.
  SetGroup(group == 2 ? 1 : 0);
  std::string season;
  settings.PoGetSelSeason(season, name);
  for (int i = 0; i < m_pSeason->count(); ++i) {
    // Takes the first entry that starts with the stored text, ignoring case. With no match the
    // open season stays.
    if (platform::StartsWithNoCase(m_pSeason->itemText(i).toStdString(), season)) {
      m_pSeason->setCurrentIndex(i);
      OnSeasonChange();
      break;
    }
  }
  uint32_t team = 0, conference = 0, rule = 0;
  settings.PoGetSelTeam(&team, name);
  // Team and conference come after the season, because a season change refills both lists and
  // clears both choices.
  ChooseById(*m_pTeam, team);
  OnTeamChange();
  settings.PoGetSelConf(&conference, name);
  ChooseById(*m_pConference, conference);
  OnConferenceChange();
  settings.PoGetSelCompType(&rule, name);
  m_nRule = static_cast<int>(rule);
  ApplyRule();
  // Only Other restores stored games; for the other rules ApplyRule has just made the selection.
  // Stored ids that are no longer listed are passed over.
  if (rule > UTavrixPOGameRules::kNonConference) {
    CVxRegistry::IdArray games;
    settings.PoGetSelCompIdArray(games, name);
    for (int row = 0; row < m_pGames->count(); ++row) {
      const uint32_t id = m_pGames->item(row)->data(Qt::UserRole).toUInt();
      m_pGames->item(row)->setSelected(std::find(games.begin(), games.end(), id) != games.end());
    }
  }
}
