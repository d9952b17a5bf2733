// What the tweet bar does, without its widgets: the characters left, TWEET
// or SIGN IN, the custom-text mode, and the post on a sending thread of its
// own. The thread touches no widget: the text and a copy of the account's
// client are taken at the click, and every change and message goes to the
// user-interface thread through the view, in order; a result that arrives
// after the bar is gone is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/liveoutputs/twitter/TavrixTwitter.h"
#include "platform/sys/Handle.h"

class CTavrixTwitter;
class CTwitterClient;

// The bar's widgets as the controller drives them.
class ITavrixTwitterBarView {
 public:
  virtual ~ITavrixTwitterBarView() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetTypingLimit(int characters) = 0;
  virtual void SetCharactersLeft(const std::string& text, bool red) = 0;
  // TWEET (enabled or not) in place of SIGN IN, and the status text.
  virtual void ShowTweetButton(bool tweet, bool tweetEnabled) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  // The edit field and the bar together.
  virtual void SetBarEnabled(bool enabled) = 0;
  virtual void SetModeButton(bool customText) = 0;
  virtual void SetPrimaryBorderColor(uint8_t red, uint8_t green, uint8_t blue) = 0;
  virtual void ShowBorder(int show, int primary) = 0;
  virtual void StartFlashTimer(int milliseconds) = 0;
  virtual void StopFlashTimer() = 0;
  virtual void FocusText() = 0;
  virtual bool IsShown() const = 0;
  virtual void RunConfigureDialog() = 0;
  // Runs the task on the user-interface thread, later, in the order posted.
  virtual void PostToUi(std::function<void()> task) = 0;
};

class CTavrixTwitterBarCtrl : public ITavrixTwitterBar {
 public:
  static constexpr int kMaxCharacters = 140;
  static constexpr int kFlashMs = 5000;
  // How long the destructor waits for the sending thread.
  static constexpr uint32_t kStopTimeoutMs = 2000;
  using TwitterSource = std::function<CTavrixTwitter*()>;

  explicit CTavrixTwitterBarCtrl(ITavrixTwitterBarView& view);
  ~CTavrixTwitterBarCtrl() override;
  CTavrixTwitterBarCtrl(const CTavrixTwitterBarCtrl&) = delete;
  CTavrixTwitterBarCtrl& operator=(const CTavrixTwitterBarCtrl&) = delete;

  // The main window's Twitter object, asked at every use.
  void SetTwitterSource(TwitterSource source) { m_source = std::move(source); }
  const TwitterSource& GetTwitterSource() const { return m_source; }

  void SetTwitterText(const std::string& text) override;
  void UpdateTweetButton() override;
  bool IsBarVisible() const override { return m_view.IsShown(); }
  int InEditMode() const override { return m_bCustomText; }

  // 140 less the text's length in characters (code points).
  int GetCharactersLeft() const;
  bool CanSendTweet() const;
  void UpdateCharactersLeft();
  bool IsSending() const { return m_bSending; }
  int IsFlashPending() const { return m_bFlashPending; }

  void OnInitDialog();
  void OnBtnTwitterEditMode();
  void OnButtonConfigureTwitter();
  void OnButtonSignIn() { OnButtonConfigureTwitter(); }
  void OnButtonTweet();
  void OnChangeEditTwitterText();
  void OnTimer();

  static std::string SupportMessage(int32_t result);

 private:
  struct SSendJob;
  static uint32_t SendingThread(void* self);
  void SendLoop();
  void Post(std::function<void()> task);
  void FinishSend(int32_t result);
  void EndSending();
  void SetCustomText(int custom);
  CTavrixTwitter* Twitter() const { return m_source ? m_source() : nullptr; }

  ITavrixTwitterBarView& m_view;
  TwitterSource m_source;
  int m_bCustomText = 0;
  int m_bFlashPending = 0;
  bool m_bSending = false;
  // Expires when the controller goes, so that late results are dropped.
  std::shared_ptr<int> m_alive;
  std::mutex m_jobMutex;
  std::unique_ptr<SSendJob> m_pJob;
  CTwitterClient* m_pSendingClient = nullptr;  // the copy being posted on
  platform::Handle m_sendEvent;
  platform::Handle m_exitEvent;
  platform::Handle m_thread;
  uint32_t m_nThreadId = 0;
};
