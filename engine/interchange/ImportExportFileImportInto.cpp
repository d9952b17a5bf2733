// The Import Into check: an imported game of two teams that the season
// already holds on the same day may be merged into that game.
#include <memory>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/Prompt.h"

namespace {

bool SameDay(const platform::COleDateTime& a, const platform::COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// The season's games, by date, that the imported one may go into: the same
// two teams in either role on the same day, never a game in full play-by-play.
std::vector<CTavrixDBCompRec> ImportIntoCandidates(const CTavrixDBCompRec& imported) {
  std::vector<CTavrixDBCompRec> all;
  CTavrixDBCompRec::GetArray(all, "DATE");
  std::vector<CTavrixDBCompRec> candidates;
  const uint32_t home = imported.GetHomeTMID();
  const uint32_t visitor = imported.GetVisitorTMID();
  for (const CTavrixDBCompRec& game : all) {
    if (game.GetAutoNumber() == imported.GetAutoNumber() || game.GetEntryMode() == EM_FULL_PLAY_BY_PLAY) continue;
    const bool sameTeams = (game.GetHomeTMID() == home && game.GetVisitorTMID() == visitor) ||
                           (game.GetHomeTMID() == visitor && game.GetVisitorTMID() == home);
    if (sameTeams && SameDay(game.GetDate(), imported.GetDate())) candidates.push_back(game);
  }
  return candidates;
}

// Writes the league id kept from the game merged into; 0 keeps the game's own.
void GiveLeagueId(CTavrixDBCompStatsRec& game, uint32_t leagueId) {
  if (leagueId == 0) return;
  game.SetLeagueID(leagueId);
  game.SetRecord();
}

}  // namespace

void CTavrixImportExportFile::ImportIntoCheck(uint32_t compId) {
  CTavrixDBCompRec imported(compId);
  if (m_aCompIds.empty() || !imported.GetRecord()) return;
  const std::vector<CTavrixDBCompRec> candidates = ImportIntoCandidates(imported);
  if (candidates.empty()) return;
  const uint32_t chosen = ITavrixImportChooser::AskImportInto(imported, candidates);
  if (chosen == 0) return;
  if (chosen == GTavrixActiveCompClient::GetOpenCompIDValue()) {
    platform::ShowMessage(
        "You have selected a competition that is currently open.  Can not Import Into an open competition.", {},
        platform::MB_OK);
    return;
  }

  const std::unique_ptr<CTavrixDBCompStatsRec> p = CTavrixDBCompStatsRec::NewFromFactory(m_aCompIds.front());
  const std::unique_ptr<CTavrixDBCompStatsRec> q = CTavrixDBCompStatsRec::NewFromFactory(chosen);
  if (!p || !q || !p->GetRecord() || !q->GetRecord()) return;
  // The league id is the game's id on the central statistics service: it
  // goes with the game that is kept.
  const uint32_t leagueId = q->GetLeagueID();
  if (leagueId != 0) {
    q->SetLeagueID(0);
    q->SetRecord();
  }
  const int32_t qVisitor = q->GetNumStatRecords(q->GetVisitorTMID(), chosen);
  const int32_t qHome = q->GetNumStatRecords(q->GetHomeTMID(), chosen);
  bool qDeleted = false;
  if (qVisitor + qHome == 0) {
    q->DeleteRecord();
    qDeleted = true;
    GiveLeagueId(*p, leagueId);
  }
  const int32_t pVisitor = p->GetNumStatRecords(p->GetVisitorTMID(), p->GetAutoNumber());
  const int32_t pHome = p->GetNumStatRecords(p->GetHomeTMID(), p->GetAutoNumber());

  if (qHome < pHome && pVisitor < qVisitor) {
    // The import holds the home team's statistics, the season's game the visitor's.
    p->MergeStats(p.get(), q.get());
    GiveLeagueId(*p, leagueId);
  } else if (qHome > pHome && pVisitor > qVisitor) {
    q->MergeStats(q.get(), p.get());
    GiveLeagueId(*q, leagueId);
  } else {
    if (!qDeleted) {
      q->DeleteStats();
      q->DeleteRecord();
    }
    GiveLeagueId(*p, leagueId);
  }
}
