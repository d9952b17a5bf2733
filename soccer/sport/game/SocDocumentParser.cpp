/*
 * Walks the game tree from competition to periods, events and plays, and derives everything from
 * the nodes it meets. The shot walk runs a document iterator and can skip whole periods, while the
 * time computation looks up one period and reads its line-up and substitution events. For the
 * times, ComputeTimes passes one TimeSheet along: CollectPeriodTimes fills it through
 * TrackSubstitution, and WriteTimes stores it only when the period was found. Stints must be
 * tracked in the order of play, since each substitution closes or opens entries left by the
 * earlier ones.
 */
#include "soccer/sport/game/SocDocumentParser.h"

#include <algorithm>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/Saturated.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "soccer/sport/game/GameTables.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/ShotArray.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

// The marker kind of a play, 0 for a play that gives none.
int32_t ShotKind(const CTavrixSegment& play) {
  // A blocked shot is settled by its play type alone; the other types need the whole play, because
  // a scored and a saved penalty kick, for example, get different kinds.
  switch (play.GetPlayType()) {
    case SOC_PLAY_BLOCKED_SHOT:
      return SOC_SHOT_BLOCKED;
    case SOC_PLAY_SHOT:
    case SOC_PLAY_CORNER_KICK:
    case SOC_PLAY_GOAL:
    case SOC_PLAY_PENALTY_KICK:
      return CVXSocShot::KindOf(play);
  }
  return 0;
}

// Adds the stint from its start to `time` to the seconds of its role; the
// clocks come from the file and may be any 32-bit values.
void CloseStint(CVXSocDocumentParser::Player& entry, int32_t time) {
  // The seconds go to the role the entry holds now, so a stint must be closed before m_bGoalkeeper
  // is changed.
  int32_t& seconds = entry.m_bGoalkeeper ? entry.m_nGoalkeeperSeconds : entry.m_nFieldSeconds;
  // The int64_t operand makes the whole sum 64-bit, so it cannot overflow before it is saturated.
  // With 0 seconds so far, a stint from 1200 to 2700 adds 1500.
  seconds = SaturatedInt32(int64_t{seconds} + time - entry.m_nStintStart);
}

}  // namespace

int CVXSocDocumentParser::ParseDocument(int flag, CTavrixPbpDoc* document) {
  // A null argument falls back to the parser's own document; when that is null too, the result is
  // 0.
  if (!document) document = m_pDocument;
  CTavrixCompetition* competition = document ? document->GetCompetition() : nullptr;
  if (!competition) return 0;
  bool found = false;
  for (IQelLibEditableObject* period = competition->GetHeadChild(); period;
       period = period->GetNext()) {
    // The call stands on the right of |=, so it is made for every node even after a soccer play
    // was found.
    found |= ParseObject(flag, period) != 0;
    for (IQelLibEditableObject* event = period->GetHeadChild(); event; event = event->GetNext()) {
      found |= ParseObject(flag, event) != 0;
      for (IQelLibEditableObject* play = event->GetHeadChild(); play; play = play->GetNext())
        found |= ParseObject(flag, play) != 0;
    }
  }
  return found;
}

int CVXSocDocumentParser::ParseObject(int, platform::CObject* object) {
  // The cast yields null for a null object as well, which therefore counts as no soccer play.
  return dynamic_cast<CVXSocSegment*>(object) != nullptr;
}

// --- shots ---

void CVXSocDocumentParser::CollectPlayerShots(CVXSocShotArray& shots, const TPlrID& player,
                                              const std::vector<uint32_t>& periods) {
  // CollectShots reads an invalid player as team mode, and with team 0 that would collect the
  // shots of both teams, so the check has to be made here.
  if (player.IsValid()) CollectShots(shots, periods, TTmID(), player);
}

void CVXSocDocumentParser::CollectTeamShots(CVXSocShotArray& shots, const TTmID& team,
                                            const std::vector<uint32_t>& periods) {
  CollectShots(shots, periods, team, TPlrID());
}

void CVXSocDocumentParser::CollectShots(CVXSocShotArray& shots,
                                        const std::vector<uint32_t>& periods, const TTmID& team,
                                        const TPlrID& player) {
  // This return comes before RemoveAll, which keeps the old markers, and before minmax_element,
  // whose result could not be dereferenced for an empty list.
  if (periods.empty()) return;
  const bool playerMode = player.IsValid();
  const bool allPeriods = std::find(periods.begin(), periods.end(), 0u) != periods.end();
  const auto [lowest, highest] = std::minmax_element(periods.begin(), periods.end());
  const uint32_t low = *lowest, high = *highest;

  shots.RemoveAll();
  UTavrixDocIterator iterator(m_pDocument);
  iterator.SetToStart();
  while (IQelLibEditableObject* node = iterator.GetCurrent()) {
    const auto* tavrixNode = dynamic_cast<const ITavrixEditableObject*>(node);
    // A node without a period number counts as period 0, which lies below any list that does not
    // ask for all periods.
    const uint32_t period = tavrixNode ? static_cast<uint32_t>(tavrixNode->GetPeriodNum()) : 0;
    const auto* play = dynamic_cast<const CVXSocSegment*>(node);
    const bool listed =
        allPeriods || std::find(periods.begin(), periods.end(), period) != periods.end();
    if (listed && play && ShotKind(*play)) {
      const bool counts = playerMode ? play->GetPlayer(0) == player
                                     : team.GetValue() == 0 || team == play->GetTMID();
      if (counts) {
        const TPlayTuple point = play->GetCoordinates();
        shots.AddShot(play->GetPlayer(0).GetValue(), ShotKind(*play), point.GetX(), point.GetY());
      }
    }
    // Periods are expected in ascending order. For the list {2}, the walk leaves period 1 by a
    // jump, takes period 2 node by node and stops at the first node of period 3. For {1, 3} it
    // also steps through period 2, whose plays fail the listed test.
    if (allPeriods) {
      iterator.NextObject();
    } else if (period < low) {
      iterator.GetNextPeriod();
    } else {
      iterator.NextObject();
      if (period > high) break;
    }
  }
}

// --- time on the field ---

void CVXSocDocumentParser::ComputeTimes(int32_t endTime, int period) {
  if (period <= 0) period = IVXSocPlayGameData::Get().GetOpenPeriod();
  CTavrixCompetition* competition = m_pDocument ? m_pDocument->GetCompetition() : nullptr;
  if (!competition) return;
  const CTavrixPeriod* node = nullptr;
  for (const IQelLibEditableObject* child = competition->GetHeadChild(); child && !node;
       child = child->GetNext()) {
    const auto* candidate = dynamic_cast<const CTavrixPeriod*>(child);
    if (candidate && candidate->GetPeriodNum() == period) node = candidate;
  }
  TimeSheet sheet;
  sheet.m_endTime = TTime(endTime);
  // A period that is not in the tree writes nothing and leaves the open period alone.
  if (CollectPeriodTimes(node, sheet)) WriteTimes(sheet, period);
}

bool CVXSocDocumentParser::CollectPeriodTimes(const CTavrixPeriod* period, TimeSheet& sheet) {
  if (!period) return false;
  for (const IQelLibEditableObject* child = period->GetHeadChild(); child;
       child = child->GetNext()) {
    const auto* event = dynamic_cast<const CTavrixEvent*>(child);
    if (!event || !CVXSocSegment::IsLineupOrSubstitution(*event)) continue;
    for (const IQelLibEditableObject* leaf = event->GetHeadChild(); leaf; leaf = leaf->GetNext()) {
      const auto* play = dynamic_cast<const CTavrixSegment*>(leaf);
      if (!play || !play->IsNormalSub()) continue;
      // Any team other than the home team lands in the visitor list.
      std::vector<Player>& list =
          play->GetTMID() == GActiveTeam::m_tmidH ? sheet.m_home : sheet.m_visitor;
      TrackSubstitution(play->GetSubIn(), play->GetSubOut(), play->GetGameTime().GetTotalSeconds(),
                        list, play->GetSubPlayType() == SOC_SUB_POS_GOALKEEPER);
    }
  }
  const int32_t end = sheet.m_endTime.GetTotalSeconds();
  // Players who went off had their last stint closed by TrackSubstitution; only those still on the
  // field run up to the end time.
  for (std::vector<Player>* list : {&sheet.m_home, &sheet.m_visitor})
    for (Player& entry : *list)
      if (entry.m_bOnField) CloseStint(entry, end);
  return true;
}

void CVXSocDocumentParser::TrackSubstitution(const TPlrID& incoming, const TPlrID& outgoing,
                                             int32_t time, std::vector<Player>& players,
                                             bool goalkeeper) {
  const uint32_t in = incoming.GetValue();
  // A starter replaces nobody; an invalid outgoing id is turned into 0.
  const uint32_t out = outgoing.IsValid() ? outgoing.GetValue() : 0;
  Player* incomingEntry = nullptr;
  for (Player& entry : players) {
    // The incoming player is tested first, so a change of position never reaches the branch that
    // takes a player off. A defender who goes in goal at 1200 gets 1200 field seconds here and
    // collects goalkeeper seconds from then on.
    if (entry.m_nPlrID == in) {
      // The same player in and out: a change of position ends his stint.
      if (in == out) CloseStint(entry, time);
      incomingEntry = &entry;
    } else if (entry.m_nPlrID == out) {
      CloseStint(entry, time);
      entry.m_bOnField = 0;
    }
  }
  if (incomingEntry) {
    // A returning player keeps the seconds of his earlier stints; only the role, the start and the
    // on-field mark are renewed.
    incomingEntry->m_bGoalkeeper = goalkeeper;
    incomingEntry->m_nStintStart = time;
    incomingEntry->m_bOnField = 1;
  } else {
    // Growing the vector may move its entries, which is harmless here because incomingEntry is
    // null in this branch.
    players.push_back({in, 0, 0, goalkeeper, time, 1});
  }
}

void CVXSocDocumentParser::WriteTimes(const TimeSheet& sheet, int period) {
  IVXSocGameTables& tables = IVXSocGameTables::Get();
  // The statistics go to the open period, so the computed period is opened for the writes and the
  // former one is restored at the end.
  const int saved = IVXSocPlayGameData::Get().GetOpenPeriod();
  tables.SetOpenPeriod(period);
  ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  // Most plays change nobody's time: a value the row holds already is not
  // written again.
  const auto write = [&game](const char* column, const TPlrID& player, int32_t value) {
    int32_t held = 0;
    if (!game.GetHeldStat(column, player, held) || held != value) game.SetStat(column, player, value);
  };
  for (const std::vector<Player>* list : {&sheet.m_home, &sheet.m_visitor})
    for (const Player& entry : *list) {
      const TPlrID player(entry.m_nPlrID);
      write("MINUTES", player, entry.m_nGoalkeeperSeconds);
      // The division drops the rest: 899 seconds give 14 minutes.
      write("MINUTES_NGL", player, entry.m_nFieldSeconds / 60);
      write("PLAYED", player, 1);
      if (entry.m_nGoalkeeperSeconds > 0) write("PLAYED_GL", player, 1);
    }
  tables.SetOpenPeriod(saved);
}
