// The soccer program, started in this process with the webcast component
// installed beside it: the Webcast menu stands before Help, Configure shows
// the component's pages in "Tavrix Webcast", what is typed there is kept
// (the password sealed), and Start publishes the open game's page, which
// Final Upload writes again with the plays entered since.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "engine/reports/names/RecordNames.h"
#include "engine/shell/frame/core/FrameWebCast.h"
#include "platform/com/ComCreate.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;
using Web = CTavrixFrameWebCast;

class WebCastProgramTest : public program_testing::StartedProgramTest {
 protected:
  WebCastProgramTest() { RegisterInstalledComponents(); }
  ~WebCastProgramTest() override {
    if (m_app) m_app->ExitInstance();
    m_app.reset();
    platform::CoSetRegistrationFile({});
  }

  static std::vector<std::string> MenuTitles(CMainFrame& frame) {
    std::vector<std::string> titles;
    for (QAction* action : frame.menuBar()->actions()) titles.push_back(action->text().toStdString());
    return titles;
  }
  static void Type(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
  }
  std::filesystem::path Page() const { return m_upload.Path() / (m_sPageName + ".html"); }

  testing_support::TempFolder m_upload;
  std::string m_sPageName;
};

TEST_F(WebCastProgramTest, ConfigureStartAndFinalUploadPublishTheGame) {
  CMainFrame* frame = StartProgram(1000, 700);
  ASSERT_NE(frame, nullptr);
  const std::vector<std::string> titles = MenuTitles(*frame);
  const auto webcast = std::find(titles.begin(), titles.end(), "&Webcast");
  ASSERT_NE(webcast, titles.end()) << "the component is installed";
  EXPECT_EQ(*(webcast + 1), "&Help");
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "&Webcast Pda"), 0) << "no PDA server here";

  // Configure: the four pages, a refresh time, the upload folder and a password typed, OK.
  std::vector<std::string> pages;
  std::string caption;
  OnNextModal([&](QWidget* dialog) {
    caption = dialog->windowTitle().toStdString();
    auto* tabs = dialog->findChild<QTabWidget*>("PropertyPages");
    ASSERT_NE(tabs, nullptr);
    dialog->resize(520, 300);
    for (int index = 0; index < tabs->count(); ++index) {
      tabs->setCurrentIndex(index);
      pages.push_back(tabs->tabText(index).toStdString());
      QApplication::processEvents();
      testing_support::SaveScreenshot(*dialog, "WebCastProgramTest.Configure." + pages.back());
    }
    tabs->setCurrentIndex(0);
    Type(dialog->findChild<QLineEdit*>("UploadURL"), QString::fromStdString(m_upload.Path().string()));
    Type(dialog->findChild<QLineEdit*>("Password"), "pw-secret-1");
    tabs->setCurrentIndex(1);
    Type(dialog->findChild<QSpinBox*>("RefreshTime"), "15");
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  frame->FindCommand(Web::kConfigure)->trigger();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !caption.empty(); }));
  EXPECT_EQ(caption, "Tavrix Webcast");
  EXPECT_EQ(pages, (std::vector<std::string>{"Upload", "Publishing", "Outputs", "Log"}));

  // A new component reads back what was typed; the file holds no clear password.
  {
    CTavrixWebCast reader;
    ASSERT_EQ(reader.IsInstalled(), 1);
    ASSERT_EQ(reader.Load({}), 1);
    EXPECT_EQ(reader.GetRefreshTime(), 15000);
    EXPECT_EQ(reader.GetUploadURL(), m_upload.Path().string());
    EXPECT_EQ(reader.GetPassword(), "pw-secret-1");
  }
  const std::string stored =
      testing_support::ReadFile(GTavrixNameGenerator::GetCommonTavrixAppPath() / "Webcast.stg");
  EXPECT_EQ(stored.find("pw-secret-1"), std::string::npos);

  // Start with a game open publishes its page under the game's automatic name.
  const uint32_t compId = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, compId, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  m_sPageName = record_names::OpenGameAutoGenFileName();
  ASSERT_FALSE(m_sPageName.empty());
  frame->FindCommand(Web::kStart)->trigger();
  CTavrixWebCast* client = GTavrixWebCast::GetWebCast();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(ProcessEventsUntil([&] { return client->IsRunning() != 0; }));
  ASSERT_TRUE(ProcessEventsUntil([&] { return std::filesystem::exists(Page()); }));

  // A goal as the play-by-play tree announces it, then Final Upload.
  ITavrixWebCastPbpClient* pbp = GTavrixWebCast::GetPbpClient();
  ASSERT_NE(pbp, nullptr);
  pbp->PbpAdd(ITavrixWebCastPbpClient::kRootParent, ITavrixWebCastPbpClient::kAppended, 900, 0,
              "GOAL by Smith <header>", "");
  std::string dirty;
  client->GetOption("Dirty", dirty);
  EXPECT_EQ(dirty, "TRUE");
  frame->FindCommand(Web::kFinalUpload)->trigger();
  EXPECT_TRUE(ProcessEventsUntil([&] {
    return testing_support::ReadFile(Page()).find("GOAL by Smith &lt;header&gt;") != std::string::npos;
  }));
  client->GetOption("Dirty", dirty);
  EXPECT_EQ(dirty, "FALSE");
  client->Stop();
}

}  // namespace
