// The tweet bar (5150) of the main window: the tweet text with its coloured
// border, the characters left, the custom-text and configure buttons, SIGN IN
// or TWEET, and the signed-in user. A thin adapter over the bar's controller,
// which is also what the Twitter object shows its texts in.
#pragma once

#include <QTimer>
#include <QToolBar>
#include <functional>

#include "engine/liveoutputs/twitter/TwitterBarCtrl.h"

class CTavrixBorderEditCtrl;
class CTavrixButtonST;
class QLabel;
class QPushButton;

class CTavrixDlgBarTwitter : public QToolBar, public ITavrixTwitterBarView {
 public:
  static constexpr int IDD = 5150;
  static constexpr int IDC_EDIT_TWITTER_TEXT = 6720;
  static constexpr int IDC_BUTTON_EDIT_MODE = 6721;
  static constexpr int IDC_BUTTON_TWEET = 6722;
  static constexpr int IDC_BUTTON_CONFIGURE = 6723;
  static constexpr int IDC_STATIC_CHARACTERS_LEFT = 6724;
  static constexpr int IDC_BUTTON_SIGN_IN = 6728;
  static constexpr int IDC_STATIC_USER = 6737;

  explicit CTavrixDlgBarTwitter(QWidget* parent = nullptr);
  ~CTavrixDlgBarTwitter() override;

  CTavrixTwitterBarCtrl& Controller() { return *m_pCtrl; }
  void SetTwitterSource(CTavrixTwitterBarCtrl::TwitterSource source) { m_pCtrl->SetTwitterSource(std::move(source)); }

 private:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void SetTypingLimit(int characters) override;
  void SetCharactersLeft(const std::string& text, bool red) override;
  void ShowTweetButton(bool tweet, bool tweetEnabled) override;
  void SetStatusText(const std::string& text) override;
  void SetBarEnabled(bool enabled) override;
  void SetModeButton(bool customText) override;
  void SetPrimaryBorderColor(uint8_t red, uint8_t green, uint8_t blue) override;
  void ShowBorder(int show, int primary) override;
  void StartFlashTimer(int milliseconds) override;
  void StopFlashTimer() override;
  void FocusText() override;
  bool IsShown() const override { return isVisible(); }
  void RunConfigureDialog() override;
  void PostToUi(std::function<void()> task) override;

  CTavrixBorderEditCtrl* m_pText;
  CTavrixButtonST* m_pMode;
  QLabel* m_pCharactersLeft;
  CTavrixButtonST* m_pConfigure;
  CTavrixButtonST* m_pSignIn;
  CTavrixButtonST* m_pTweet;
  QLabel* m_pUser;
  QTimer m_flashTimer;
  std::unique_ptr<CTavrixTwitterBarCtrl> m_pCtrl;
};
