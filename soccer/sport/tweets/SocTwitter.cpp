/*
 * Fills the soccer tweet templates with the facts of a game and keeps the seven templates in the
 * season's configuration file. LoadTemplates puts the stored or default texts into the twitter
 * object passed to the constructor. UpdateTweetText later takes one from there by its situation
 * number, replaces the markups and hands the finished text back to the same object. Templates must
 * be present before an update, since a situation without one produces no tweet. SaveTemplates
 * writes the held templates to the file, and SetDefaults writes the built-in texts.
 */
#include "soccer/sport/tweets/SocTwitter.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/TavrixEditableObject.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "soccer/sport/game/PeriodNumbersNum.h"

namespace {

constexpr char kSection[] = "TWITTER";
// Template texts are read into a buffer of this many characters.
constexpr size_t kTextBuffer = 2056;

// Profile keys of one situation with its built-in text. The name field serves both as the key and
// as the name used when the profile has none.
struct SituationKeys {
  const char* text;
  const char* name;
  const char* enabled;
  const char* defaultText;
};

// Situations 1 to 7, in order.
constexpr std::array<SituationKeys, 7> kSituations = {{
    {"OnOpen", "On Open", "OnOpenEnabled",
     "Match starting at <<StartTime>>.  Follow live stats of <<AbbrHome>> vs <<AbbrVisitor>> at "
     "<<LinkSchedule>>. #<<League>> #<<Sport>>"},
    {"OnGameover", "On Gameover", "OnGameoverEnabled",
     "<<AbbrWinning>> over <<AbbrLosing>> <<ScoreWinning>> - <<ScoreLosing>>. Final Boxscore at "
     "<<LinkSchedule>>. #<<League>> #<<Sport>>"},
    {"OnGameoverTied", "On Gameover Tied", "OnGameoverTiedEnabled",
     "<<AbbrHome>> and <<AbbrVisitor>> tied at <<ScoreHome>>. Final Boxscore at <<LinkSchedule>>. "
     "#<<Sport>>"},
    {"OnScore", "On Score", "OnScoreEnabled",
     "<<CurHalfText>> - <<PbpText>>. <<AbbrWinning>> leads <<ScoreWinning>> - <<ScoreLosing>>. "
     "#<<LeagueSG>>"},
    {"OnScoreTied", "On Score Tied", "OnScoreTiedEnabled",
     "<<AbbrHome>> and <<AbbrVisitor>> tied at <<ScoreHome>>. <<CurHalfText>> half #<<LeagueSG>>"},
    {"OnEndPeriod", "On End of Period", "OnEndPeriodEnabled",
     "End of <<CurHalfText>> half, <<AbbrWinning>> leads <<ScoreWinning>> - <<ScoreLosing>>."},
    {"OnEndPeriodTied", "On End of Period Tied", "OnEndPeriodTiedEnabled",
     "End of <<CurHalfText>> half, <<AbbrHome>> and <<AbbrVisitor>> tied at <<ScoreHome>>."},
}};

int32_t SituationOf(size_t index) { return static_cast<int32_t>(index) + 1; }

// The season's configuration file; empty for an empty season name.
std::filesystem::path ConfigPath(const std::string& season) {
  // Callers take the empty path as a sign to return without reading or writing anything.
  if (season.empty()) return {};
  return GTavrixNameGenerator::GetConfigIniSeasonPath(season);
}

void ReplaceMarkup(std::string& text, const std::string& name, const std::string& value) {
  platform::ReplaceAll(text, "<<" + name + ">>", value);
}

}  // namespace

CVXSocTwitter::CVXSocTwitter(ITavrixTwitter& twitter) : m_twitter(twitter) {
  m_twitter.AddMarkup("CurHalfText", kCurHalfTextMarkup, "Current Half");
}

std::string CVXSocTwitter::GetDefaultText(int32_t situation) {
  // Situations count from 1 and the table from 0. Numbers such as 0 or 8 give an empty text
  // instead of reading outside the table.
  if (situation < 1 || situation > static_cast<int32_t>(kSituations.size())) return {};
  return kSituations[situation - 1].defaultText;
}

bool CVXSocTwitter::UpdateTweetText(const SocTweetFacts& facts, int32_t situation) {
  if (!m_twitter.UpdateTweetText()) return false;
  // In the table the tied form directly follows the decided one, so adding 1 selects it: a goal
  // that makes it 1 - 1 moves from the fourth entry, OnScore, to the fifth, OnScoreTied.
  // Reordering the table would break this. The opening tweet has no tied form and is left alone.
  if (facts.m_nHomeScore == facts.m_nVisitorScore &&
      (situation == kOnGameover || situation == kOnScore || situation == kOnEndPeriod))
    ++situation;
  const TwitterTemplate* found = m_twitter.GetTwitterTemplate(situation);
  // The enabled flag belongs to the template chosen after the tie check, so a disabled tied
  // template stops the tweet even when the decided one is enabled.
  if (!found || !found->m_bEnabled) return false;
  // Works on a copy, so the held template keeps its markups for the next tweet.
  std::string text = found->m_sText;
  ReplaceMarkups(text, facts);
  m_twitter.SetTwitterText(text);
  return true;
}

int CVXSocTwitter::UpdateTweetText(const ITavrixEditableObject* play, int32_t situation) {
  SocTweetFacts facts;
  GetOpenGameScores(facts.m_nHomeScore, facts.m_nVisitorScore);
  // An open period below 1 is raised to 1, so that the half's name is asked for a period that
  // exists.
  facts.m_nPeriod = std::max(1, GTavrixActiveCompClient::GetOpenPeriod());
  // The play may be null, for a tweet that is not about a single play; the play text then keeps
  // its default.
  if (play) facts.m_sPlayText = play->GetString();
  return UpdateTweetText(facts, situation) ? 1 : 0;
}

void CVXSocTwitter::ReplaceMarkups(std::string& text, const SocTweetFacts& facts) {
  // The general markups go first. CurHalfText and Clock are then also filled in where the play
  // text brought them in.
  m_twitter.ReplaceMarkups(text, facts.m_sPlayText);
  ReplaceMarkup(text, "CurHalfText", CVXSocPeriodNumbersNum(facts.m_nPeriod).GetShortName());
  ReplaceMarkup(text, "Clock", facts.m_sClockText);
}

void CVXSocTwitter::LoadTemplates(const std::string& season) {
  const std::filesystem::path path = ConfigPath(season);
  if (path.empty()) return;
  const platform::IniFile ini(path);
  for (size_t i = 0; i < kSituations.size(); ++i) {
    const SituationKeys& keys = kSituations[i];
    TwitterTemplate loaded;
    loaded.m_nSituation = SituationOf(i);
    // A missing key counts as enabled, so a season without a TWITTER section starts with all seven
    // situations switched on.
    loaded.m_bEnabled = ini.GetInt(kSection, keys.enabled, 1);
    // The limit is 2055 characters, one less than the buffer size.
    loaded.m_sText = ini.GetString(kSection, keys.text, keys.defaultText, kTextBuffer - 1);
    loaded.m_sName = ini.GetString(kSection, keys.name, keys.name);
    loaded.m_sDefaultText = keys.defaultText;
    // A template already held is changed in place, so loading another season does not add a second
    // one with the same situation number.
    if (TwitterTemplate* held = m_twitter.GetTwitterTemplate(loaded.m_nSituation)) {
      held->m_sName = loaded.m_sName;
      held->m_sText = loaded.m_sText;
      held->m_bEnabled = loaded.m_bEnabled;
    } else {
      m_twitter.AddTwitterTemplate(loaded);
    }
  }
}

void CVXSocTwitter::SaveTemplates(const std::string& season) {
  const std::filesystem::path path = ConfigPath(season);
  if (path.empty()) return;
  platform::IniFile ini(path);
  for (size_t i = 0; i < kSituations.size(); ++i) {
    const TwitterTemplate* held = m_twitter.GetTwitterTemplate(SituationOf(i));
    // A situation without a held template is skipped, and whatever the file has for it stays as it
    // is.
    if (!held) continue;
    ini.WriteString(kSection, kSituations[i].name, held->m_sName);
    ini.WriteString(kSection, kSituations[i].text, held->m_sText);
    ini.WriteString(kSection, kSituations[i].enabled, platform::Format("%d", held->m_bEnabled));
  }
}

void CVXSocTwitter::SetDefaults(const std::string& season) {
  const std::filesystem::path path = ConfigPath(season);
  if (path.empty()) return;
  platform::IniFile ini(path);
  for (size_t i = 0; i < kSituations.size(); ++i) {
    TwitterTemplate* held = m_twitter.GetTwitterTemplate(SituationOf(i));
    // Without a held template the file entries are not reset either. The name key is not written
    // here, so a changed name survives.
    if (!held) continue;
    held->m_sDefaultText = kSituations[i].defaultText;
    held->m_bEnabled = 1;
    ini.WriteString(kSection, kSituations[i].text, kSituations[i].defaultText);
    ini.WriteString(kSection, kSituations[i].enabled, "1");
  }
}
