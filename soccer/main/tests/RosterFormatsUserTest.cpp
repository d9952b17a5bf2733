// The roster formats as a user meets them: a definition file in the program
// folder is offered in Configure Teams, a team exported in its layout and a
// roster file of it imported, and with three formats the format is asked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/formats/testing/RosterDefinitions.h"
#include "engine/interchange/formats/testing/ScriptedFormatChooser.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using soc_dialog_testing::Choose;
using soc_dialog_testing::ChooseCommand;
using soc_dialog_testing::Click;
using soc_dialog_testing::Find;
using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

constexpr char kSeason[] = "Fall 2026";
constexpr uint32_t kConfigureTeams = 32772;

// Destruction order matters here. The destructor body runs while the members still exist, so the
// working directory leaves m_folder before that folder is destroyed.
class RosterFormatsUserTest : public ::testing::Test {
 protected:
  RosterFormatsUserTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
    LayDownDefaultRulesFile();  // as main() does
    // The stream is a temporary that closes at the end of this statement, so the definition is
    // complete on disk before a test starts the program in this folder.
    std::ofstream(m_folder.Path() / "separated.ffr", std::ios::binary) << roster_definitions::kSeparatedDefinition;
    m_previousDialog = platform::InstallFileDialog([this](const platform::SFileDialog& request) {
      m_asked.push_back(request);
      return m_answer;
    });
  }
  ~RosterFormatsUserTest() override {
    // The installed runner captured this object, so the earlier runner has to be put back before
    // m_asked and m_answer are destroyed.
    platform::InstallFileDialog(m_previousDialog);
    GTavrixSeasonDBClient::CloseSeason();
    fs::current_path(m_previous);
  }

  // The season with the Hawks and one player, the last season opened.
  void MakeSeason() {
    // The season's folder is created first, then the database in it, and only then is the season
    // opened, because the records below are added to the open season.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(kSeason));
    GTavrixSeasonDBClient::OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    CTavrixDBTeamRec team;
    team.m_sLocation = "Hawks";
    team.m_sAbbrev = "HWK";
    ASSERT_EQ(team.AddRecord(), 1);
    // The id is taken after AddRecord has succeeded. The player below refers to the team by it,
    // and the import test later answers with it.
    m_hawks = team.m_ulTmID;
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(team.m_ulTmID);
    player.m_sNumber = "12";
    player.m_sFirstName = "Ann";
    player.m_sLastName = "Smith";
    player.m_sPosition = "F";
    ASSERT_EQ(player.AddRecord(), 1);
    CVxRegistry().SetLastOpenSeason(kSeason);
  }
  // Runs the work on Configure Teams' dialog, which it closes.
  void OnTeamEditor(CMainFrame& frame, const std::function<void(QWidget*)>& work) {
    bool done = false;
    // The handler is registered before the command is chosen, because a modal dialog runs its own
    // event loop while it is open. A failed ASSERT inside work leaves only work, so Close is still
    // clicked and the dialog does not stay open.
    OnNextModal([&](QWidget* teams) {
      work(teams);
      Click(teams, 6028);  // Close
      done = true;
    });
    ChooseCommand(frame, "&Configure", kConfigureTeams);
    ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));
  }
  static std::vector<QString> Formats(QWidget* teams) {
    std::vector<QString> names;
    auto* box = Find<QComboBox>(teams, 6258);
    // Names are collected in row order, so comparing the result checks the order of the formats as
    // well as their presence.
    for (int row = 0; row < box->count(); ++row) names.push_back(box->itemText(row));
    return names;
  }
  static void SelectTeam(QWidget* teams, const QString& location) {
    auto* list = Find<QListWidget>(teams, 6033);
    const QList<QListWidgetItem*> items = list->findItems(location, Qt::MatchExactly);
    // Exactly one match is required before items.front() is used; an empty list has no front item.
    ASSERT_EQ(items.size(), 1);
    // visualItemRect gives viewport coordinates, so the click goes to the list's viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;  // attended: dialogs are shown
  platform::ScopedMessageFolder m_messages;
  fs::path m_previous;
  platform::FileDialogRunner m_previousDialog;
  std::vector<platform::SFileDialog> m_asked;
  std::optional<std::string> m_answer;
  uint32_t m_hawks = 0;
};

TEST_F(RosterFormatsUserTest, ADefinitionInTheProgramFolderExportsAndImportsRosters) {
  CVXSocApp app;
  ConnectSoccerApp(app);
  ASSERT_EQ(app.InitInstance(), 1);
  auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
  ASSERT_NE(frame, nullptr);
  MakeSeason();

  const std::string exported = (m_root.Path() / "hawks.csv").string();
  OnTeamEditor(*frame, [&](QWidget* teams) {
    EXPECT_EQ(Formats(teams), (std::vector<QString>{"Tavrix", "Separated"}));
    SelectTeam(teams, "Hawks");
    Choose(teams, 6258, "Separated");
    // The answer is set before Export is clicked, since the runner reads it while the click is
    // being handled.
    m_answer = exported;
    Click(teams, 6062);  // Export...
    testing_support::SaveScreenshot(*teams, "RosterFormatsUserTest.ExportThroughADefinition");
  });
  ASSERT_EQ(m_asked.size(), 1u);
  EXPECT_EQ(m_asked[0].m_sDefaultExt, "csv");
  // Binary mode keeps the carriage returns, which the expected text below includes.
  std::ifstream in(exported, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The position stored as "F" comes out as "Forward", and first and last name are joined into
  // "Ann Smith". The player's two unset columns are written as one space each, while the totals
  // row leaves its position column empty.
  EXPECT_EQ(text.str(), "TM|Team Totals|| | |\r\n12|Ann Smith|Forward| | |\r\n");
  EXPECT_TRUE(m_prompt->Texts().empty());

  // The scripted chooser answers the import's questions in order: first the existing Hawks are
  // selected for the file, then the unknown player is added as new.
  CTavrixScriptedImportChooser resolve;
  resolve.Answer(eResolveImportSelect, m_hawks);
  resolve.Answer(eResolveImportAddNew);
  m_answer = (m_root.Path() / "more.csv").string();
  // The file must exist before Import is clicked, and its name has just become the dialog's
  // answer, so the import opens this one-player roster.
  std::ofstream(*m_answer, std::ios::binary) << "7|Bea Birch|Keeper|SO|Huron|\r\n";
  OnTeamEditor(*frame, [&](QWidget* teams) {
    Click(teams, 6063);  // Import...
    testing_support::SaveScreenshot(*teams, "RosterFormatsUserTest.ImportThroughADefinition");
  });
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Successfully Imported!"});
  ASSERT_EQ(resolve.m_calls.size(), 2u) << "the team, then the new player";
  // The first question's item has three lines: here the file name twice, then the name without its
  // extension.
  EXPECT_EQ(resolve.m_calls[0].m_sItem, "more.csv\nmore.csv\nmore");

  // This definition is added while the program is running. The next visit to the dialog must offer
  // it, ahead of "Separated", although it was written later.
  std::ofstream(m_folder.Path() / "fixed.ffr", std::ios::binary) << roster_definitions::kFixedDefinition;
  CTavrixScriptedFormatChooser formats;
  formats.Answer(ITavrixFormatChooser::kCancelled);
  // The success message of the earlier import is dropped, so the final check for no prompts
  // concerns the cancelled import alone.
  m_prompt->Clear();
  OnTeamEditor(*frame, [&](QWidget* teams) {
    EXPECT_EQ(Formats(teams), (std::vector<QString>{"Tavrix", "Fixed", "Separated"}));
    Click(teams, 6063);  // Import...
  });
  ASSERT_EQ(formats.m_aOffered.size(), 1u) << "three formats bring the format question";
  EXPECT_EQ(formats.m_aOffered[0].m_nPreselected, 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
  app.ExitInstance();
}

}  // namespace
