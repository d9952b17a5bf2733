/*
 * Fills the markups of a tweet's text from the open game and supplies the short link to the public
 * schedule page. ReplaceMarkups gathers scores, names and start time and swaps each "<<name>>" for
 * its value; only a text that mentions the schedule link goes on to ScheduleLink and GetBitly.
 * GetBitly looks in the open season's ini file first, asks the shortening service over libcurl
 * when nothing is held there, and stores a good answer for next time. The league profile in
 * m_profile decides the league texts and which page is linked.
 */
#include "engine/liveoutputs/twitter/TwitterConnection.h"

#include <curl/curl.h>

#include "platform/net/CurlSession.h"
#include "engine/centralsync/service/IsapiPost.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace {

// The engine's markups, numbered from 1 in this order.
constexpr const char* kEngineMarkups[][2] = {
    {"AbbrHome", "Home Abbreviation"},
    {"AbbrVisitor", "Visitor Abbreviation"},
    {"AbbrWinning", "Winning Abbreviation"},
    {"AbbrLosing", "Losing Abbreviation"},
    {"LinkSchedule", "Team Schedule Link"},
    {"PbpText", "Play by Play Text"},
    {"ScoreHome", "Home Score"},
    {"ScoreVisitor", "Visitor Score"},
    {"ScoreWinning", "Winning Score"},
    {"ScoreLosing", "Losing Score"},
    {"Sport", "Sport"},
    {"SportGender", "Sport Gender"},
    {"SportGenderShort", "Short Sport Gender"},
    {"StartTime", "Start Time"},
    {"Clock", "Clock"},
    {"LeagueSG", "League Sport Gender"},
    {"League", "League"},
};

constexpr size_t kSeasonNameBuffer = 256;
constexpr long kShortenerTimeoutMs = 15000;
// 64 KiB, far more than a single address needs; AppendCapped stops the transfer beyond it.
constexpr size_t kShortenerReplyCap = 64u << 10;

// An empty path means no season is open; callers test for it before they touch the ini file.
std::filesystem::path OpenSeasonConfig() {
  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  if (season.empty()) return {};
  return GTavrixNameGenerator::GetConfigIniSeasonPath(season);
}

// A copy of the open game's competition record; an empty record when no game is open.
CTavrixDBCompRec OpenCompetition() {
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  CTavrixDBCompRec competition;
  competition.SetAutoNumber(game->GetActiveComp().GetAutoNumber());
  if (!game->GetComp(competition)) competition = CTavrixDBCompRec();
  return competition;
}

// A single http or https address, nothing else.
bool IsWebAddress(const std::string& text) {
  // The shortener answers in plain text, so a reply that is an error message rather than an
  // address is told apart here, by its prefix or by a space in it.
  if (!platform::StartsWithNoCase(text, "http://") && !platform::StartsWithNoCase(text, "https://")) return false;
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
  // control characters.
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

// libcurl's write callback, called once per chunk. Returning fewer bytes than were offered makes
// libcurl fail the transfer, so a reply over the cap ends as an error and not as a cut-off
// address. With 65000 bytes held, a chunk of 1000 would make 66000, over the cap of 65536, and 0
// is returned.
size_t AppendCapped(char* data, size_t size, size_t count, void* target) {
  auto* reply = static_cast<std::string*>(target);
  const size_t bytes = size * count;
  if (reply->size() + bytes > kShortenerReplyCap) return 0;
  reply->append(data, bytes);
  return bytes;
}

// The shortener's trimmed reply to the form; false on a failed transfer or a
// status outside 200-299.
bool PostToShortener(const std::string& address, const std::string& form, std::string& reply) {
  // Blocks the calling thread until the transfer ends. The reply is appended to, so the caller
  // passes an empty string, and it may hold text even when the result is false.
  platform::CEasy easy;
  if (!easy) return false;
  CURL* curl = easy.Get();
  platform::CHeaderList headers;
  const std::string agent = GTavrixNameGenerator::GetAppName();
  if (!headers.Append("Content-Type: application/x-www-form-urlencoded") || !platform::SetWebOnly(curl) ||
      !platform::SetVerifiedTls(curl))
    return false;
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  // Keeps libcurl from using signals for its time-outs, which matters in a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // An empty proxy string turns proxies off, including those libcurl would take from environment
  // variables.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(curl, CURLOPT_REFERER, "Tavrix");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(CTwitterClient::kDefaultConnectTimeoutMs));
  // Limits the whole transfer, connection included; the connect time-out above ends an attempt
  // sooner when no connection is made.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kShortenerTimeoutMs);
  // The size must be set before COPYPOSTFIELDS, which copies that many bytes at the moment of the
  // call.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
  curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendCapped);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  const CURLcode result = curl_easy_perform(curl);
  // Stays 0 when no HTTP reply came, which fails the range test below.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Trimmed before the caller's IsWebAddress check, which would reject the address for a line
  // break at its end.
  reply = platform::Trim(reply);
  return result == CURLE_OK && status >= 200 && status <= 299;
}

}  // namespace

CTavrixTwitter::CTavrixTwitter() {
  m_client.Signer().SetConsumerKey(CTavrixTwitterSettings::GetConsumerKey());
  m_client.Signer().SetConsumerSecret(CTavrixTwitterSettings::GetConsumerSecret());
  int32_t number = 0;
  // The number is raised before use, so "AbbrHome" gets 1 and "League" 17. GetMarkupById finds
  // markups by these numbers, so a row inserted in the middle of the table shifts all that follow.
  for (const auto& markup : kEngineMarkups) AddMarkup(markup[0], ++number, markup[1]);
}

CTavrixTwitter::~CTavrixTwitter() = default;

void CTavrixTwitter::AddMarkup(const std::string& name, int32_t number, const std::string& displayName) {
  m_markups.push_back({name, number, displayName});
}

// Returns a pointer into the held list, not a copy, or null for an unknown number.
const TwitterMarkup* CTavrixTwitter::GetMarkupById(int32_t number) const {
  for (const TwitterMarkup& markup : m_markups)
    if (markup.m_nNumber == number) return &markup;
  return nullptr;
}

// The name must match exactly, case included; with duplicates the first wins. The pointer leads to
// the held template, so the configuration dialog edits its pending fields in place.
TwitterTemplate* CTavrixTwitter::GetTemplateByName(const std::string& name) {
  for (TwitterTemplate& held : m_templates)
    if (held.m_sName == name) return &held;
  return nullptr;
}

TwitterTemplate* CTavrixTwitter::GetTwitterTemplate(int32_t situation) {
  for (TwitterTemplate& held : m_templates)
    if (held.m_nSituation == situation) return &held;
  return nullptr;
}

void CTavrixTwitter::AddTwitterTemplate(const TwitterTemplate& added) { m_templates.push_back(added); }

void CTavrixTwitter::SetDefaults(const std::string&) {}
void CTavrixTwitter::LoadTemplates(const std::string&) {}
void CTavrixTwitter::SaveTemplates(const std::string&) {}

void CTavrixTwitter::SetTwitterText(const std::string& text) {
  if (m_pTwitterBar) m_pTwitterBar->SetTwitterText(text);
}

// The brackets are part of the search, so replacing "Sport" leaves "<<SportGender>>" alone
// although one name begins with the other.
void CTavrixTwitter::Replace(std::string& text, const std::string& markup, const std::string& value) {
  platform::ReplaceAll(text, "<<" + markup + ">>", value);
}

// Makes an address usable as an ini key, where a "=" would otherwise end the key: "a=b&c" becomes
// "a%3Db%26c". No replacement contains a character from the table, so the order of the pairs does
// not matter. This is no general URL encoding; a "%" already present stays as it is.
void CTavrixTwitter::RemoveBadUrlChars(std::string& text) {
  static constexpr const char* kReplaced[][2] = {{":", "%3A"}, {"/", "%2F"}, {"&", "%26"}, {"=", "%3D"}, {"?", "%3F"}};
  for (const auto& [from, to] : kReplaced) platform::ReplaceAll(text, from, to);
}

void CTavrixTwitter::GetOpenGameScores(int& home, int& visitor) {
  home = visitor = 0;
  OpenCompetition().GetScoreWinLoss(GActiveTeam::GetHomeTMID().GetValue(), &home, &visitor);
}

// Works through the text one markup at a time, in place. Values put in earlier are searched again
// by later steps, so a play text that itself contains "<<ScoreHome>>" has it filled in as well;
// reordering the calls can change the result.
void CTavrixTwitter::ReplaceMarkups(std::string& text, const std::string& playText) {
  const TTmID home = GActiveTeam::GetHomeTMID();
  const TTmID visitor = GActiveTeam::GetVisitorTMID();
  int homeScore = 0;
  int visitorScore = 0;
  GetOpenGameScores(homeScore, visitorScore);
  // A tie counts as a home win: at 3-3 the winning markups show the home team and the losing ones
  // the visitors. At home 2, visitor 5, the winning pair is the visitors with 5.
  const bool visitorsWin = homeScore < visitorScore;
  const std::string homeAbbr = home.GetAbbr();
  const std::string visitorAbbr = visitor.GetAbbr();
  std::string startTime = OpenCompetition().GetStartTime().Format("%I:%M %p");
  // Drops one leading zero of the hour: "07:05 PM" becomes "7:05 PM", while "10:30 AM" stays.
  if (!startTime.empty() && startTime.front() == '0') startTime.erase(0, 1);
  const bool hasProfile = m_profile.GetProfileId() != 0;
  const std::string league = hasProfile ? m_profile.GetOrgName() : std::string();

  Replace(text, "AbbrHome", homeAbbr);
  Replace(text, "AbbrVisitor", visitorAbbr);
  Replace(text, "PbpText", playText);
  Replace(text, "StartTime", startTime);
  Replace(text, "AbbrWinning", visitorsWin ? visitorAbbr : homeAbbr);
  Replace(text, "ScoreWinning", platform::Format("%d", visitorsWin ? visitorScore : homeScore));
  Replace(text, "AbbrLosing", visitorsWin ? homeAbbr : visitorAbbr);
  Replace(text, "ScoreLosing", platform::Format("%d", visitorsWin ? homeScore : visitorScore));
  Replace(text, "ScoreHome", platform::Format("%d", homeScore));
  Replace(text, "ScoreVisitor", platform::Format("%d", visitorScore));
  Replace(text, "Sport", GTavrixNameGenerator::GetSportNameOnlyByGender());
  Replace(text, "SportGender", GTavrixNameGenerator::GetSportGender());
  Replace(text, "SportGenderShort", GTavrixNameGenerator::GetSportGenderShort());
  Replace(text, "League", league);
  Replace(text, "LeagueSG", hasProfile ? league + GTavrixNameGenerator::GetSportGenderShort() : std::string());
  // Tested first because the link costs ini and record reads and possibly a web request. When no
  // link can be built the markup is replaced by nothing.
  if (text.find("LinkSchedule") != std::string::npos) {
    const std::string link = ScheduleLink();
    Replace(text, "LinkSchedule", link.empty() ? std::string() : GetBitly(link));
  }
}

// The public schedule page of the home team, or of the profile's tournament;
// empty when the profile, the league ids or the association's season name
// are missing. Every value in the query is percent-encoded.
std::string CTavrixTwitter::ScheduleLink() const {
  const std::filesystem::path config = OpenSeasonConfig();
  if (config.empty() || m_profile.GetProfileId() == 0) return {};
  const std::string seasonName = platform::IniFile(config).GetString("ZovazSync", "SeaName", "", kSeasonNameBuffer - 1);
  if (OpenCompetition().GetLeagueID() == 0 || seasonName.empty()) return {};
  const std::string association = platform::Format("%u", m_profile.GetOrgId());
  const std::string sportGender = TwitterUrlEncode(GTavrixNameGenerator::GetSportGenderShortISAPI());
  const std::string site = CTavrixTwitterSettings::GetPublicSite();
  // A tournament profile links to the tournament's page and needs its number; other profiles link
  // to the home team's schedule, which needs the team's league id and the season name.
  if (m_profile.GetType() == CTavrixVentoraProfile::TYPE_TOURNEY) {
    if (m_profile.GetTournId() == 0) return {};
    return site + platform::Format("Ventora/Pages/Tournament/TournamentPage.aspx?association=%s&sg=%s&tour=%u",
                                   association.c_str(), sportGender.c_str(), m_profile.GetTournId());
  }
  CTavrixDBTeamRec team(GActiveTeam::GetHomeTMID().GetValue());
  if (!team.GetRecord() || team.m_lLeagueID == 0) return {};
  return site + platform::Format("Ventora/Pages/Team/TeamSchedule.aspx?association=%s&sg=%s&sea=%s&team=%u",
                                 association.c_str(), sportGender.c_str(), TwitterUrlEncode(seasonName).c_str(),
                                 static_cast<uint32_t>(team.m_lLeagueID));
}

// Returns 1 with the stored short link, or 0 when no season is open or the entry is missing or
// blank; shortLink is left blank in that last case. The key is made exactly as in SaveLocalBitly,
// and both must change together or stored links are no longer found.
int CTavrixTwitter::GetLocalBitly(const std::string& longLink, std::string& shortLink) {
  const std::filesystem::path config = OpenSeasonConfig();
  if (config.empty()) return 0;
  std::string key = longLink;
  RemoveBadUrlChars(key);
  shortLink = platform::Trim(platform::IniFile(config).GetString(kSection, key, ""));
  return shortLink.empty() ? 0 : 1;
}

void CTavrixTwitter::SaveLocalBitly(const std::string& longLink, const std::string& shortLink) {
  const std::filesystem::path config = OpenSeasonConfig();
  if (config.empty()) return;
  std::string key = longLink;
  RemoveBadUrlChars(key);
  platform::IniFile(config).WriteString(kSection, key, shortLink);
}

// Falls back to the long link when the service fails or its answer is not a web address, so the
// tweet still gets a link. A failure is not stored, so the next call asks again and may wait up to
// kShortenerTimeoutMs.
std::string CTavrixTwitter::GetBitly(const std::string& longLink) {
  std::string shortLink;
  if (GetLocalBitly(longLink, shortLink)) return shortLink;
  // Each value is form-encoded, so an "&" or "=" within the long link cannot split it into further
  // fields.
  const std::string form = "login=" + FormEncode(CTavrixTwitterSettings::GetShortenerLogin()) +
                           "&apiKey=" + FormEncode(CTavrixTwitterSettings::GetShortenerKey()) +
                           "&longUrl=" + FormEncode(longLink) + "&format=txt";
  if (!PostToShortener(CTavrixTwitterSettings::GetShortenerAddress(), form, shortLink) || !IsWebAddress(shortLink))
    return longLink;
  SaveLocalBitly(longLink, shortLink);
  return shortLink;
}
