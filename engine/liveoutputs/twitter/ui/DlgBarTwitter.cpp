/*
 * Builds the Twitter toolbar and acts as the view for a controller that holds the logic. Clicks,
 * text changes and timer ticks go from the widgets to the controller, which works on the bar
 * through the small setters below. Widgets must exist before the controller, and the controller
 * before its signals are connected. Work that has to run on the UI thread is handed over through
 * PostToUi.
 */
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QValidator>

#include "engine/liveoutputs/twitter/ui/DlgConfigureTwitter.h"
#include "engine/liveoutputs/twitter/ui/TwitterIcons.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/dialogs/BorderEditCtrl.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Typing stops at the limit; a longer text put in by the program stays, and
// may be shortened.
class CTypingLimit : public QValidator {
 public:
  CTypingLimit(QLineEdit* edit, int limit) : QValidator(edit), m_pEdit(edit), m_nLimit(limit) {}
  State validate(QString& input, int&) const override {
    // Counts code points, not UTF-16 units, so an emoji outside the basic plane counts as one
    // character and not two.
    const size_t length = input.toStdU32String().size();
    // While validate runs, the edit still holds the old text. With a limit of 140 and 150
    // characters present, deleting one gives 149, which is accepted, while typing one gives 151,
    // which is refused.
    return length <= static_cast<size_t>(m_nLimit) || length < m_pEdit->text().toStdU32String().size() ? Acceptable
                                                                                                   : Invalid;
  }

 private:
  QLineEdit* m_pEdit;
  int m_nLimit;
};

CTavrixButtonST* IconButton(QWidget* parent, int id, const QString& tip) {
  auto* button = Named(new CTavrixButtonST(parent), id);
  button->setToolTip(tip);
  return button;
}

}  // namespace

// Some controls are created without a parent, and adding them to the layout of the row widget
// gives them one, so Qt deletes them with the bar.
CTavrixDlgBarTwitter::CTavrixDlgBarTwitter(QWidget* parent)
    : QToolBar("Twitter", parent),
      m_pText(Named(new CTavrixBorderEditCtrl, IDC_EDIT_TWITTER_TEXT)),
      m_pMode(IconButton(nullptr, IDC_BUTTON_EDIT_MODE, {})),
      m_pCharactersLeft(Named(new QLabel("140"), IDC_STATIC_CHARACTERS_LEFT)),
      m_pConfigure(IconButton(nullptr, IDC_BUTTON_CONFIGURE, "Click to configure twitter.")),
      m_pSignIn(IconButton(nullptr, IDC_BUTTON_SIGN_IN, {})),
      m_pTweet(IconButton(nullptr, IDC_BUTTON_TWEET, {})),
      m_pUser(Named(new QLabel("Not signed in"), IDC_STATIC_USER)) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Twitter");
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->addWidget(m_pMode);
  layout->addWidget(m_pText, 1);
  layout->addWidget(m_pCharactersLeft);
  layout->addWidget(m_pConfigure);
  layout->addWidget(m_pSignIn);
  layout->addWidget(m_pTweet);
  layout->addWidget(m_pUser);
  addWidget(row);

  m_pText->setMinimumWidth(560);
  // Reserves the width of a negative four-digit count, so the controls beside it do not move as
  // the number changes.
  m_pCharactersLeft->setMinimumWidth(m_pCharactersLeft->fontMetrics().horizontalAdvance("-0000"));
  m_pCharactersLeft->setAlignment(Qt::AlignCenter);
  m_pConfigure->setIcon(TwitterIcon(5115));
  m_pTweet->setIcon(QIcon(TwitterTweetBitmap()));
  m_pTweet->setIconSize(TwitterTweetBitmap().size());
  m_pUser->setAlignment(Qt::AlignCenter);
  m_pUser->setFrameShape(QFrame::Box);
  m_pUser->setFrameShadow(QFrame::Plain);
  m_pUser->setMinimumWidth(m_pUser->fontMetrics().horizontalAdvance("Not signed in") + 16);
  m_flashTimer.setSingleShot(false);

  // The controller gets a reference to this bar and may use it at once, so it is created after the
  // widgets are set up.
  m_pCtrl = std::make_unique<CTavrixTwitterBarCtrl>(*this);
  // Wraps each handler in RunGuarded. The work is captured by value because the connections
  // outlive this constructor.
  auto guarded = [](auto work) { return [work] { platform::RunGuarded(work); }; };
  connect(m_pMode, &QPushButton::clicked, this, guarded([this] { m_pCtrl->OnBtnTwitterEditMode(); }));
  connect(m_pConfigure, &QPushButton::clicked, this, guarded([this] { m_pCtrl->OnButtonConfigureTwitter(); }));
  connect(m_pSignIn, &QPushButton::clicked, this, guarded([this] { m_pCtrl->OnButtonSignIn(); }));
  connect(m_pTweet, &QPushButton::clicked, this, guarded([this] { m_pCtrl->OnButtonTweet(); }));
  // textChanged is also emitted when the program sets a different text, so SetText reaches the
  // same handler as typing.
  connect(m_pText, &QLineEdit::textChanged, this, guarded([this] { m_pCtrl->OnChangeEditTwitterText(); }));
  connect(&m_flashTimer, &QTimer::timeout, this, guarded([this] { m_pCtrl->OnTimer(); }));
  // Comes last so that changes the controller makes to the text now already pass through the
  // connected signals.
  m_pCtrl->OnInitDialog();
}

CTavrixDlgBarTwitter::~CTavrixDlgBarTwitter() {
  // The sending thread ends before the widgets go.
  m_pCtrl.reset();
}

std::string CTavrixDlgBarTwitter::GetText() const { return m_pText->text().toStdString(); }

void CTavrixDlgBarTwitter::SetText(const std::string& text) { m_pText->setText(QString::fromStdString(text)); }

void CTavrixDlgBarTwitter::SetTypingLimit(int characters) {
  // The edit is the validator's parent and so deletes it; setValidator alone does not take
  // ownership.
  m_pText->setValidator(new CTypingLimit(m_pText, characters));
}

// The colour is set both in the palette and in the style sheet. A style sheet takes precedence, so
// a new colour has to be changed in both.
void CTavrixDlgBarTwitter::SetCharactersLeft(const std::string& text, bool red) {
  m_pCharactersLeft->setText(QString::fromStdString(text));
  QPalette palette = m_pCharactersLeft->palette();
  palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  m_pCharactersLeft->setPalette(palette);
  m_pCharactersLeft->setStyleSheet(red ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 0);");
}

// Exactly one of the two buttons is visible at a time. tweetEnabled matters only when the tweet
// button is shown.
void CTavrixDlgBarTwitter::ShowTweetButton(bool tweet, bool tweetEnabled) {
  m_pTweet->setVisible(tweet);
  m_pSignIn->setVisible(!tweet);
  if (tweet) {
    m_pTweet->setText({});
    m_pTweet->setToolTip("Click to post the current text as a tweet.");
    m_pTweet->setEnabled(tweetEnabled);
  } else {
    m_pSignIn->setText("Sign In");
    m_pSignIn->setToolTip("Click to configure your Twitter account to work with Tavrix.");
  }
}

void CTavrixDlgBarTwitter::SetStatusText(const std::string& text) { m_pUser->setText(QString::fromStdString(text)); }

void CTavrixDlgBarTwitter::SetBarEnabled(bool enabled) {
  // A widget disabled explicitly stays disabled when its parent is enabled again, so the edit has
  // to be switched together with the bar in both directions.
  m_pText->setEnabled(enabled);
  setEnabled(enabled);
}

void CTavrixDlgBarTwitter::SetModeButton(bool customText) {
  m_pMode->setText({});
  m_pMode->setIcon(TwitterIcon(customText ? 5076 : 5110));
  m_pMode->setToolTip(customText ? "Click to go back to automation mode." : "Click to type in your own custom tweet.");
}

void CTavrixDlgBarTwitter::SetPrimaryBorderColor(uint8_t red, uint8_t green, uint8_t blue) {
  m_pText->SetPrimaryBorderColor(red, green, blue);
}

void CTavrixDlgBarTwitter::ShowBorder(int show, int primary) {
  m_pText->ShowBorder(show, primary);
  m_pText->update();
}

// The timer repeats until StopFlashTimer. Starting it while it runs begins the interval anew.
void CTavrixDlgBarTwitter::StartFlashTimer(int milliseconds) { m_flashTimer.start(milliseconds); }

void CTavrixDlgBarTwitter::StopFlashTimer() { m_flashTimer.stop(); }

void CTavrixDlgBarTwitter::FocusText() { m_pText->setFocus(); }

// The dialog is a temporary that lives until DoModal returns, so this call returns only when the
// dialog has finished.
void CTavrixDlgBarTwitter::RunConfigureDialog() {
  CTavrixDlgConfigureTwitter(m_pCtrl->GetTwitterSource(), this).DoModal();
}

// Queues the task for the thread of the application object and returns at once, even when called
// on that thread. The task is moved into the queued call, so the caller need not keep it alive.
void CTavrixDlgBarTwitter::PostToUi(std::function<void()> task) {
  QMetaObject::invokeMethod(qApp, [task = std::move(task)] { platform::RunGuarded(task); }, Qt::QueuedConnection);
}
