/*
 * Drives the Import Competition controller against real files and a season database, with the
 * window replaced by a view in memory. A test opens the controller on a season, issues the
 * commands a user would give, then reads the results from the view, the recorded prompts, the
 * import folder and the database. The view keeps just the latest state it was told to show, so an
 * expectation after a command also shows whether the controller refreshed that part. Season,
 * registry and prompt state is shared by the controllers within a test, so the order of setup and
 * commands matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/competition/ImportCompetition.h"
#include "engine/interchange/competition/ImportSteps.h"
#include "tests/fixtures/importfolder/ImportFolderFixture.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "engine/shell/frame/testing/FrameDoubles.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::kSeason;

// The window as the controller sees it: what it was last told to show.
class CMemoryImportView : public ITavrixImportCompetitionView {
 public:
  void ShowSeasons(const platform::StringArray& seasons, int selected) override {
    m_seasons = seasons;
    m_nSeason = selected;
  }
  void ShowFileTypes(const std::vector<std::pair<std::string, int>>& types, int selected) override {
    // The list is built by appending, so it must be emptied first; otherwise a second call would
    // leave the former entries in front and shift every position TypeEntry returns.
    m_types.clear();
    for (const auto& type : types) m_types.push_back(type.first);
    m_nType = selected;
  }
  void ShowFiles(const platform::StringArray& names) override { m_files = names; }
  void ShowCompetitions(const std::vector<CTavrixDBCompRec>& competitions) override {
    m_nCompetitions = static_cast<int>(competitions.size());
  }
  void ShowButtons(bool importFile, bool urlShown, bool urlEnabled) override {
    m_bImport = importFile;
    m_bUrlShown = urlShown;
    m_bUrlEnabled = urlEnabled;
  }
  // Records the folder the dialog would start in and answers with m_sChosenFolder, which stays
  // empty until a test sets it; that stands for a cancelled dialog.
  std::string ChooseFolder(const std::string& folder) override {
    m_asked.push_back(folder);
    return m_sChosenFolder;
  }
  // The comma expression runs the callback and yields true. With no callback set, the && stops
  // before the call, which would throw std::bad_function_call, and false tells the controller that
  // there is no merge dialog.
  bool RunMerge() override { return m_merge && (m_merge(), true); }

  platform::StringArray m_seasons, m_types, m_files, m_asked;
  // These starting values mean "not told yet". The controller itself reports -1 for no season
  // selected, so -2 remains distinguishable from it, and -1 competitions differs from an empty
  // list, which is shown as 0.
  int m_nSeason = -2, m_nType = -2, m_nCompetitions = -1;
  bool m_bImport = false, m_bUrlShown = false, m_bUrlEnabled = false;
  std::string m_sChosenFolder;
  std::function<void()> m_merge;
};


using import_testing::kOtherSeason;

// Import Competition's controller on the import folder, its window in memory.
class ImportCompetitionTest : public import_testing::ImportFolderTest {
 protected:
  // The controller of a window opened on the season, filled.
  std::unique_ptr<CTavrixImportCompetition> Open(const std::string& season) {
    // The controller reports to the fixture's m_view, so a test that needs a second window must
    // bring its own view, or the two would overwrite each other's state.
    auto controller = std::make_unique<CTavrixImportCompetition>(m_view, season);
    controller->Initialize();
    return controller;
  }
  std::string PathIn(const std::string& name) const { return (m_folder / name).string(); }
  // Gives the position in the list as shown, the number SelectFileType takes, or -1 when the text
  // is missing. With "Tavrix (*.txt)" and "ST CSV (*.csv)" shown, the second text gives 1.
  static int TypeEntry(const CMemoryImportView& view, const std::string& text) {
    const auto at = std::find(view.m_types.begin(), view.m_types.end(), text);
    return at == view.m_types.end() ? -1 : static_cast<int>(at - view.m_types.begin());
  }

  CTavrixScriptedImportChooser m_chooser;  // Import Into answers a new game
  CMemoryImportView m_view;
};

TEST_F(ImportCompetitionTest, OffersTheSeasonsTypesAndFilesAndEnablesImportForAChosenFile) {
  auto import = Open("interchange");
  EXPECT_EQ(m_view.m_seasons, (platform::StringArray{kSeason, kOtherSeason}));
  EXPECT_EQ(m_view.m_nSeason, 0) << "the season is found whatever its case";
  EXPECT_EQ(import->GetSeason(), kSeason);
  EXPECT_EQ(m_view.m_types, platform::StringArray{"Tavrix (*.txt)"});
  EXPECT_EQ(m_view.m_nType, 0);
  EXPECT_EQ(m_view.m_files, (platform::StringArray{"game17.txt", "notes.txt"})) << "files of the type, no folder";
  // The fixture's season starts with two competitions. Later counts build on this: 3 after one
  // imported game, 5 after three added rows, 1 after a deletion.
  EXPECT_EQ(m_view.m_nCompetitions, 2);
  EXPECT_FALSE(m_view.m_bImport) << "no file chosen";
  EXPECT_FALSE(m_view.m_bUrlShown);
  import->SelectFile("notes.txt");
  EXPECT_TRUE(m_view.m_bImport);

  // A separate view keeps the starting values visible: the count still being -1 shows that
  // ShowCompetitions was not called at all, which the already filled m_view could not show.
  CMemoryImportView unchosen;
  CTavrixImportCompetition none(unchosen, "");
  none.Initialize();
  EXPECT_EQ(unchosen.m_nSeason, -1);
  EXPECT_EQ(unchosen.m_nCompetitions, -1) << "no season, no list";
  none.SelectFile("notes.txt");
  EXPECT_FALSE(unchosen.m_bImport);
  // Called although the button is disabled: the controller checks for the season itself and does
  // not rely on the view to block the command.
  none.ImportFile();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"You must select a season to import the file into."});
}

// The season holds the game: the import asks Import Into, and the file is
// kept as ".bak", an older ".bak" going to the trash.
TEST_F(ImportCompetitionTest, ANativeGameIsImportedAndSetAside) {
  // The text differs from that of a game file, so the checks below can tell which of the two files
  // ended up under which name.
  Write("game17.txt.bak", "an earlier import");
  auto import = Open(kSeason);
  import->SelectFile("game17.txt");
  import->ImportFile();
  // A fatal check, because the next line reads the first call and would go past the end of an
  // empty list.
  ASSERT_EQ(m_chooser.m_calls.size(), 1u);
  EXPECT_EQ(m_chooser.m_calls[0].m_eKind, CTavrixScriptedImportChooser::kImportInto);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Successfully Imported File!\n" + PathIn("game17.txt")});
  EXPECT_EQ(m_view.m_files, platform::StringArray{"notes.txt"});
  EXPECT_FALSE(m_view.m_bImport) << "the new list has no file chosen";
  std::ifstream kept(m_folder / "game17.txt.bak");
  // The opening characters of a native game show that the ".bak" is now the imported file and no
  // longer the text written above.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}).substr(0, 6), "<VXSOC");
  std::ifstream trashed(m_root.Path() / "xdg" / "Trash" / "files" / "game17.txt.bak");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trashed), {}), "an earlier import");
  EXPECT_EQ(Column(SeasonDatabase(), "SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"3"});
}

TEST_F(ImportCompetitionTest, AFileOfNoNativeKindFailsAndKeepsItsName) {
  auto import = Open(kSeason);
  import->SelectFile("notes.txt");
  import->ImportFile();
  // Two prompts are expected in this order: first the reason from the format check, then the
  // general failure with the file's path.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Import File FAILED!!!\nUnsupported File Format.",
                                                         "Import File FAILED!!!\n " + PathIn("notes.txt")}));
  EXPECT_TRUE(fs::exists(m_folder / "notes.txt"));
  EXPECT_EQ(m_view.m_files, (platform::StringArray{"game17.txt", "notes.txt"}));
}

// A season-to-date file's result is minus the games it added.
TEST_F(ImportCompetitionTest, ASeasonToDateFileReportsTheGamesAddedAndListsThemAgain) {
  auto import = Open(kSeason);
  // The rows go in after Open has listed two competitions, so the 5 expected at the end can come
  // only from listing again after the import: 2 + 3.
  RunSql(SeasonDatabase(),
         "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE) VALUES (30, 1, 2, '2012-10-01'),"
         " (31, 1, 3, '2012-10-02'), (32, 3, 2, '2012-10-03');");
  // Scripts the result of the import. The minus sign marks a count of added games, so -3 must come
  // out as "3 new game(s)".
  m_app.m_nScripted = -3;
  import->SelectFile("game17.txt");
  import->ImportFile();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Successfully Imported File!\n" + PathIn("game17.txt") +
                                                        "\n\n3 new game(s) have been added to the database."});
  EXPECT_EQ(m_view.m_nCompetitions, 5);
}

TEST_F(ImportCompetitionTest, NativeImportMessages) {
  const std::string note =
      "\n\nYou imported a PBX game file. To complete the import process, please open the game and click "
      "Edit>Rebuild Stats. These stats will not show up in reports until this step is completed.";
  struct SCase {
    int m_nResult;
    eTavrixFileFormat m_eKind;
    std::string m_sMessage;
  };
  // The result's sign picks the message: above zero is success, zero is failure, and below zero is
  // success with the count, so -2 reads "2 new game(s)". The packed kind appends the note in both
  // of its rows, even to the failure.
  const SCase cases[] = {
      {42, kTavrixFileCompetition, "Successfully Imported File!\n/in/a.txt"},
      {1, kTavrixFileTeamSeasonToDate, "Successfully Imported File!\n/in/a.txt"},
      {-2, kTavrixFileConfSeasonToDate,
       "Successfully Imported File!\n/in/a.txt\n\n2 new game(s) have been added to the database."},
      {0, kTavrixFileCompetition, "Import File FAILED!!!\n /in/a.txt"},
      {43, kTavrixFilePacked, "Successfully Imported File!\n/in/a.txt" + note},
      {0, kTavrixFilePacked, "Import File FAILED!!!\n /in/a.txt" + note},
  };
  for (const SCase& c : cases) EXPECT_EQ(NativeImportMessage("/in/a.txt", c.m_nResult, c.m_eKind), c.m_sMessage);
}

TEST_F(ImportCompetitionTest, ChoosingASeasonOpensItAndClosingReopensTheOpenGamesSeason) {
  auto import = Open(kSeason);
  import->SelectSeason(1);
  // Entry 1 of the season list is kOtherSeason, which holds no competitions; the 0 below is
  // therefore a list that was shown empty, not one left unshown.
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kOtherSeason);
  EXPECT_EQ(m_view.m_nCompetitions, 0);
  import->Close();
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

TEST_F(ImportCompetitionTest, ChangeImportDirectoryStoresAndListsTheFolderChosen) {
  const fs::path elsewhere = m_root.Path() / "elsewhere";
  fs::create_directories(elsewhere);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the controller lists the folder.
  std::ofstream(elsewhere / "away.txt") << "x";
  auto import = Open(kSeason);
  import->ChangeFolder();  // cancelled: nothing changes
  EXPECT_EQ(m_view.m_asked, platform::StringArray{m_folder.string() + "/"});
  EXPECT_EQ(m_view.m_files, (platform::StringArray{"game17.txt", "notes.txt"}));
  m_view.m_sChosenFolder = elsewhere.string();
  import->ChangeFolder();
  std::string stored;
  CVxRegistry().GetImportCompFolder(stored);
  // The folder was chosen without a trailing slash and is stored with one, the same form in which
  // the current folder was passed to the dialog above.
  EXPECT_EQ(stored, elsewhere.string() + "/");
  EXPECT_EQ(import->GetImportFolder(), elsewhere.string() + "/");
  EXPECT_EQ(m_view.m_files, platform::StringArray{"away.txt"});
}

// A season statistics format defined in the program folder imports from a
// URL; the engine's format reads nothing, so the import fails.
TEST_F(ImportCompetitionTest, ImportFromUrlFetchesTheSeasonStatisticsPage) {
  // Has to exist before the controllers below are initialized, since they list the types then.
  // sName and sExt together make the entry "ST CSV (*.csv)".
  std::ofstream(fs::current_path() / "stcsv.ffc") << "[ITEM 0000]\nsName=ST CSV\nsExt=csv\n";
  Write("league.csv", "a,b");
  isapi_testing::CIsapiTestServer server;
  server.AddReply("\"Team\"\"Riverton\"");
  // Puts an earlier address in the registry, which the question must offer as its starting text.
  CVxRegistry().SetBAPointStreakUrlSeasonImportCSV("http://example.invalid/old.csv");

  CMemoryImportView unchosen;
  CTavrixImportCompetition none(unchosen, "");
  none.Initialize();
  none.SelectFileType(TypeEntry(unchosen, "ST CSV (*.csv)"));
  // The two flags are independent: the chosen file type makes the URL button appear, while the
  // season decides whether it can be used.
  EXPECT_TRUE(unchosen.m_bUrlShown);
  EXPECT_FALSE(unchosen.m_bUrlEnabled) << "no season";

  auto import = Open(kSeason);
  EXPECT_EQ(m_view.m_types, (platform::StringArray{"Tavrix (*.txt)", "ST CSV (*.csv)"}));
  import->SelectFileType(TypeEntry(m_view, "ST CSV (*.csv)"));
  EXPECT_EQ(m_view.m_files, platform::StringArray{"league.csv"});
  ASSERT_TRUE(m_view.m_bUrlEnabled);
  // The first question is cancelled, which must end the command before a request is sent or a
  // message shown.
  m_prompt->CancelText();
  import->ImportFromUrl();
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(m_prompt->Texts().empty());

  const std::string url = server.Address("/season/stats.csv");
  m_prompt->AnswerText(url);
  import->ImportFromUrl();
  ASSERT_EQ(m_prompt->m_questions.size(), 2u);
  // Two questions were asked by now, and the front one is the cancelled one. It still offers the
  // old address, because the new one is stored only after the second answer.
  const platform::PromptRecorder::Question& asked = m_prompt->m_questions.front();
  EXPECT_EQ(asked.caption, "Import Season Stats From PointStreak. This may take 10-15 seconds.");
  EXPECT_EQ(asked.prompt, "Enter the URL for the season stats provided by PointStreak.");
  EXPECT_EQ(asked.text, "http://example.invalid/old.csv");
  EXPECT_TRUE(asked.cancelAllowed);
  std::string stored;
  CVxRegistry().GetBAPointStreakUrlSeasonImportCSV(stored);
  EXPECT_EQ(stored, url);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests().front().m_method, "GET");
  EXPECT_EQ(server.Requests().front().m_path, "/season/stats.csv");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Import File FAILED!!!"});
  // The reply without line breaks is saved with its doubled quotes split.
  std::ifstream saved(GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_from_stream.txt", std::ios::binary);
  // Read in binary so that the inserted carriage return is compared as written. The reply's two
  // adjacent quotes, as in "Team""Riverton", became a quote, a line break and a quote.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "\"Team\"\r\n\"Riverton\"");
  EXPECT_TRUE(fs::exists(m_folder / "league.csv"));
}

// The merge may open another season: the controller opens its own again and
// lists it; without a merge dialog the stand-in says so.
TEST_F(ImportCompetitionTest, MergeShowsTheSeasonAgainOrSaysItIsNotAvailable) {
  auto import = Open(kSeason);
  std::vector<std::string> merged;
  // Stands for a merge that leaves another season open and removes a game. Afterwards the list
  // must show 1, which requires both reopening the controller's own season and reading it again: 2
  // - 1.
  m_view.m_merge = [&] {
    merged.push_back(GTavrixSeasonDBClient::GetOpenSeasonName());
    OpenSeason(kOtherSeason);
    RunSql(SeasonDatabase(), "DELETE FROM COMPETITIONS WHERE COMPID = 18;");
  };
  import->Merge();
  EXPECT_EQ(merged, std::vector<std::string>{kSeason});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  EXPECT_EQ(m_view.m_nCompetitions, 1);

  // Static so that the lambda below can reach it without a capture. It outlives the test, hence
  // the clear, which keeps a repeated run from seeing the former names.
  static std::vector<std::string> unavailable;
  unavailable.clear();
  const GTavrixNotAvailable::Shower previous = GTavrixNotAvailable::GetShower();
  GTavrixNotAvailable::SetShower([](const std::string& name, platform::IMainWindow*) -> int {
    unavailable.push_back(name);
    return platform::IDCANCEL;
  });
  m_view.m_merge = nullptr;
  import->Merge();
  // The shower is set for the whole program, so the previous one goes back before the last
  // expectation and later tests do not write into this list.
  GTavrixNotAvailable::SetShower(previous);
  EXPECT_EQ(unavailable, std::vector<std::string>{"Merge"});
}

}  // namespace
