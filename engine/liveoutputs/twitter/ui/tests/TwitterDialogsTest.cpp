/*
 * Drives the Twitter configuration dialog, and the authorization dialog it opens, with simulated
 * clicks and keystrokes against a local server that plays back queued replies. Each test shows the
 * dialog through Open and reaches its controls by numeric id through In. The results are then read
 * from the controls, the recorded prompts, the Twitter object and the season's ini file. Clicks
 * that open a menu or a modal window do not return until it closes, so the code that works the
 * inner window has to be scheduled before the click, as do the server replies and prompt answers.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/twitter/ui/DlgConfigureTwitter.h"
#include "engine/liveoutputs/twitter/ui/TwitterAuthorize.h"
#include "engine/liveoutputs/twitter/ui/tests/TwitterUiFixture.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/AddressOpener.h"

namespace twitter_ui_testing {
namespace {

using Dlg = CTavrixDlgConfigureTwitter;

// A season open in a game, its Twitter object with two templates, the
// Twitter API on a server of the test's own.
class TwitterDialogsTest : public activecomp_testing::ActiveCompTest {
 protected:
  // The members already exist when this body runs, so m_server has its port and the API settings
  // can point at it before the Twitter object is built.
  TwitterDialogsTest() {
    testing_support::TestApplication();
    CVxRegistry().SetLastOpenSeason(kSeason);
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiScheme, "http");
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiHost, "127.0.0.1:" + std::to_string(m_server.Port()));
    m_pTwitter = std::make_unique<CTavrixTwitter>();
    // Template 4 is added before template 1 on purpose: a list that shows "On Open" first must
    // have been sorted and cannot just follow the order of insertion.
    m_pTwitter->AddTwitterTemplate({4, "On Score", "<<AbbrHome>> scores", "Goal for <<AbbrHome>>", 1, "", 1});
    m_pTwitter->AddTwitterTemplate({1, "On Open", "We start", "Kick-off at <<StartTime>>", 1, "", 1});
    const uint32_t comp = AddGame(CS_INCOMPLETE, EM_FULL_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(comp, 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, comp, 1), 1);
    // Addresses are recorded and reported as opened, so no browser starts. The earlier opener is
    // kept for the destructor to put back.
    m_previousOpener = platform::InstallAddressOpener([this](const std::string& address) {
      m_opened.push_back(address);
      return true;
    });
    InstallTwitterAuthorizeDialog();
  }
  // The installed opener captures this fixture, so it has to be replaced before the members go
  // away. The empty hook likewise takes the place of the one the constructor installed.
  ~TwitterDialogsTest() override {
    platform::InstallAddressOpener(m_previousOpener);
    CTavrixTwitter::InstallAuthorizeHook({});
  }
  // The dialog gets a callback instead of a pointer, and with false that callback returns null. It
  // is shown, not executed, so the test goes on at once. The caller owns the dialog, which as a
  // local of the test dies before the fixture's Twitter object.
  std::unique_ptr<Dlg> Open(bool withTwitter = true) {
    auto dialog = std::make_unique<Dlg>([this, withTwitter] { return withTwitter ? m_pTwitter.get() : nullptr; });
    dialog->show();
    return dialog;
  }
  template <typename Control = QWidget>
  static Control* In(const QWidget& dialog, int id) {
    // Controls carry their id in decimal as object name, so id 12 would be looked up as "12". The
    // temporary strings live until the call has returned.
    return testing_support::FindControl<Control>(dialog, QString::number(id).toStdString().c_str());
  }
  static std::string Stored(const std::string& key) {
    // Reads through a new IniFile on each call, so it does not depend on an earlier read. The
    // default "<absent>" tells a missing key from one stored empty.
    return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).GetString("TWITTER", key, "<absent>");
  }

  twitter_testing::ScopedProfileIni m_profile{std::getenv("CORVALEN_HOME")};
  isapi_testing::CIsapiTestServer m_server;
  // Declared after m_server and so destroyed before it: the Twitter object never outlives the
  // server it talks to.
  std::unique_ptr<CTavrixTwitter> m_pTwitter;
  std::vector<std::string> m_opened;
  platform::AddressOpener m_previousOpener;
};

TEST_F(TwitterDialogsTest, OpensOnTheOpenSeasonWithItsSeasonListDisabled) {
  auto dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), "Configure Twitter");
  auto* seasons = In<QComboBox>(*dialog, Dlg::IDC_COMBO_SEASON);
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
  EXPECT_FALSE(seasons->isEnabled());
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Not Validated");
  EXPECT_FALSE(In(*dialog, Dlg::IDC_EDIT_TEMPLATE_TEXT)->isEnabled()) << "no template chosen";
  // Both templates are listed, and the one added second comes first.
  auto* templates = In<QComboBox>(*dialog, Dlg::IDC_COMBO_TEMPLATES);
  EXPECT_EQ(templates->count(), 2);
  EXPECT_EQ(templates->itemText(0), "On Open") << "sorted";
  testing_support::SaveScreenshot(*dialog, "TwitterDialogsTest.ConfigureTwitter");

  // OK without a chosen template closes without a question.
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// The callback returns null here. The dialog must still open, with its template controls off and
// the account name still editable.
TEST_F(TwitterDialogsTest, WithoutATwitterObjectTemplatesAndMarkupsStayDisabled) {
  auto dialog = Open(false);
  EXPECT_FALSE(In(*dialog, Dlg::IDC_BUTTON_MARKUPS)->isEnabled());
  EXPECT_FALSE(In(*dialog, Dlg::IDC_EDIT_TEMPLATE_TEXT)->isEnabled());
  EXPECT_EQ(In<QComboBox>(*dialog, Dlg::IDC_COMBO_TEMPLATES)->count(), 0);
  // The typed name gives OK something to save. Without a change OK would simply close the dialog,
  // as the test above shows.
  QTest::keyClicks(In(*dialog, Dlg::IDC_EDIT_USERNAME), "someone");
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_TRUE(dialog->isVisible()) << "nothing to save to";
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDCANCEL), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TwitterDialogsTest, MarkupsGoIntoTheTextAndCancelKeepsTheTemplates) {
  auto dialog = Open();
  testing_support::ChooseComboEntry(In<QComboBox>(*dialog, Dlg::IDC_COMBO_TEMPLATES), "On Score");
  auto* text = In<QLineEdit>(*dialog, Dlg::IDC_EDIT_TEMPLATE_TEXT);
  EXPECT_EQ(text->text(), "<<AbbrHome>> scores");
  // "<<AbbrHome>>" takes positions 0 to 11 and the blank position 12, so the word starts at 13 and
  // is 6 characters long.
  text->setSelection(13, 6);  // "scores"
  // The menu's title opens it again; a markup then replaces the selection.
  int menus = 0;
  // The click on the markups button stays inside the menu's own event loop, so the menu has to be
  // worked from a timer. Until a popup is active the function posts itself again every 10 ms. It
  // is captured by reference, which holds because both menus are done before the click returns.
  std::function<void()> pick = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      QTimer::singleShot(10, pick);
      return;
    }
    ++menus;
    if (menus == 1) testing_support::SaveScreenshot(*menu, "TwitterDialogsTest.MarkupMenu");
    const QList<QAction*> actions = menu->actions();
    // The first pass picks entry 0, the title. The second picks entry 8, which is the seventh
    // markup after two leading entries.
    QAction* chosen = menus == 1 ? actions[0] : actions[2 + 6];  // "Markups:", then "Home Score"
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
    // Only the first pass schedules another one, which then meets the menu that the title has
    // opened again.
    if (menus == 1) QTimer::singleShot(10, pick);
  };
  QTimer::singleShot(10, pick);
  QTest::mouseClick(In<QPushButton>(*dialog, Dlg::IDC_BUTTON_MARKUPS), Qt::LeftButton);
  EXPECT_EQ(menus, 2);
  EXPECT_EQ(text->text(), "<<AbbrHome>> <<ScoreHome>>");
  // The cursor ends behind the inserted markup: 12 + 1 + 13 characters, position 26.
  EXPECT_EQ(text->cursorPosition(), text->text().size());

  // The default is the fourth value given to AddTwitterTemplate, and it replaces the whole edited
  // text.
  QTest::mouseClick(In<QPushButton>(*dialog, Dlg::IDC_BUTTON_DEFAULT), Qt::LeftButton);
  EXPECT_EQ(text->text(), "Goal for <<AbbrHome>>");
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDCANCEL), Qt::LeftButton);
  EXPECT_EQ(m_pTwitter->GetTwitterTemplate(4)->m_sText, "<<AbbrHome>> scores");
  // Cancel must also leave no pending text behind, or a later save could pick up the dropped edit.
  EXPECT_EQ(m_pTwitter->GetTwitterTemplate(4)->m_sPendingText, "");
}

TEST_F(TwitterDialogsTest, ValidationAuthorisesWithThePinAndOkSavesAccountAndTemplates) {
  auto dialog = Open();
  // With no name typed the button only asks for one. The request count further down confirms that
  // this click sent nothing.
  QTest::mouseClick(In<QPushButton>(*dialog, Dlg::IDC_BUTTON_VALIDATE), Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please enter in a username."});
  m_prompt->Clear();

  QTest::keyClicks(In(*dialog, Dlg::IDC_EDIT_USERNAME), "coach_amy");
  // Replies are used up in order: the request token, the refusal of the first PIN, the access
  // token for the second PIN, and the connection test. The empty PIN needs no reply because it
  // never reaches the server.
  m_server.AddReply("oauth_token=REQ1&oauth_token_secret=RS1&oauth_callback_confirmed=true");
  m_server.AddReply("Invalid PIN", 401);
  m_server.AddReply("oauth_token=ACC1&oauth_token_secret=AS1&user_id=5&screen_name=coach_amy");
  m_server.AddReply("[]");
  bool keptOpen = false;
  testing_support::OnNextModal([&](QWidget* modal) {
    // A failed ASSERT_EQ leaves only this lambda, not the test around it.
    ASSERT_EQ(modal->windowTitle(), "Authorize Tavrix");
    QTest::mouseClick(In<QPushButton>(*modal, CTavrixTwitterAuthorize::IDC_BUTTON_AUTHORIZE), Qt::LeftButton);
    auto* pin = In<QLineEdit>(*modal, CTavrixTwitterAuthorize::IDC_EDIT_PIN);
    QTest::mouseClick(In<QPushButton>(*modal, platform::IDOK), Qt::LeftButton);  // no PIN typed
    QTest::keyClicks(pin, "1111111");
    QTest::mouseClick(In<QPushButton>(*modal, platform::IDOK), Qt::LeftButton);  // refused
    // The field must be empty after a refusal, since the next keystrokes would otherwise be added
    // to the old PIN.
    keptOpen = modal->isVisible() && pin->text().isEmpty();
    testing_support::SaveScreenshot(*modal, "TwitterDialogsTest.AuthorizeTavrix");
    // The blanks are deliberate: the verifier checked below must arrive without them.
    QTest::keyClicks(pin, " 2222222 ");
    QTest::mouseClick(In<QPushButton>(*modal, platform::IDOK), Qt::LeftButton);
  });
  QTest::mouseClick(In<QPushButton>(*dialog, Dlg::IDC_BUTTON_VALIDATE), Qt::LeftButton);
  EXPECT_TRUE(keptOpen) << "a refused PIN keeps the dialog open";
  EXPECT_EQ(m_opened, std::vector<std::string>{m_server.Address("/oauth/authorize?oauth_token=REQ1")});
  // The first message answers the empty PIN and the second the 401 reply.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{CTavrixTwitterAuthorizeCtrl::kInvalidPin,
                                                         CTavrixTwitterAuthorizeCtrl::kInvalidPin,
                                                         "Test connection was successful."}));
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Validated");
  const auto requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  // Request 0 fetched the request token and request 1 carried the refused PIN, so request 2 is the
  // exchange that succeeded.
  EXPECT_NE(requests[2].Header("authorization").find("oauth_verifier=\"2222222\""), std::string::npos);
  EXPECT_EQ(requests[3].m_path, "/1.1/favorites.json");
  EXPECT_EQ(m_pTwitter->GetOAuthKey(), "") << "nothing is stored before OK";

  testing_support::ChooseComboEntry(In<QComboBox>(*dialog, Dlg::IDC_COMBO_TEMPLATES), "On Open");
  QTest::mouseClick(In<QCheckBox>(*dialog, Dlg::IDC_CHECK_ENABLED), Qt::LeftButton);
  m_prompt->Clear();
  // The answer is set before the click because the question is asked while OK is being handled.
  m_prompt->Answer(platform::IDYES);
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Would you like to save your changes?"});
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(m_pTwitter->GetUsername(), "coach_amy");
  EXPECT_EQ(m_pTwitter->GetOAuthKey(), "ACC1");
  EXPECT_EQ(m_pTwitter->GetTwitterTemplate(1)->m_bEnabled, 0);
  EXPECT_EQ(Stored("Appellation"), "coach_amy");
  // Searching backwards from position 0 can only match at the start, so this checks the prefix and
  // does not fix the rest of the stored value.
  EXPECT_EQ(Stored("OAuthKey").rfind("sealed:", 0), 0u);
}

TEST_F(TwitterDialogsTest, AFailedTestAndAnUnvalidatedNameAreNotSaved) {
  // The account is set before Open, so the dialog starts out as validated.
  m_pTwitter->SetUsername("coach_amy");
  m_pTwitter->SetOAuthKey("old-token");
  m_pTwitter->SetOAuthSecret("old-secret");
  auto dialog = Open();
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Validated");
  // An edit of the name drops the validation, even when the name comes back.
  auto* name = In<QLineEdit>(*dialog, Dlg::IDC_EDIT_USERNAME);
  name->setFocus();
  // Moves the cursor to the end without selecting, so that "x" is appended and Backspace restores
  // exactly "coach_amy".
  name->end(false);
  QTest::keyClicks(name, "x");
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Not Validated");
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Not Validated");
  // Without a token the validation asks for the PIN; Cancel fails it.
  std::string asked;
  testing_support::OnNextModal([&](QWidget* modal) {
    asked = modal->windowTitle().toStdString();
    QTest::mouseClick(In<QPushButton>(*modal, platform::IDCANCEL), Qt::LeftButton);
  });
  QTest::mouseClick(In<QPushButton>(*dialog, Dlg::IDC_BUTTON_VALIDATE), Qt::LeftButton);
  EXPECT_EQ(asked, "Authorize Tavrix");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Test connection failed."});
  EXPECT_EQ(In<QLabel>(*dialog, Dlg::IDC_STATIC_STATUS)->text(), "Not Validated");

  m_prompt->Clear();
  // Yes alone is not enough: the name still needs validation, so a second message follows and the
  // dialog stays open.
  m_prompt->Answer(platform::IDYES);
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Would you like to save your changes?",
                                                         "To proceed, the username 'coach_amy' needs to be validated.\n"
                                                         "Please click the validate connection button."}));
  EXPECT_TRUE(dialog->isVisible());
  m_prompt->Answer(platform::IDNO);
  QTest::mouseClick(In<QPushButton>(*dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible()) << "No closes without saving";
  // The object keeps its old token although the dialog had dropped the validation, and the
  // season's file has no name written to it.
  EXPECT_EQ(m_pTwitter->GetOAuthKey(), "old-token");
  EXPECT_EQ(Stored("Appellation"), "<absent>");
}

}  // namespace
}  // namespace twitter_ui_testing
