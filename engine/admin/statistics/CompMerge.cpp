/*
 * Merges two box score competitions between the same teams when one holds the home team's
 * statistics and the other the visitors'. SelectSeason opens a season and loads its competitions,
 * ListCompetitions narrows them to candidates for m_team, and EnableMerge checks a chosen pair and
 * keeps it in m_selected for Merge. Merge reloads both records and lets MergeRecords decide the
 * direction from the row counts. Refusals are shown to the user and returned as 0.
 */
#include "engine/admin/statistics/CompMerge.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/EntryMode.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

const char kMergeFailed[] = "\n\nMerge Failed!";

// Both 0 and 0xFFFFFFFF stand for no team here.
bool IsValidTeam(uint32_t team) { return team != 0 && team != 0xFFFFFFFFu; }

// Relies on the order of the entry modes: those below EM_PLAY_BY_PLAY count as box scores.
bool IsBoxScore(uint8_t entryMode) { return entryMode < EM_PLAY_BY_PLAY; }

void Fail(const std::string& text) { platform::ShowMessage(text + kMergeFailed, {}, platform::MB_OK); }

std::string TeamAbbreviation(uint32_t team) {
  CTavrixDBTeamRec record(team);
  record.GetRecord();
  return record.m_sAbbrev;
}

}  // namespace

CTavrixCompMerge::~CTavrixCompMerge() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

int CTavrixCompMerge::IsSortedByDate() {
  int sorted = 0;
  CVxRegistry().GetSortCompsMergeDlg(&sorted);
  return sorted;
}

// Returns 1 when the season changed and 0 when it is already selected. Team and selection are
// reset, since their ids belong to the season before.
int CTavrixCompMerge::SelectSeason(const std::string& season) {
  if (season == m_sSeason) return 0;
  m_sSeason = season;
  m_team = 0;
  m_selected.clear();
  // The season has to be open before LoadCompetitions reads from it.
  GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  LoadCompetitions();
  return 1;
}

void CTavrixCompMerge::LoadCompetitions() {
  m_comps.clear();
  if (m_sSeason.empty()) return;
  if (IsSortedByDate())
    CTavrixDBCompRec::GetArray(m_comps, "DATE", "STARTTIME");
  else
    CTavrixDBCompRec::GetArray(m_comps);
}

// Lists the team's box score games against opponents met at least twice at the same place. If team
// 5 hosts team 7 twice and visits it once, the two home games are listed and the away game is not.
// Without a valid team the list is empty.
std::vector<CTavrixDBCompRec> CTavrixCompMerge::ListCompetitions() const {
  std::vector<CTavrixDBCompRec> entries;
  if (!IsValidTeam(m_team)) return entries;
  auto opponentOf = [this](const CTavrixDBCompRec& game) {
    return game.GetHomeTMID() == m_team ? game.GetVisitorTMID() : game.GetHomeTMID();
  };
  auto takesPart = [this](const CTavrixDBCompRec& game) {
    return IsBoxScore(game.GetEntryMode()) && (game.GetHomeTMID() == m_team || game.GetVisitorTMID() == m_team);
  };
  // Opponents met once and more than once, at home and away.
  std::set<uint32_t> met[2], repeated[2];
  for (const CTavrixDBCompRec& game : m_comps) {
    if (!takesPart(game)) continue;
    const int away = game.GetHomeTMID() == m_team ? 0 : 1;
    // insert reports false in second when the opponent is already in the set, which marks this as
    // a repeated meeting.
    if (!met[away].insert(opponentOf(game)).second) repeated[away].insert(opponentOf(game));
  }
  // A second pass is needed because the first game of a pair is not known to be repeated until the
  // later one is seen. It also keeps the order of m_comps.
  for (const CTavrixDBCompRec& game : m_comps) {
    if (!takesPart(game)) continue;
    const int away = game.GetHomeTMID() == m_team ? 0 : 1;
    if (repeated[away].count(opponentOf(game))) entries.push_back(game);
  }
  return entries;
}

int CTavrixCompMerge::EnableMerge(const std::vector<uint32_t>& selected) {
  if (selected.size() == 2) m_selected = selected;
  if (!IsValidTeam(m_team) || selected.size() != 2) return 0;
  CTavrixDBCompRec first(selected[0]), second(selected[1]);
  if (!first.GetRecord() || !second.GetRecord()) return 0;
  // Home and visitor must match side by side; a return game with the teams swapped does not
  // qualify.
  return first.GetHomeTMID() == second.GetHomeTMID() && first.GetVisitorTMID() == second.GetVisitorTMID() &&
         first.GetEntryMode() == second.GetEntryMode() && IsBoxScore(first.GetEntryMode());
}

// Returns 1 when the records were merged, and 0 after telling the user why not.
int CTavrixCompMerge::Merge() {
  if (m_selected.size() != 2) {
    Fail("You can only have TWO competitions selected to be merged.");
    return 0;
  }
  const uint32_t open = GTavrixActiveCompClient::GetOpenCompIDValue();
  // The season is compared too, because a competition id identifies a game just within its own
  // season.
  if (m_sSeason == GTavrixActiveCompClient::GetOpenSeason() &&
      std::find(m_selected.begin(), m_selected.end(), open) != m_selected.end()) {
    Fail("You can NOT merge a file that is currently open.  Please close the competition first.");
    return 0;
  }
  std::unique_ptr<CTavrixDBCompStatsRec> first = CTavrixDBCompStatsRec::NewFromFactory(m_selected[0]);
  std::unique_ptr<CTavrixDBCompStatsRec> second = CTavrixDBCompStatsRec::NewFromFactory(m_selected[1]);
  if (!first || !second || !first->GetRecord() || !second->GetRecord()) {
    Fail("Could not load competition records.");
    return 0;
  }
  if (!MergeRecords(*first, *second)) return 0;
  // With the name cleared, SelectSeason no longer takes the same season as already selected and
  // loads the competitions again.
  m_sSeason.clear();
  return 1;
}

// The record with more home rows and fewer visitor rows is the one MergeStats is called on, with
// the other as second argument. Counts equal on either side, or one record ahead on both, leave
// the direction open and nothing is merged.
int CTavrixCompMerge::MergeRecords(CTavrixDBCompStatsRec& a, CTavrixDBCompStatsRec& b) {
  const uint32_t idA = a.GetAutoNumber(), idB = b.GetAutoNumber();
  const int32_t homeA = a.GetNumStatRecords(a.GetHomeTMID(), idA);
  const int32_t visitorA = a.GetNumStatRecords(a.GetVisitorTMID(), idA);
  const int32_t homeB = b.GetNumStatRecords(b.GetHomeTMID(), idB);
  const int32_t visitorB = b.GetNumStatRecords(b.GetVisitorTMID(), idB);
  // One row or none is no statistics: a team's pseudo-player row alone.
  if (homeA <= 1 && homeB <= 1) {
    Fail(platform::Format("The Home team (%s) has no records in either competition. No stats to merge.",
                          TeamAbbreviation(a.GetHomeTMID()).c_str()));
    return 0;
  }
  if (visitorA <= 1 && visitorB <= 1) {
    Fail(platform::Format("The Visiting team (%s) has no records in either competition. No stats to merge.",
                          TeamAbbreviation(a.GetVisitorTMID()).c_str()));
    return 0;
  }
  // For example, 12 home rows against 1 and 1 visitor row against 11: a has the home side, b the
  // visitors.
  if (homeA > homeB && visitorA < visitorB) {
    a.MergeStats(&a, &b);
    return 1;
  }
  if (homeA < homeB && visitorA > visitorB) {
    b.MergeStats(&b, &a);
    return 1;
  }
  const char kCounts[] = "%s\t Home team has %lu records, Guest team has %lu records\n";
  // Shows both records' counts, so the user can see which competition to edit. The casts match
  // %lu, as the counts are 32-bit integers.
  Fail("Ambigous statistics.  There is no clear way to merge these competitions.\n" +
       platform::Format(kCounts, a.GetString(0, 0).c_str(), static_cast<unsigned long>(homeA),
                        static_cast<unsigned long>(visitorA)) +
       platform::Format(kCounts, b.GetString(0, 0).c_str(), static_cast<unsigned long>(homeB),
                        static_cast<unsigned long>(visitorB)) +
       "\nEdit the competition files to have the Home team records in one and the Visiting team records in the "
       "other.");
  return 0;
}
