/*
 * Picks the one Ventora profile through which the open game may be synced.
 * GetSingleGameSyncProfile narrows the stored profiles to those of the game's season that fit its
 * teams or tournament, ranks them by type, and applies a time limit to types other than
 * single-game. A default-constructed profile is the answer when nothing fits or the time has
 * passed.
 */
#include "engine/shell/ventora/GameSyncProfile.h"

#include <memory>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"

namespace {

constexpr const char kNoProfile[] =
    "Cannot sync. Please configure a Ventora profile in this season for one of the two teams playing.";
constexpr const char kTooLate[] =
    "Cannot sync with the current profile type '%s'. This option is only available the day of and day after the "
    "competition.\nAfter that time period, we assume the visiting team will be in charge of their own stats.\n\n"
    "You will have to use the menu options to upload the game's data file and game's combined report file.";

// Whole days from the game's date to now, as a date span counts them: half a
// second of tolerance away from zero, then truncated.
int DaysSince(const platform::COleDateTime& date) {
  // Makes up for rounding in the day fraction: a span a quarter of a second short of 2 days still
  // counts as 2, while 1.96 days counts as 1.
  constexpr double kHalfSecond = 0.5 / (24.0 * 60.0 * 60.0);
  const double span = platform::COleDateTime::GetCurrentTime().m_dt - date.m_dt;
  return static_cast<int>(span + (span < 0 ? -kHalfSecond : kHalfSecond));
}

}  // namespace

// A record that cannot be read also gives 0, so such a game is treated as one outside a
// tournament.
uint32_t CTavrixGameSyncProfile::GetCompTourneyId(uint32_t compId) {
  std::unique_ptr<CTavrixDBCompRec> record(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
  if (!record) record = std::make_unique<CTavrixDBCompRec>();
  record->SetAutoNumber(compId);
  return record->GetRecord() ? record->GetTourneyId() : 0;
}

// Call it with an active competition, since the season, teams and date all come from there.
CTavrixVentoraProfile CTavrixGameSyncProfile::GetSingleGameSyncProfile(int showMessages, int anytime) {
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  const CTavrixDBActiveComp& game = *GTavrixActiveCompClient::GetActiveComp();
  const std::string season = game.GetOpenSeason();
  const bool tourney = GetCompTourneyId(game.GetOpenCompIDValue()) != 0;

  // These point into profiles, which must not change while they are in use; the chosen one is
  // copied out below.
  std::vector<const CTavrixVentoraProfile*> candidates;
  for (const CTavrixVentoraProfile& profile : profiles) {
    if (!platform::EqualsNoCase(profile.GetSeason(), season)) continue;
    const TTmID team(profile.GetTeamId());
    const bool playing = team == game.GetVisitorTMID() || team == game.GetHomeTMID();
    if (playing || (tourney && profile.GetType() == CTavrixVentoraProfile::TYPE_TOURNEY))
      candidates.push_back(&profile);
  }
  if (candidates.empty()) {
    if (showMessages) platform::ShowMessage(kNoProfile);
    return CTavrixVentoraProfile();
  }

  // At least one of the three gets set, because candidates is not empty and the last branch takes
  // all remaining types. That is what lets the choice end in *other.
  const CTavrixVentoraProfile* single = nullptr;
  const CTavrixVentoraProfile* tournament = nullptr;
  const CTavrixVentoraProfile* other = nullptr;
  for (const CTavrixVentoraProfile* profile : candidates) {
    if (profile->GetType() == CTavrixVentoraProfile::TYPE_SINGLE) {
      single = profile;
      // The search stops at the first profile of the preferred type. Outside a tournament, a list
      // of tournament then single-game ends with both set, and the single-game one wins.
      if (!tourney) break;
    } else if (profile->GetType() == CTavrixVentoraProfile::TYPE_TOURNEY) {
      tournament = profile;
      if (tourney) break;
    } else {
      other = profile;
    }
  }
  // A tournament game takes its tournament profile over a single-game one.
  CTavrixVentoraProfile choice = tourney && tournament ? *tournament
                                 : single              ? *single
                                 : tournament          ? *tournament
                                                       : *other;
  if (choice.GetType() == CTavrixVentoraProfile::TYPE_SINGLE) return choice;

  // Counted in elapsed days, not calendar days: a game dated 20:00 on the 1st passes until about
  // 20:00 on the 3rd. A game still to come gives zero or less and passes too.
  if (!anytime && DaysSince(game.GetActiveComp().GetDate()) > 1) {
    if (showMessages) platform::ShowMessage(platform::Format(kTooLate, choice.GetTypeString().c_str()));
    return CTavrixVentoraProfile();
  }
  // Changes only the copy, so the caller sees a single-game profile while the one in the list
  // keeps its type.
  if (!tourney) choice.SetType(CTavrixVentoraProfile::TYPE_SINGLE);
  return choice;
}
