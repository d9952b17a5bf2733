/*
 * Drives the soccer play entry window by simulated keys and mouse clicks, so that a scripted step
 * takes the same path as a scorer's input. The fixture's constructor hands the window's panes to
 * the inherited mediator, and the destructor puts the base fixture's panes back.
 * EnterStepThroughWindow sends each step to the mediator, to the line-up dialog or to the entry
 * bar. It answers 1 or 0 for a bar entry by whether the document gained plays. The remaining
 * helpers read the panes back as trimmed text for comparison.
 */
#include "tests/scenarios/LiveWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "engine/database/query/SQLAggregate.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/ui/dialogs/testing/SubstitutionDialogDriver.h"

namespace scenario_testing {

using namespace soc_dialogs_testing;

// Any team other than the active home team is answered from the visitor strip. The result is the
// size of the whole vector after the call.
int CWindowPbpView::GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) {
  (team == GActiveTeam::GetHomeTMID() ? m_home : m_visitor).GetPlayersInGame(players);
  return static_cast<int>(players.size());
}

// Runs as the first member of the fixture to be built, because Qt needs its application object
// before a QWidget is constructed.
LiveWindowTest::CApplication::CApplication() { testing_support::TestApplication(); }

LiveWindowTest::LiveWindowTest() {
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  m_socRules.LoadRules(kSeason);
  GTavrixRulesClient::SetRules(&m_socRules);
  // Each name is passed twice, so StatCell can look a column up by the field's own name. The
  // columns must be there before the statistics lists receive the array below.
  for (const char* field : {"G", "A", "SOG", "SNOG", "CK", "F", "YC"})
    m_columns.AddColumn(field, field, CTavrixColumnArray::kStatColumn | CTavrixColumnArray::kRightJustify, {},
                        SQL_SUM, 40);

  auto* layout = new QHBoxLayout(&m_window);
  m_tree.setFixedWidth(300);
  layout->addWidget(&m_tree);
  auto* panes = new QVBoxLayout;
  for (QWidget* pane : std::initializer_list<QWidget*>{&m_gip, &m_score, &m_visitorField, &m_homeField,
                                                       &m_visitorList, &m_homeList})
    panes->addWidget(pane);
  layout->addLayout(panes, 1);
  m_homeField.InitializeList(TTmID(m_home));
  m_visitorField.InitializeList(TTmID(m_visitor));
  m_homeList.InitializeList(TTmID(m_home), &m_columns);
  m_visitorList.InitializeList(TTmID(m_visitor), &m_columns);
  m_score.InitializeList(0);
  // From here the inherited mediator points at widgets of this class, which are destroyed before
  // it. The destructor has to undo these four settings.
  m_mediator.SetLists(&m_homeField, &m_visitorField, &m_homeList, &m_visitorList);
  m_mediator.SetGIPBar(&m_gip);
  m_mediator.SetGameScore(&m_score);
  m_mediator.SetLineupDialogs(&m_lineupDialogs);
  m_windowViewInstalled = CVXSocPlaybyPlayMediator::InstallSocView(&m_windowView);

  // The bar is created without a parent, and the layout puts it under m_window. The unique_ptr
  // still deletes it first, which also takes it out of the window's children.
  m_pBar = std::make_unique<CVXSocDlgBarPlayEntry>();
  m_pBar->setFixedSize(560, 280);
  auto* bar = new QVBoxLayout;
  bar->addWidget(m_pBar.get());
  bar->addStretch();
  layout->addLayout(bar);
  m_pBar->Initialize();
  m_pBar->ArrangeControls(0);
  m_mediator.Initialize();
  m_window.resize(1400, 820);
  m_window.show();
  m_window.activateWindow();
  // Key relies on QApplication::focusWidget, which is null while no window of the application is
  // active.
  EXPECT_TRUE(testing_support::AwaitActive(&m_window));
}

// Members of this class die before those of the base. The mediator, the rules client and the
// profile must therefore let go of the panes, m_socRules and the ini path here, while both sets of
// objects still exist.
LiveWindowTest::~LiveWindowTest() {
  m_pBar.reset();
  m_mediator.SetLists(&m_homeInGame, &m_visitorInGame, &m_homeStats, &m_visitorStats);
  m_mediator.SetGIPBar(&m_gipBar);
  m_mediator.SetGameScore(&m_lineScore);
  m_mediator.SetLineupDialogs(&m_dialogs);
  GTavrixRulesClient::SetRules(&m_rules);
  platform::AppProfile::SetIniPath({});
}

// A failed assertion leaves only this function; the caller goes on with its next key.
void LiveWindowTest::Key(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key);
}

// The control is found by its Qt object name. Text goes in key by key, so the edit handles it as
// typing rather than as a value set from code.
void LiveWindowTest::Type(const char* control, const std::string& text) {
  auto* edit = m_pBar->findChild<QLineEdit*>(control);
  ASSERT_NE(edit, nullptr) << control;
  edit->setFocus();
  edit->clear();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

// A clock that counts up shows the stored seconds as they are. Otherwise they are first converted
// for the given period, so the same seconds can read differently in another period.
std::string LiveWindowTest::ShownClock(int32_t seconds, int period) {
  TTime time(seconds);
  if (!UVXSocClock::CountsUp()) UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, period);
  return time.GetFormattedTime(':');
}

std::string LiveWindowTest::Jersey(uint32_t player) const {
  return platform::Trim(ITavrixPbpGameData::Get().GetJerseyNumber(TPlrID(player)));
}

int LiveWindowTest::EnterLineupsThroughTheDialog(int period) {
  bool entered = false;
  // The handler is set before the click below, since a modal dialog holds that click until it
  // closes. An assertion failing inside leaves the handler early, with entered still false.
  testing_support::OnNextModal([&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Starters") << "period " << period;
    // The visitors are typed first, so the starters may enter the document in another order than
    // the script's.
    for (uint32_t team : {m_visitor, m_home}) {
      CVXSocLcSubs* grid = team == m_home ? HomeGrid(dialog) : VisitorGrid(dialog);
      ASSERT_NE(grid, nullptr);
      const std::vector<uint32_t> players = Lineup(team);
      for (int row = 0; row < static_cast<int>(players.size()); ++row) {
        // Row 0 keeps the position the dialog gives it; the other rows get theirs before the
        // jersey is typed.
        if (row > 0) Choose(grid, row, CVXSocLcSubs::kPositionColumn, PositionOf(players[row]));
        TypeJersey(grid, row, Jersey(players[row]));
      }
    }
    testing_support::SaveScreenshot(*dialog, platform::Format("LiveWindowTest.Starters%d", period));
    ClickOK(dialog);
    // The line-ups count as taken only if OK closed the dialog.
    entered = !dialog->isVisible();
  });
  QTest::mouseClick(m_pBar->GetButton(1545), Qt::LeftButton);
  return entered;
}

int LiveWindowTest::SubstituteThroughTheDialog(const SGameStep& step) {
  // The substitution takes the game clock.
  m_pBar->SetGIPTime(ShownClock(step.m_seconds, m_mediator.GetCurrentPeriod()->GetPeriodNum()));
  const uint32_t in = step.m_players.at(0);
  const uint32_t out = step.m_players.at(1);
  bool entered = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Substitutions");
    // The incoming player's team decides the grid, in which the outgoing player is then looked
    // for.
    CVXSocLcSubs* grid = ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(in)) == TTmID(m_home) ? HomeGrid(dialog)
                                                                                                : VisitorGrid(dialog);
    ASSERT_NE(grid, nullptr);
    // The search ends at rowCount when no row holds the outgoing player, and the assertion then
    // stops the entry.
    int row = 0;
    while (row < grid->rowCount() && grid->GetItemData(row) != out) ++row;
    ASSERT_LT(row, grid->rowCount());
    TypeJersey(grid, row, Jersey(in));
    ClickOK(dialog);
    entered = !dialog->isVisible();
  });
  // The same button opens the line-up dialog and this one; the title check above tells which
  // appeared.
  QTest::mouseClick(m_pBar->GetButton(1545), Qt::LeftButton);
  return entered;
}

int LiveWindowTest::EnterStepThroughWindow(const SGameStep& step) {
  switch (step.m_kind) {
    case SGameStep::kNextPeriod:
      return m_mediator.AddPeriod(new CVXSocPeriod(0));
    case SGameStep::kPreviousStarters:
      return EnterLineupsThroughTheDialog(2);
    case SGameStep::kPlay:
      break;
  }
  if (step.m_playType == SOC_PLAY_STARTER) return EnterLineupsThroughTheDialog(1);
  if (step.m_playType == SOC_PLAY_SUBSTITUTION) return SubstituteThroughTheDialog(step);
  const int period = m_mediator.GetCurrentPeriod()->GetPeriodNum();
  // Success is judged by the document: the count of plays before the entry is compared with the
  // count after it.
  const int before = static_cast<int>(PlaysOf(m_document).size());
  // Handled before the players are read, because at(0) throws on a step that names none.
  if (step.m_playType == SOC_PLAY_END_OF_COMPETITION) {
    m_pBar->SwitchState(SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE);
    Type("1028", ShownClock(step.m_seconds, period));
    m_pBar->OnEnter();
    return static_cast<int>(PlaysOf(m_document).size()) > before;
  }

  // The play's team has the ball: X gives it to the other team.
  const uint32_t player = step.m_players.at(0);
  Activate(&m_window);
  m_pBar->findChild<QWidget*>("1002")->setFocus();
  // The letter goes to the control focused just above. X is pressed only when the player's team is
  // not the active one, as it would otherwise turn the ball over wrongly.
  if (ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(player)) != GActiveTeam::GetActiveTMID()) Key(Qt::Key_X);
  switch (step.m_playType) {
    case SOC_PLAY_SHOT:
      Key(Qt::Key_M);
      // A save needs E after M; a shot of another sub-type, such as a wide one, is entered with M
      // alone.
      if (step.m_subPlayType == SOC_SUB_SAVED_BY_GOALKEEPER) Key(Qt::Key_E);
      break;
    case SOC_PLAY_GOAL:
      Key(Qt::Key_G);
      break;
    case SOC_PLAY_CARD:
      Key(Qt::Key_D);
      break;
    case SOC_PLAY_FOUL:
      Key(Qt::Key_F);
      break;
    case SOC_PLAY_CORNER_KICK:
      Key(Qt::Key_C);
      break;
    default:
      ADD_FAILURE() << "no keys for play " << step.m_playType;
      return 0;
  }
  Type("1002", Jersey(player));
  // The third player is optional: a shorter list or a zero id leaves the second jersey field
  // alone. For a goal this is the assisting player.
  if (step.m_players.size() > 2 && step.m_players[2]) Type("1003", Jersey(step.m_players[2]));
  // Coordinates 0, 0 stand for no location, so a point is set when at least one of them is not
  // zero.
  if (step.m_x || step.m_y) m_pBar->SetFieldPoint(CVXSocDlgBarPlayEntry::kRegionShot, step.m_x, step.m_y);
  Type("1028", ShownClock(step.m_seconds, period));
  // Return is sent to the jersey field directly, although typing the clock has moved the focus
  // away.
  QTest::keyClick(m_pBar->findChild<QWidget*>("1002"), Qt::Key_Return);
  return static_cast<int>(PlaysOf(m_document).size()) > before;
}

std::vector<std::string> LiveWindowTest::Strip(const CVXSocInGameListCtrl& strip) {
  std::vector<std::string> jerseys;
  for (int position = 0; position < strip.GetRowCount(); ++position)
    jerseys.push_back(platform::Trim(strip.GetCellText(position, 0)));
  return jerseys;
}

std::string LiveWindowTest::LineScoreRow(int row) const {
  std::string text;
  // The separator is left out before column 0, so the text has no leading space.
  for (int column = 0; column < m_score.GetColumnCount(); ++column)
    text += (column ? " " : "") + platform::Trim(m_score.GetCellText(row, column));
  return text;
}

std::string LiveWindowTest::GIPText(const char* control) const {
  const auto* label = m_gip.findChild<QLabel*>(control);
  return label ? label->text().toStdString() : "<none>";
}

std::string LiveWindowTest::StatCell(const CVXSocPbpStatListCtrl& list, uint32_t player,
                                     const std::string& heading) const {
  const int row = list.FindPlayer(TPlrID(player));
  for (int column = 0; row >= 0 && column < list.GetColumnCount(); ++column)
    if (platform::Trim(list.GetColumnHeading(column)) == heading) return platform::Trim(list.GetCellText(row, column));
  return "<none>";
}

}  // namespace scenario_testing
