// The settings of the Twitter feature, in the settings section "Preferences":
// the application's consumer credentials, the Twitter API's scheme and host,
// the link shortener (address, login, key), the public site the schedule
// links point to, the address probed for an internet connection and the
// support mail address the tweet bar names. Each setting falls back to its
// built-in default when absent. The consumer secret and the shortener key,
// once set, are kept sealed (platform/net/ProtectedSecret.h); one typed into
// the settings file in the clear is sealed in place at its first use.
#pragma once

#include <string>

class CTavrixTwitterSettings {
 public:
  static constexpr char kConsumerKey[] = "Twitter Consumer Key";
  static constexpr char kConsumerSecret[] = "Twitter Consumer Secret";
  static constexpr char kApiScheme[] = "Twitter API Scheme";
  static constexpr char kApiHost[] = "Twitter API Host";
  static constexpr char kShortenerAddress[] = "Twitter Shortener Address";
  static constexpr char kShortenerLogin[] = "Twitter Shortener Login";
  static constexpr char kShortenerKey[] = "Twitter Shortener Key";
  static constexpr char kPublicSite[] = "Twitter Schedule Site";
  static constexpr char kProbeAddress[] = "Internet Probe Address";
  static constexpr char kSupportMail[] = "Twitter Support Mail Address";

  static constexpr char kDefaultConsumerKey[] = "Qw7rPz2LmN4vXc8sDf6hJk";
  static constexpr char kDefaultConsumerSecret[] = "b9Tn3Rk7Wq2Ye5Uo8Ip1As4Dg6Fh0Jl3Zx7Cv9Bn";
  static constexpr char kDefaultApiScheme[] = "https";
  static constexpr char kDefaultApiHost[] = "api.twitter.com";
  static constexpr char kDefaultShortenerAddress[] = "https://api-ssl.bitly.com/v3/shorten";
  static constexpr char kDefaultShortenerLogin[] = "tavrix";
  static constexpr char kDefaultShortenerKey[] = "R_7d2f90e4c1b36a58f0e7d9c2b4a61f83";
  static constexpr char kDefaultPublicSite[] = "https://www.corvalen.com/";
  static constexpr char kDefaultProbeAddress[] = "https://www.google.com/";
  static constexpr char kDefaultSupportMail[] = "support@corvalen.com";

  static std::string GetConsumerKey();
  static std::string GetConsumerSecret();
  // "https" or "http"; any other value reads as "https".
  static std::string GetApiScheme();
  // The host, with a port when it names one, without a trailing "/".
  static std::string GetApiHost();
  static std::string GetShortenerAddress();
  static std::string GetShortenerLogin();
  static std::string GetShortenerKey();
  // Ends with "/".
  static std::string GetPublicSite();
  static std::string GetProbeAddress();
  static std::string GetSupportMail();

  // Each stores the value; the two secrets sealed. 1 when stored.
  static int Set(const char* name, const std::string& value);
  static int SetSecret(const char* name, const std::string& value);
};
