// A new user imports another program's soccer game: File > Import Game, the
// file type "SC XML (*.xml)", the file, Import File, and the questions the
// import asks answered in their dialogs; then the welcome page's Import Game
// opens the dialog on the season shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

namespace fs = std::filesystem;
using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

// Imports a game through the dialogs and reads the result back from the season database and the
// import folder. Two helpers drive the windows together: a queued handler works the import dialog,
// while CImportQuestions polls for the questions that open on top of it during the handler's own
// click. The fixture gives each test its own data root and working folder, and MakeSeason needs
// the rules file that the constructor lays down there. The handlers collect lists and flags in
// locals, and most are compared once the dialog is closed.
constexpr char kSeason[] = "Fall 2026";

// A game of two teams the season does not know yet, as another scoring
// program writes it.
constexpr char kSogame[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<sogame source="TAS For Soccer" generated="09/14/2026">
<venue date="09/14/2026" start="7:00 PM" attend="250" location="Town, ST"/>
<team vh="V" id="ARB" name="Arbor" record="3-1">
<linescore line="1,1" score="2"/>
<player uni="7" name="Lee, Ann" pos="F" gp="1" gs="1"><shots g="2" sog="3" sh="5"/></player>
<player uni="1" name="Keeper, Kim" pos="G" gp="1" gs="1"><goalie gp="1" minutes="90" ga="0" saves="4"/></player>
</team>
<team vh="H" id="BCK" name="Beck" record="2-2">
<linescore line="0,0" score="0"/>
<player uni="9" name="Smith, John" pos="F" gp="1" gs="1"><shots sog="1" sh="3"/></player>
</team>
<scores>
<score name="Lee, Ann" vh="V" time="12:30" prd="1"/>
<score name="Lee, Ann" vh="V" time="80:00" prd="2"/>
</scores>
</sogame>
)";

// Answers every Resolve question with Add New and every Import Into question
// with a new game while it lives, keeping a picture of the first of each.
class CImportQuestions {
 public:
  // A question opens while the click on Import File is still being handled, so the test's code
  // cannot answer it in sequence. The timer keeps firing in the question's own event loop and
  // answers it from there. The connection ends with m_timer, a member, so the captured this cannot
  // be used too late.
  CImportQuestions() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
    m_timer.start(10);
  }
  // Repeats are kept, so two questions with the same caption give two entries.
  std::vector<std::string> m_asked;  // each question's caption

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    const QString kind = modal->objectName();
    // Only the two question dialogs are answered here. Other modal windows, such as the import
    // dialog itself, are left to the handler that drives them.
    if (kind != "5034" && kind != "5131") return;
    const std::string caption = modal->windowTitle().toStdString();
    // The picture's number is the count of questions answered so far: the first is Question0, a
    // second with the same caption adds no picture, and a new caption after those two would be
    // Question2.
    if (std::find(m_asked.begin(), m_asked.end(), caption) == m_asked.end())
      testing_support::SaveScreenshot(*modal, "ImportGameTest.Question" + std::to_string(m_asked.size()));
    // Noted before the click, because the click ends this question and may lead straight to the
    // next one.
    m_asked.push_back(caption);
    const char* button = kind == "5034" ? "Add New" : "Import New Competition";
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*modal, button), Qt::LeftButton);
  }
  // Declared after m_asked and so destroyed before it: no tick can reach a list that is already
  // gone.
  QTimer m_timer;
};

class ImportGameTest : public ::testing::Test {
 protected:
  // The working folder belongs to the whole process, so the old one is remembered before it
  // changes and the destructor puts it back.
  ImportGameTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    // Must come before the rules file is laid down, because MakeSeason copies SoccerRules.ini by
    // its relative name from the working folder.
    fs::current_path(m_folder.Path());
    LayDownDefaultRulesFile();  // as main() does
  }
  ~ImportGameTest() override {
    // The destructor's body runs before the members are destroyed, so the season is closed while
    // its data root still exists, and the process has left m_folder before that object goes.
    GTavrixSeasonDBClient::CloseSeason();
    fs::current_path(m_previous);
  }

  // A new season with the default rules.
  static void MakeSeason() {
    // The folder comes first, since the database and the rules file are both written into the
    // season's paths. copy_file fails when its target exists, so this can run only once for a
    // season in one data root.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(kSeason));
    fs::copy_file("SoccerRules.ini", GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason));
  }
  // The season's teams' locations in TMID order.
  static std::vector<std::string> Teams() {
    std::vector<CTavrixDBTeamRec> teams;
    const platform::StringArray byId{"TMID"};
    // Sorting by one field, TMID, fixes the order, so the test can compare the whole list.
    CTavrixDBTeamRec::GetArray(teams, 1, &byId, -1);
    std::vector<std::string> locations;
    for (const CTavrixDBTeamRec& team : teams) locations.push_back(team.m_sLocation);
    return locations;
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  testing_support::TempFolder m_imports;
  platform::ScopedPromptRecorder m_prompt;  // attended: dialogs are shown
  platform::ScopedMessageFolder m_messages;
  fs::path m_previous;
};

TEST_F(ImportGameTest, AnotherProgramsGameIsImportedFromTheFileMenu) {
  CVXSocApp app;
  ConnectSoccerApp(app);
  MakeSeason();
  ASSERT_EQ(app.InitInstance(), 1);
  auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
  ASSERT_NE(frame, nullptr);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // dialog lists the folder.
  std::ofstream(m_imports.Path() / "arbor-beck.xml") << kSogame;
  // Shows that the file type filters the list: this name must not turn up among the XML files.
  std::ofstream(m_imports.Path() / "notes.txt") << "not a game";
  // Ends inside a tag, so it is not well-formed XML and the import has to refuse it.
  std::ofstream(m_imports.Path() / "broken.xml") << "<sogame source=\"TAS For Soccer\"><team";
  std::string folder = m_imports.Path().string() + "/";
  CVxRegistry().SetImportCompFolder(folder);

  std::vector<std::string> types, xmlFiles;
  bool done = false;
  // Must exist before the first import and live on through it, because the handler's click cannot
  // return while a question waits for its answer.
  CImportQuestions questions;
  OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Import Competition");
    auto* typeList = testing_support::FindControl<QComboBox>(*dialog, "ComboImportFtype");
    for (int i = 0; i < typeList->count(); ++i) types.push_back(typeList->itemText(i).toStdString());
    testing_support::ChooseComboEntry(testing_support::FindControl<QComboBox>(*dialog, "ComboImpSeason"), kSeason);
    // The list is read only after this choice, since its content depends on the file type.
    testing_support::ChooseComboEntry(typeList, "SC XML (*.xml)");
    auto* files = testing_support::FindControl<QListWidget>(*dialog, "ListImpFiles");
    for (int i = 0; i < files->count(); ++i) xmlFiles.push_back(files->item(i)->text().toStdString());
    // The row is looked up at the time of the call. An import that succeeds takes its file off the
    // list and shifts the rows below, which is why the failing file in row 1 goes first and row 0
    // stays valid.
    const auto importFile = [&](int row) {
      QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(row)).center());
      QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "Import File"), Qt::LeftButton);
    };
    ASSERT_EQ(files->count(), 2);
    importFile(1);  // broken.xml
    // Two messages, not three: the first two literals join into one text with a line break.
    EXPECT_EQ(m_prompt->Texts(),
              (std::vector<std::string>{"Failed to load the file.  A problem exists with the format of the XML file.\n"
                                        "Try opening with Internet Explorer to get a list of the errors.",
                                        "Import XML File FAILED!!!"}));
    ASSERT_EQ(files->count(), 2) << "a file that failed keeps its name";
    testing_support::SaveScreenshot(*dialog, "ImportGameTest.ImportCompetition");
    // Both team questions come up and are answered within this call.
    importFile(0);  // arbor-beck.xml
    EXPECT_EQ(files->count(), 1) << "the imported file is set aside";
    testing_support::SaveScreenshot(*dialog, "ImportGameTest.Imported");
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "Done"), Qt::LeftButton);
    done = true;
  });
  soc_dialog_testing::ChooseCommand(*frame, "&File", CMainFrame::ID_FILE_IMPORT);
  ASSERT_TRUE(ProcessEventsUntil([&] { return done; }));

  EXPECT_EQ(types, (std::vector<std::string>{"Tavrix (*.txt)", "SC XML (*.xml)", "Tavrix Pbp (*.pbx)"}));
  EXPECT_EQ(xmlFiles, (std::vector<std::string>{"arbor-beck.xml", "broken.xml"}));
  // Neither Arbor nor Beck is in the season yet, so the same question is asked once for each.
  EXPECT_EQ(questions.m_asked,
            (std::vector<std::string>{"Please select the appropriate TEAM", "Please select the appropriate TEAM"}));
  // The added suffix takes the file out of the *.xml list, which is why the count above fell from
  // 2 to 1.
  EXPECT_TRUE(fs::exists(m_imports.Path() / "arbor-beck.xml.bak"));
  EXPECT_EQ(Teams(), (std::vector<std::string>{"Arbor", "Beck"}));
  std::vector<CTavrixDBCompRec> games;
  CTavrixDBCompRec::GetArray(games);
  // One game in all, so the broken file left none behind.
  EXPECT_EQ(games.size(), 1u);

  // The welcome page's Import Game opens the dialog on the season it shows.
  auto* welcome = dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome());
  ASSERT_NE(welcome, nullptr);
  testing_support::ChooseComboEntry(testing_support::FindControl<QComboBox>(*welcome, "6638"), kSeason);
  bool opened = false;
  QString season;
  OnNextModal([&](QWidget* dialog) {
    opened = true;
    // The text is copied out here, because the dialog is closed by the next click and the
    // comparison comes later.
    season = testing_support::FindControl<QComboBox>(*dialog, "ComboImpSeason")->currentText();
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "Done"), Qt::LeftButton);
  });
  QTest::mouseClick(testing_support::FindControl<QPushButton>(*welcome, "6657"), Qt::LeftButton);
  EXPECT_TRUE(ProcessEventsUntil([&] { return opened; }));
  EXPECT_EQ(season, kSeason);
  app.ExitInstance();
}

}  // namespace
