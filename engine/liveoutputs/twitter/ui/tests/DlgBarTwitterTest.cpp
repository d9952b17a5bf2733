/*
 * Drives the tweet bar with mouse clicks and key presses and checks what it shows, which messages
 * come up and what reaches a local test server. The fixture supplies the bar, the Twitter object,
 * the server and the recorded prompts. A typical send sets the text, queues a reply, clicks TWEET
 * and runs the event loop until the controller is no longer sending; only then is the result
 * looked at. The last two tests use a slow server to check timing.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/liveoutputs/twitter/ui/testing/UiStallMeter.h"
#include "engine/liveoutputs/twitter/ui/tests/TwitterUiFixture.h"
#include "engine/ui/dialogs/BorderEditCtrl.h"

namespace twitter_ui_testing {
namespace {

using Bar = CTavrixDlgBarTwitter;

class DlgBarTwitterTest : public TwitterUiTest {
 protected:
  CTavrixBorderEditCtrl* Text() const { return Find<CTavrixBorderEditCtrl>(Bar::IDC_EDIT_TWITTER_TEXT); }
  QPushButton* Tweet() const { return Find<QPushButton>(Bar::IDC_BUTTON_TWEET); }
  QPushButton* SignInButton() const { return Find<QPushButton>(Bar::IDC_BUTTON_SIGN_IN); }
  QString Left() const { return Find<QLabel>(Bar::IDC_STATIC_CHARACTERS_LEFT)->text(); }
  QColor LeftColour() const { return Find<QLabel>(Bar::IDC_STATIC_CHARACTERS_LEFT)->palette().color(QPalette::WindowText); }
  QString User() const { return Find<QLabel>(Bar::IDC_STATIC_USER)->text(); }
  // Clicks TWEET and waits for the sending thread's result.
  void ClickTweet() {
    QTest::mouseClick(Tweet(), Qt::LeftButton);
    // A failed ASSERT_TRUE leaves only this helper: the failure is recorded, but the calling test
    // goes on to its next check. When nothing is sent, as with blank text, the wait ends at once.
    ASSERT_TRUE(testing_support::ProcessEventsUntil([this] { return !m_pBar->Controller().IsSending(); }));
  }
};

TEST_F(DlgBarTwitterTest, SignedOutTheBarOffersSignIn) {
  EXPECT_EQ(m_pBar->objectName(), "5150");
  EXPECT_EQ(m_pBar->windowTitle(), "Twitter");
  EXPECT_EQ(User(), "Not signed in");
  EXPECT_TRUE(SignInButton()->isVisible());
  EXPECT_FALSE(Tweet()->isVisible());
  EXPECT_EQ(SignInButton()->text(), "Sign In");
  EXPECT_EQ(SignInButton()->toolTip(), "Click to configure your Twitter account to work with Tavrix.");
  EXPECT_EQ(Find(Bar::IDC_BUTTON_CONFIGURE)->toolTip(), "Click to configure twitter.");
  EXPECT_EQ(Find(Bar::IDC_BUTTON_EDIT_MODE)->toolTip(), "Click to type in your own custom tweet.");
  EXPECT_EQ(Left(), "140");
  Screenshot("DlgBarTwitterTest.SignedOut");

  // SIGN IN opens the configuration dialog.
  bool opened = false;
  // Has to be set before the click, because the dialog is modal and the click returns only after
  // it has closed.
  testing_support::OnNextModal([&](QWidget* modal) { opened = modal->windowTitle() == "Configure Twitter"; });
  QTest::mouseClick(SignInButton(), Qt::LeftButton);
  EXPECT_TRUE(opened);

  // TWEET while signed out asks to configure first and sends nothing.
  testing_support::OnNextModal([](QWidget*) {});
  // Called on the controller, since the TWEET button is hidden while signed out and cannot be
  // clicked.
  m_pBar->Controller().OnButtonTweet();
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Please configure your Twitter account to work with Tavrix before sending a tweet."});
  EXPECT_TRUE(m_pBar->isEnabled());
  EXPECT_EQ(m_server.RequestCount(), 0u);
}

TEST_F(DlgBarTwitterTest, CharactersLeftCountCharactersAndGoRedBelowZero) {
  SignIn();
  EXPECT_EQ(User(), "coach_amy");
  EXPECT_TRUE(Tweet()->isVisible());
  EXPECT_EQ(Tweet()->toolTip(), "Click to post the current text as a tweet.");
  // 150 characters against a limit of 140 leave 140 - 150 = -10.
  m_pTwitter->SetTwitterText(std::string(150, 'g'));
  EXPECT_EQ(Left(), "-10");
  EXPECT_EQ(LeftColour(), QColor(255, 0, 0));
  EXPECT_FALSE(Tweet()->isEnabled());
  Screenshot("DlgBarTwitterTest.TooLong");
  Text()->setFocus();
  Text()->end(false);
  // Ten characters fewer make exactly 140: nothing is left, yet the tweet may still be sent, so
  // zero counts as within the limit.
  for (int i = 0; i < 10; ++i) QTest::keyClick(Text(), Qt::Key_Backspace);
  EXPECT_EQ(Left(), "0");
  EXPECT_EQ(LeftColour(), QColor(0, 0, 0));
  EXPECT_TRUE(Tweet()->isEnabled());

  m_pTwitter->SetTwitterText("Zürich");
  // Six characters but seven bytes in UTF-8, so a count of bytes would give 133.
  EXPECT_EQ(Left(), "134") << "characters, not bytes";
  QTest::keyClick(Text(), Qt::Key_Return);
  QTest::keyClick(Text(), Qt::Key_Escape);
  EXPECT_TRUE(m_window.isVisible());
  EXPECT_EQ(m_server.RequestCount(), 0u) << "Enter and Escape do nothing";
}

TEST_F(DlgBarTwitterTest, EachResultOfAPostIsShown) {
  SignIn();
  const std::string mail = CTavrixTwitterSettings::kDefaultSupportMail;
  struct SRow {
    const char* name;
    int status;
    const char* body;
    std::vector<std::string> messages;
    QColor border;  // invalid: no border
    const char* textAfter;
  };
  // The failed posts keep the text in the bar and the sent one empties it. The sent row has to
  // stay last, because the check for a pending flash after the loop rests on it.
  const std::vector<SRow> rows = {
      {"duplicate", 403, "{\"errors\":[{\"code\":187,\"message\":\"Status is a duplicate.\"}]}",
       {"Could not send tweet, duplicate tweet detected."}, QColor(), "Goal by 9"},
      {"invalid call", 404, "{\"errors\":[{\"code\":34,\"message\":\"Sorry\"}]}",
       {"Invalid Twitter API call. Contact " + mail + " about this error."}, QColor(), "Goal by 9"},
      {"sent", 200, "{\"id\":1}", {}, QColor(0, 200, 0), ""},
  };
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The prompt gathers its texts, so it is emptied for each row to compare that row's messages
    // alone.
    m_prompt->Clear();
    m_pTwitter->SetTwitterText("Goal by 9");
    m_server.AddReply(row.body, row.status);
    ClickTweet();
    EXPECT_EQ(m_prompt->Texts(), row.messages);
    EXPECT_EQ(Text()->text().toStdString(), row.textAfter);
    EXPECT_EQ(Text()->IsBorderShown() != 0, row.border.isValid());
    if (row.border.isValid()) {
      EXPECT_EQ(Text()->GetPrimaryBorderColor(), row.border);
    }
    EXPECT_TRUE(m_pBar->isEnabled());
  }
  EXPECT_EQ(m_server.Requests().back().Field("status"), "Goal by 9");
  EXPECT_EQ(m_pBar->Controller().IsFlashPending(), 1);
  Screenshot("DlgBarTwitterTest.Sent");

  // A lost connection turns the border red, without a message.
  m_prompt->Clear();
  // Nothing listens on this port, so the connection fails and no status code or reply comes into
  // play.
  m_pTwitter->GetClient().SetHost("127.0.0.1:" + std::to_string(isapi_testing::CIsapiTestServer::UnusedPort()));
  m_pTwitter->SetTwitterText("Half time");
  ClickTweet();
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(Text()->GetPrimaryBorderColor(), QColor(200, 0, 0));
  EXPECT_TRUE(Text()->IsBorderShown());
  EXPECT_EQ(Text()->text(), "Half time");
  Screenshot("DlgBarTwitterTest.NoConnection");

  // A refused post asks for a new sign-in.
  m_pTwitter->GetClient().SetHost("127.0.0.1:" + std::to_string(m_server.Port()));
  m_server.AddReply("{\"errors\":[{\"code\":89,\"message\":\"Invalid or expired token.\"}]}", 401);
  // The text is still "Half time" from the failed send, so it needs no setting before this click.
  ClickTweet();
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Failed to send the tweet. Please reconfigure your Twitter account by clicking the "
                                     "Twitter configure button.\nContact " +
                                     mail + " if this message persists."});
  // The refusal has emptied the stored key, which puts the bar back to its signed-out look.
  EXPECT_EQ(m_pTwitter->GetOAuthKey(), "");
  EXPECT_TRUE(SignInButton()->isVisible());
  EXPECT_EQ(User(), "Not signed in");
  for (const std::string& text : m_prompt->Texts()) {
    EXPECT_EQ(text.find("access-token"), std::string::npos) << "no secret in a message";
    EXPECT_EQ(text.find("access-secret"), std::string::npos);
  }
}

TEST_F(DlgBarTwitterTest, BlanksAreNoTweetAndCustomTextReturnsToAutomaticAfterASend) {
  SignIn();
  m_pTwitter->SetTwitterText("   ");
  ClickTweet();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please type in a message to tweet."});
  EXPECT_EQ(m_server.RequestCount(), 0u);

  QTest::mouseClick(Find<QPushButton>(Bar::IDC_BUTTON_EDIT_MODE), Qt::LeftButton);
  EXPECT_EQ(m_pBar->Controller().InEditMode(), 1);
  EXPECT_EQ(Find(Bar::IDC_BUTTON_EDIT_MODE)->toolTip(), "Click to go back to automation mode.");
  // Custom text shows its border in the secondary colour, while the result of a send uses the
  // primary one, so the border alone tells the two apart.
  EXPECT_TRUE(Text()->IsBorderShown());
  EXPECT_FALSE(Text()->IsPrimaryInUse());
  EXPECT_EQ(Text()->GetSecondaryBorderColor(), QColor(250, 200, 40));
  Text()->clear();
  QTest::keyClicks(Text(), "What a save by the keeper!");
  Screenshot("DlgBarTwitterTest.CustomText");
  m_server.AddReply("{\"id\":2}");
  ClickTweet();
  EXPECT_EQ(m_server.Requests().back().Field("status"), "What a save by the keeper!");
  EXPECT_EQ(Text()->text(), "");
  EXPECT_EQ(m_pBar->Controller().InEditMode(), 0);
  EXPECT_FALSE(Text()->IsBorderShown()) << "the green border goes at once in custom-text mode";
}

// Each row breaks one condition while the others hold, expects both forms of UpdateTweetText to
// refuse, then mends it and expects success again. That last check is also the starting point of
// the next row, so a mend that left something broken shows up in its own row.
TEST_F(DlgBarTwitterTest, AnyConditionOfTheGateFailingAloneKeepsTheTemplatesOut) {
  SignIn();
  struct SRow {
    const char* name;
    std::function<void()> spoil;
    std::function<void()> mend;
  };
  // Declared before rows because the lambdas hold these two by reference and replace or reset them
  // while the loop runs.
  std::unique_ptr<CRecordingEntryBar> entryBar = std::make_unique<CRecordingEntryBar>();
  std::unique_ptr<ITavrixDBBase::CRebuildingScope> rebuilding;
  const std::string probe = m_server.Address("/");
  // An address on a port where nothing listens stands for a computer without internet.
  const std::string deadProbe =
      "http://127.0.0.1:" + std::to_string(isapi_testing::CIsapiTestServer::UnusedPort()) + "/";
  const std::vector<SRow> rows = {
      {"no play entry bar", [&] { entryBar.reset(); }, [&] { entryBar = std::make_unique<CRecordingEntryBar>(); }},
      {"a play being edited", [&] { entryBar->SetEditMode(1, 0); }, [&] { entryBar->SetEditMode(0, 0); }},
      {"a rebuild", [&] { rebuilding = std::make_unique<ITavrixDBBase::CRebuildingScope>(); },
       [&] { rebuilding.reset(); }},
      {"the bar hidden", [&] { m_pBar->hide(); }, [&] { m_pBar->show(); }},
      {"custom text", [&] { m_pBar->Controller().OnBtnTwitterEditMode(); },
       [&] { m_pBar->Controller().OnBtnTwitterEditMode(); }},
      {"no internet", [&] { CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kProbeAddress, deadProbe); },
       [&] { CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kProbeAddress, probe); }},
      {"no access token", [&] { m_pTwitter->SetOAuthSecret(""); }, [&] { m_pTwitter->SetOAuthSecret("access-secret"); }},
  };
  // Shows that the gate is open to begin with; otherwise a refusal below could have some other
  // cause.
  ASSERT_TRUE(m_pTwitter->UpdateTweetText());
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.name);
    row.spoil();
    EXPECT_FALSE(m_pTwitter->UpdateTweetText());
    EXPECT_EQ(m_pTwitter->UpdateTweetText(nullptr, CTavrixTwitter::kOnOpen), 0);
    row.mend();
    EXPECT_TRUE(m_pTwitter->UpdateTweetText());
  }
  EXPECT_EQ(m_server.RequestCount(), 0u) << "the probe only connects";
  m_pTwitter->ResetConnection();
  // Counts connections rather than requests, since the probe only connects and RequestCount would
  // miss it.
  const size_t probes = m_server.ConnectionCount();
  EXPECT_FALSE(m_pTwitter->UpdateTweetText());
  EXPECT_EQ(m_server.ConnectionCount(), probes) << "without an account nothing is probed";
}

TEST_F(DlgBarTwitterTest, TheWindowRunsOnWhileTheServerWaits) {
  SignIn();
  twitter_testing::DelayedHttpServer slow(std::chrono::milliseconds(2000));
  m_pTwitter->GetClient().SetHost("127.0.0.1:" + std::to_string(slow.Port()));
  m_pTwitter->SetTwitterText("Kick-off");
  // Ticks on this thread, so a post made here would show as one gap of about 2000 ms, far over the
  // limit of 100 checked below.
  twitter_testing::UiStallMeter meter(5);
  QTest::mouseClick(Tweet(), Qt::LeftButton);
  EXPECT_FALSE(m_pBar->isEnabled()) << "disabled while sending";
  ASSERT_TRUE(testing_support::ProcessEventsUntil([this] { return !m_pBar->Controller().IsSending(); }, 6000));
  // Shows that the server did hold its reply; without a wait near 2000 ms the short gaps checked
  // next would prove nothing.
  EXPECT_GE(meter.ElapsedMs(), 1900);
  EXPECT_LT(meter.LongestMs(), 100) << "the user-interface thread never waited for the post";
  EXPECT_TRUE(m_pBar->isEnabled());
}

TEST_F(DlgBarTwitterTest, ABarDestroyedMidSendEndsItsThreadAtOnce) {
  SignIn();
  // The server waits 5000 ms, so a bar that stayed for the reply while being destroyed would far
  // overrun the 150 ms allowed below.
  twitter_testing::DelayedHttpServer slow(std::chrono::milliseconds(5000));
  m_pTwitter->GetClient().SetHost("127.0.0.1:" + std::to_string(slow.Port()));
  m_pTwitter->SetTwitterText("Kick-off");
  QTest::mouseClick(Tweet(), Qt::LeftButton);
  ASSERT_TRUE(m_pBar->Controller().IsSending());
  QTest::qWait(100);  // a test of time itself: the bar goes while its send is under way
  // The bar is taken off the Twitter object first, so that it is no longer set there when it is
  // deleted.
  m_pTwitter->SetTwitterBar(nullptr);
  QElapsedTimer clock;
  clock.start();
  delete m_pBar;
  EXPECT_LT(clock.elapsed(), 150);
  QApplication::processEvents();  // a late result goes nowhere
  EXPECT_TRUE(m_prompt->Texts().empty());
}

}  // namespace
}  // namespace twitter_ui_testing
