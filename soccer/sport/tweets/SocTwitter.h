// The soccer tweets: the templates of seven game situations, kept in section
// "TWITTER" of the season's "CONFIG.INI", and the proposal of a tweet at a
// game opening, a goal, a period end and the game end. A level score turns
// the last three into their tied variants.
#pragma once

#include <cstdint>
#include <string>

#include "engine/liveoutputs/twitter/TwitterConnection.h"

// The facts of the open game that a proposal reads.
struct SocTweetFacts {
  int32_t m_nHomeScore = 0;
  int32_t m_nVisitorScore = 0;
  // The period of the play, or the open period when the tweet is not about a play.
  int32_t m_nPeriod = 1;
  // The play's clock text; empty when the tweet is not about a play.
  std::string m_sClockText;
  // The play's display text; empty when the tweet is not about a play.
  std::string m_sPlayText;
};

// The soccer program's Twitter object: the engine's, with the soccer
// templates. A test may hand it another Twitter object to work on.
class CVXSocTwitter : public CTavrixTwitter {
 public:
  static constexpr int32_t kCurHalfTextMarkup = 19;

  // Adds the markup "CurHalfText" to the Twitter object's list: its own, or
  // the one given.
  CVXSocTwitter() : CVXSocTwitter(static_cast<ITavrixTwitter&>(*this)) {}
  explicit CVXSocTwitter(ITavrixTwitter& twitter);
  CVXSocTwitter(const CVXSocTwitter&) = delete;
  CVXSocTwitter& operator=(const CVXSocTwitter&) = delete;
  virtual ~CVXSocTwitter() = default;

  using CTavrixTwitter::ReplaceMarkups;
  using CTavrixTwitter::UpdateTweetText;

  // True when a text was put into the Twitter bar.
  virtual bool UpdateTweetText(const SocTweetFacts& facts, int32_t situation);
  // A proposal not about a play of the soccer model (the game's opening):
  // the open game's scores and period.
  int UpdateTweetText(const ITavrixEditableObject* play, int32_t situation) override;
  // Each does nothing for an empty season name or configuration path.
  void SetDefaults(const std::string& season) override;
  void LoadTemplates(const std::string& season) override;
  void SaveTemplates(const std::string& season) override;
  virtual void ReplaceMarkups(std::string& text, const SocTweetFacts& facts);

  static std::string GetDefaultText(int32_t situation);

 private:
  ITavrixTwitter& m_twitter;
};
