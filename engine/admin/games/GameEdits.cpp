// Changes to a stored game outside its save: swapping its teams and its
// webcast id; and the teams the league look-up adds to the season.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/admin/games/GameFull.h"
#include "engine/admin/games/GameRecords.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/SeasonConfig.h"
#include "platform/ui/Prompt.h"

int CTavrixGameFull::SwapTeams(uint32_t compId, const std::string& homeRecordText,
                               const std::string& visitorRecordText, SListEntry& entry) {
  if (IsOpenGame(compId)) {
    platform::ShowMessage("Can NOT swap teams of the currently open competition!");
    return 0;
  }
  if (platform::ShowMessage("Are you sure that you want to swap the home and visitor teams?", {},
                            platform::MB_YESNO) != platform::IDYES ||
      compId == 0)
    return 0;
  // Working on the stored row, not a blank record, keeps the values the swap leaves alone; a
  // failed read ends here with nothing written.
  const std::unique_ptr<CTavrixDBCompRec> record = games_records::ReadCompRecord(compId);
  if (!record) return 0;
  record->SwapSides();
  // The typed texts replace what SwapSides left in these fields, so they are set after it: home
  // "5-1" and visitor "2-4" end as home "2-4" and visitor "5-1".
  record->SetHomeRecord(visitorRecordText);
  record->SetVisitorRecord(homeRecordText);
  if (!record->SetRecord()) return 0;
  entry = GetCompetitionEntry(*record);
  return 1;
}

int CTavrixGameFull::GetWebcastIdText(uint32_t compId, std::string& text) {
  CTavrixDBCompRec record(compId);
  if (!record.GetRecord()) {
    platform::ShowMessage("Failed to load competition record!");
    return 0;
  }
  text = platform::Format("%lu", static_cast<unsigned long>(record.GetLeagueID()));
  return 1;
}

uint32_t CTavrixGameFull::ParseWebcastId(const std::string& text) {
  // Reading stops at the first character that is no digit, so "42abc" gives 42, and "abc" or an
  // empty text gives 0.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  // LEAGUEID is a signed 32-bit column: the magnitude is kept within it, so the stored id is never negative.
  const long long clamped = std::clamp<long long>(value, -std::numeric_limits<int32_t>::max(),
                                                  std::numeric_limits<int32_t>::max());
  // The lower bound is -2147483647, so the negated value still fits the column: "-2147483648"
  // becomes 2147483647.
  return static_cast<uint32_t>(clamped < 0 ? -clamped : clamped);
}

int CTavrixGameFull::SetWebcastId(uint32_t compId, const std::string& text) {
  CTavrixDBCompRec record(compId);
  return record.SetLeagueIdVentoraWebcast(ParseWebcastId(text));
}

int CTavrixGameFull::AddLookedUpTeams(std::vector<CTavrixDBTeamRec>& teams, int createdInEditor,
                                      const std::string& season, const platform::StringArray& listed,
                                      std::string& chosen) {
  chosen.clear();
  if (teams.empty()) return 0;
  // Case is ignored, so "xyz city" counts as the listed "XYZ City".
  const auto isListed = [&listed](const std::string& name) {
    return std::any_of(listed.begin(), listed.end(),
                       [&name](const std::string& entry) { return platform::CompareNoCase(entry, name) == 0; });
  };
  const int female = GetDefaultGender(season) != 0 ? 1 : 0;
  for (CTavrixDBTeamRec& team : teams) {
    // The editor flag matters only for a single team; with several, the list alone decides which
    // are added.
    if (isListed(team.m_sLocation) || (createdInEditor && teams.size() == 1)) continue;
    team.m_bGender = female;
    team.AddRecord();
  }
  // A team skipped above is still named here, so the dialog can select the existing one.
  if (teams.size() == 1) chosen = teams.front().m_sLocation;
  return 1;
}
