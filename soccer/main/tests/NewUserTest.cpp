// The program as a new user meets it: an empty data root, a season, two
// teams with players and a game made in the game dialog, then the game
// opened for entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using soc_dialog_testing::Choose;
using soc_dialog_testing::ChooseCommand;
using soc_dialog_testing::Click;
using soc_dialog_testing::Find;
using soc_dialog_testing::Type;
using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

// Builds a whole season through the dialogs alone and writes no record directly. Dialogs open on
// top of each other, from the game dialog to the season or team editor and on to the roster, so
// each handler queues the next one before the click that opens it. The steps depend on each other:
// the season must exist before the teams, and the teams before the game. At the end the database
// and the main window are checked against what was typed.
constexpr char kSeason[] = "Fall 2026";

// Opens the context menu of the list's row of that text and takes its entry.
void ChooseFromRowMenu(QListWidget* list, const QString& row, const QString& entry) {
  // Armed before the event is sent, because a menu may hold up sendEvent until it closes, and only
  // a timer can then act on it. The entry is captured by value, since the lambda runs later.
  QTimer::singleShot(50, [entry] {
    ProcessEventsUntil([] { return QApplication::activePopupWidget() != nullptr; });
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      // Leaves at once, because the click may already have closed the menu whose actions are being
      // walked.
      return;
    }
    // Without the wanted entry the menu is closed, so it cannot keep the caller waiting. The
    // checks on the team and its players then show the failure.
    menu->close();
  });
  const QList<QListWidgetItem*> items = list->findItems(row, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << row.toStdString();
  const QPoint point = list->visualItemRect(items.front()).center();
  // The event needs the point twice: in viewport coordinates, to find the row, and in screen
  // coordinates, to place the menu.
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
  QApplication::sendEvent(list->viewport(), &event);
}

class NewUserTest : public ::testing::Test {
 protected:
  // The old working folder is remembered first, as the change affects the whole process and is
  // undone in the destructor.
  NewUserTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
    LayDownDefaultRulesFile();  // as main() does
  }
  ~NewUserTest() override {
    GTavrixSeasonDBClient::CloseSeason();
    fs::current_path(m_previous);
  }

  // In the team editor: a new team of that location with two players.
  void AddTeamWithPlayers(QWidget* teams, const QString& location, int firstJersey) {
    // The team is saved before its roster is opened, because the roster is reached through the
    // team's row in the list. With "Central" and 1 this gives the abbreviation CEN and players 1
    // and 2, with "Eastern" and 11 it gives EAS, 11 and 12.
    Click(teams, 6027);  // Add New
    Type(teams, 6021, location);
    Type(teams, 6024, location.left(3).toUpper());  // abbreviation
    Click(teams, 6029);  // Save
    // Queued before the row's menu is used, since the roster dialog opens from there and this
    // handler has to close it again.
    OnNextModal([firstJersey](QWidget* roster) {
      for (int jersey : {firstJersey, firstJersey + 1}) {
        Click(roster, 6037);  // Add New
        Type(roster, 6052, QString::number(jersey));
        Type(roster, 6038, "Pat");
        Type(roster, 6039, QString("Player%1").arg(jersey));
        Click(roster, 6040);  // Save
      }
      testing_support::SaveScreenshot(*roster, "NewUserTest.Roster" + std::to_string(firstJersey));
      Click(roster, 6042);  // Close
    });
    ChooseFromRowMenu(Find<QListWidget>(teams, 6033), location, "Edit Team Roster...");
  }

  // Each team's abbreviation and its players' jerseys, in TMID order.
  static std::string TeamsAndPlayers() {
    std::vector<CTavrixDBTeamRec> teams;
    const platform::StringArray byId{"TMID"}, byJersey{"NUMBER"};
    CTavrixDBTeamRec::GetArray(teams, 1, &byId, -1);
    std::string text;
    for (const CTavrixDBTeamRec& team : teams) {
      // The bar goes before every team but the first, and each jersey follows after a space, as in
      // "CEN 1 2|EAS 11 12".
      text += (text.empty() ? "" : "|") + team.m_sAbbrev;
      std::vector<CTavrixDBPlayerRec> players;
      CTavrixDBPlayerRec::GetArray(players, TTmID(team.m_ulTmID), 1, &byJersey, 0);
      // Trimmed so that blanks stored around a number do not affect the comparison.
      for (const CTavrixDBPlayerRec& player : players) text += " " + platform::Trim(player.m_sNumber);
    }
    return text;
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;  // attended: dialogs are shown
  platform::ScopedMessageFolder m_messages;
  fs::path m_previous;
};

TEST_F(NewUserTest, ASeasonTeamsAndAGameMadeInTheGameDialogOpenForEntry) {
  CVXSocApp app;
  ConnectSoccerApp(app);
  ASSERT_EQ(app.InitInstance(), 1);
  auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
  ASSERT_NE(frame, nullptr);
  frame->resize(1000, 700);
  EXPECT_EQ(frame->FindCommand(CTavrixFrameWebCast::kCstvId), nullptr) << "no webcast component is installed";

  bool done = false;
  OnNextModal([&](QWidget* game) {
    EXPECT_EQ(game->windowTitle(), "Game Information");
    testing_support::SaveScreenshot(*game, "NewUserTest.EmptyGameDialog");
    OnNextModal([this](QWidget* season) {
      Type(season, 6009, kSeason);
      Choose(season, 6106, "SoccerRules.ini");
      Choose(season, 6108, "Male");
      testing_support::SaveScreenshot(*season, "NewUserTest.NewSeason");
      // The answer must be ready before the click on the next line, which brings up the question.
      m_prompt->Answer(platform::IDNO);  // no central-service profile yet
      Click(season, 1);
    });
    Click(game, 6130);  // New Season
    Choose(game, 6004, kSeason);
    for (const auto& [location, jersey] : {std::pair{"Central", 1}, std::pair{"Eastern", 11}}) {
      // Both values are copied under new names, because C++17 does not let a lambda capture
      // structured bindings directly. The QString is also what AddTeamWithPlayers takes.
      OnNextModal([this, location = QString(location), jersey = jersey](QWidget* teams) {
        AddTeamWithPlayers(teams, location, jersey);
        testing_support::SaveScreenshot(*teams, "NewUserTest.Teams" + location.toStdString());
        Click(teams, 6028);  // Close
      });
      Click(game, 6131);  // New Team
    }
    // Possible only now, as both teams were made from this same dialog in the loop above.
    Choose(game, 6125, "Eastern");
    Choose(game, 6126, "Central");
    // Clears the messages from making the season and teams, so only the one from saving remains.
    m_prompt->Clear();
    Click(game, 6133);  // Save Game
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The Game Has Been Saved!"});
    testing_support::SaveScreenshot(*game, "NewUserTest.GameSaved");
    Click(game, 6145);  // Done
    // True only if Done really closed the dialog. Otherwise the wait below runs out and the test
    // stops there.
    done = !game->isVisible();
  });
  ChooseCommand(*frame, "&File", CVXSocApp::ID_FILE_NEW);
  ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));

  OnNextModal([](QWidget* open) {
    Choose(open, 6004, kSeason);
    auto* games = Find<QComboBox>(open, 6002);
    // The one game saved before must be listed, and no other. The Down key below then selects it
    // as a user would from the keyboard.
    ASSERT_EQ(games->count(), 1);
    games->setFocus();
    QTest::keyClick(games, Qt::Key_Down);
    testing_support::SaveScreenshot(*open, "NewUserTest.OpenGame");
    Click(open, 1);
  });
  ChooseCommand(*frame, "&File", CVXSocApp::ID_FILE_OPEN);
  // Waits for the open game itself rather than for a flag in the handler, as the handler ends with
  // the click and says nothing about whether the game was opened.
  ASSERT_TRUE(ProcessEventsUntil([] { return GTavrixActiveCompClient::IsCompOpen() != 0; }));
  EXPECT_EQ(frame->windowTitle(), "Tavrix Soccer - In Progress");
  // The window must show the view that belongs to the game's own entry mode, whatever that mode
  // is.
  EXPECT_EQ(frame->GetViewMode(), GTavrixActiveCompClient::GetActiveComp()->GetEntryMode());
  EXPECT_EQ(TeamsAndPlayers(), "CEN 1 2|EAS 11 12");
  testing_support::SaveScreenshot(*frame, "NewUserTest.ASeasonTeamsAndAGameMadeInTheGameDialogOpenForEntry");
  // The game is closed before the program ends, and the destructor closes the season after that.
  GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  app.ExitInstance();
}

}  // namespace
