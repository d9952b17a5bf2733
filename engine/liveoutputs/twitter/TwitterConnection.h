// The engine's Twitter object. It keeps the markups (the engine's own,
// registered at construction, and those a sport adds) and the tweet
// templates, and hands a text to the Twitter bar it is given. No account is
// ever connected: no tweet is proposed and none is posted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/liveoutputs/twitter/TavrixTwitter.h"

struct STwitterMarkup {
  std::string m_sName;
  int32_t m_nNumber = 0;
  std::string m_sDisplayName;
};

class CTavrixTwitter : public ITavrixTwitter {
 public:
  CTavrixTwitter();

  void AddMarkup(const std::string& name, int32_t number, const std::string& displayName) override;
  const std::vector<STwitterMarkup>& GetMarkups() const { return m_markups; }
  TwitterTemplate* GetTwitterTemplate(int32_t situation) override;
  void AddTwitterTemplate(const TwitterTemplate& added) override;
  // The engine's markups take the open game's values once tweets are sent;
  // until then the text is left as it is.
  void ReplaceMarkups(std::string& text) override;
  // False: no account is connected.
  bool UpdateTweetText() override;
  // The text goes to the Twitter bar; nothing happens without one.
  void SetTwitterText(const std::string& text) override;
  void SetTwitterBar(ITavrixTwitterBar* bar) { m_pTwitterBar = bar; }
  bool IsTwitterBarSet() const { return m_pTwitterBar != nullptr; }
  void ResetConnection();

 private:
  std::vector<STwitterMarkup> m_markups;
  std::vector<TwitterTemplate> m_templates;
  ITavrixTwitterBar* m_pTwitterBar = nullptr;  // not owned
};
