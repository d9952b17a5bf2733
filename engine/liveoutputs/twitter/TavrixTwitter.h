// What a sport's tweets need of the live outputs' Twitter object: its list of
// markups and templates, its replacement of its own markups, its check that a
// tweet can be proposed now, and the Twitter bar that takes the proposal.
#pragma once

#include <cstdint>
#include <string>

// One tweet template of a situation, with the configuration dialog's working
// copies of its text and flag.
struct TwitterTemplate {
  int32_t m_nSituation = 0;
  std::string m_sName;
  std::string m_sText;
  std::string m_sDefaultText;
  int m_bEnabled = 1;
  std::string m_sPendingText;
  int m_bPendingEnabled = 1;
};

// The bar where the scorer reads, edits and sends the proposed tweet.
class ITavrixTwitterBar {
 public:
  virtual ~ITavrixTwitterBar() = default;
  // Shows the text and chooses TWEET or SIGN IN again.
  virtual void SetTwitterText(const std::string& text) = 0;
  // Shows TWEET while the account is complete, else SIGN IN.
  virtual void UpdateTweetButton() = 0;
  virtual bool IsBarVisible() const = 0;
  // 1 while the scorer types a tweet of their own.
  virtual int InEditMode() const = 0;
};

class ITavrixTwitter {
 public:
  virtual ~ITavrixTwitter() = default;

  virtual void AddMarkup(const std::string& name, int32_t number,
                         const std::string& displayName) = 0;
  // The first template of the situation, null when none.
  virtual TwitterTemplate* GetTwitterTemplate(int32_t situation) = 0;
  virtual void AddTwitterTemplate(const TwitterTemplate& added) = 0;
  // The live outputs' own markups, all but "Clock"; the play's text stands
  // for "PbpText".
  virtual void ReplaceMarkups(std::string& text, const std::string& playText) = 0;
  // True when a tweet may be proposed now.
  virtual bool UpdateTweetText() = 0;
  virtual void SetTwitterText(const std::string& text) = 0;
};
