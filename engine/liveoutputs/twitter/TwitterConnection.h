// The engine's Twitter object: the markups (the engine's own, registered at
// construction, and those a sport adds), the tweet templates a sport fills,
// the scorer's Twitter account with its REST client, and the league profile
// the league and schedule-link markups read. It fills a template from the
// open game, shortens the schedule link (cached in the season's
// configuration file), posts a tweet and classifies the reply, and tests the
// account. A sport derives from it and overrides the virtual operations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/liveoutputs/twitter/TavrixTwitter.h"
#include "engine/liveoutputs/twitter/TwitterClient.h"

class ITavrixEditableObject;

struct TwitterMarkup {
  std::string m_sName;
  int32_t m_nNumber = 0;
  std::string m_sDisplayName;
};

class CTavrixTwitter : public ITavrixTwitter {
 public:
  enum eTwitterSituation : int32_t {
    kOnOpen = 1,
    kOnGameover = 2,
    kOnGameoverTied = 3,
    kOnScore = 4,
    kOnScoreTied = 5,
    kOnEndPeriod = 6,
    kOnEndPeriodTied = 7,
  };
  enum eTwitterResponse : int32_t { kSent = 0, kFailed = 1, kDuplicate = 2, kNoConnection = 3, kInvalidCall = 4 };
  // What the client holds for an empty user name.
  static constexpr char kUserPlaceholder[] = "HoBnAgLeR";
  static constexpr char kSection[] = "TWITTER";

  // Runs the PIN authorisation on the object: 1 when the scorer confirmed.
  using AuthorizeHook = std::function<int(CTavrixTwitter&)>;
  // Returns the hook it replaces; without one the authorisation is refused.
  static AuthorizeHook InstallAuthorizeHook(AuthorizeHook hook);

  CTavrixTwitter();
  ~CTavrixTwitter() override;
  CTavrixTwitter(const CTavrixTwitter&) = delete;
  CTavrixTwitter& operator=(const CTavrixTwitter&) = delete;

  void AddMarkup(const std::string& name, int32_t number, const std::string& displayName) override;
  const std::vector<TwitterMarkup>& GetAvailableMarkups() const { return m_markups; }
  std::vector<TwitterTemplate>& GetTemplates() { return m_templates; }
  const TwitterMarkup* GetMarkupById(int32_t number) const;
  TwitterTemplate* GetTemplateByName(const std::string& name);
  TwitterTemplate* GetTwitterTemplate(int32_t situation) override;
  void AddTwitterTemplate(const TwitterTemplate& added) override;

  // The engine's markups from the open game, in a fixed order; those it
  // does not know stay for the sport.
  void ReplaceMarkups(std::string& text, const std::string& playText) override;
  // The gate: the play entry bar is there and not editing a play, no rebuild
  // runs, the Twitter bar is shown and not in custom-text mode, the
  // account is complete and the internet probe answers.
  bool UpdateTweetText() override;
  // The base asks the gate only; a sport fills its template for the situation.
  virtual int UpdateTweetText(const ITavrixEditableObject* play, int32_t situation);
  void SetTwitterText(const std::string& text) override;
  virtual void SetDefaults(const std::string& season);
  virtual void LoadTemplates(const std::string& season);
  virtual void SaveTemplates(const std::string& season);

  const CTavrixVentoraProfile* GetProfile() const { return &m_profile; }
  void SetProfile(const CTavrixVentoraProfile& profile) { m_profile = profile; }
  void SetTwitterBar(ITavrixTwitterBar* bar) { m_pTwitterBar = bar; }
  bool IsTwitterBarSet() const { return m_pTwitterBar != nullptr; }
  void RefreshTwitterBar() {
    if (m_pTwitterBar) m_pTwitterBar->UpdateTweetButton();
  }

  std::string GetUsername() const;
  void SetUsername(const std::string& name);
  std::string GetOAuthKey() const { return m_client.Signer().GetTokenKey(); }
  void SetOAuthKey(const std::string& key) { m_client.Signer().SetTokenKey(key); }
  std::string GetOAuthSecret() const { return m_client.Signer().GetTokenSecret(); }
  void SetOAuthSecret(const std::string& secret) { m_client.Signer().SetTokenSecret(secret); }
  void SetOAuthPin(std::string pin) { m_client.Signer().SetPin(pin); }
  int oAuthRequestToken(std::string& authorizeAddress) { return m_client.RequestToken(authorizeAddress) ? 1 : 0; }
  int oAuthAccessToken() { return m_client.RequestAccessToken() ? 1 : 0; }
  CTwitterClient& GetClient() { return m_client; }

  // The user name, the consumer credentials and, when full, the access token
  // and its secret are all set.
  int IsConnected(int full) const;
  static int IsConnected(const CTwitterClient& client, int full);
  void LoadCredentials(const std::string& season);
  void SaveCredentials(const std::string& season);
  // Forgets the account in memory; the configuration file keeps it.
  void ResetConnection();

  int32_t SendTweet(const std::string& text);
  // The post on a client of its own (a copy taken for the sending thread).
  static int32_t SendTweet(CTwitterClient& client, const std::string& text);
  int TestConnection();

  static void RemoveBadUrlChars(std::string& text);
  static void Replace(std::string& text, const std::string& markup, const std::string& value);
  // The short form of the link, from the cache or the shortener; the link
  // itself when the shortener gives no address.
  std::string GetBitly(const std::string& longLink);
  static int GetLocalBitly(const std::string& longLink, std::string& shortLink);
  static void SaveLocalBitly(const std::string& longLink, const std::string& shortLink);
  static CTavrixTwitter* GetNewConnection() { return nullptr; }

  // The open game's scores: home and visitors.
  static void GetOpenGameScores(int& home, int& visitor);

 private:
  std::string ScheduleLink() const;

  ITavrixTwitterBar* m_pTwitterBar = nullptr;  // not owned
  CTwitterClient m_client;
  CTavrixVentoraProfile m_profile;
  std::vector<TwitterTemplate> m_templates;
  std::vector<TwitterMarkup> m_markups;
};
