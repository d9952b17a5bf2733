// What a sport's tweets need of the live outputs' Twitter object: its list of
// markups and templates, its replacement of its own markups, its check that a
// tweet can be proposed now, and the Twitter bar that takes the proposal.
#pragma once

#include <cstdint>
#include <string>

// One tweet template of a situation.
struct TwitterTemplate {
  int32_t m_nSituation = 0;
  std::string m_sName;
  std::string m_sText;
  std::string m_sDefaultText;
  int m_bEnabled = 1;
};

// The bar where the scorer reads, edits and sends the proposed tweet.
class ITavrixTwitterBar {
 public:
  virtual ~ITavrixTwitterBar() = default;
  virtual void SetTwitterText(const std::string& text) = 0;
};

class ITavrixTwitter {
 public:
  virtual ~ITavrixTwitter() = default;

  virtual void AddMarkup(const std::string& name, int32_t number,
                         const std::string& displayName) = 0;
  // The first template of the situation, null when none.
  virtual TwitterTemplate* GetTwitterTemplate(int32_t situation) = 0;
  virtual void AddTwitterTemplate(const TwitterTemplate& added) = 0;
  // The live outputs' own markups, all but "Clock".
  virtual void ReplaceMarkups(std::string& text) = 0;
  // True when the entry bar and the Twitter bar are idle and the account is connected.
  virtual bool UpdateTweetText() = 0;
  virtual void SetTwitterText(const std::string& text) = 0;
};
