// The competition identifier's reads of its COMPETITIONS row.
#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/CompID.h"

namespace {

// The result of the read is not passed on. For a missing row the callers get the values of a new
// record, such as CS_NOT_STARTED as status. Each call reads the row again.
CTavrixDBCompRec ReadCompetition(const TCompID& competition) {
  CTavrixDBCompRec record(competition.GetValue());
  record.GetRecord();
  return record;
}

// The open game of the open season knows its teams without a read.
bool IsOpenGameOfOpenSeason(const TCompID& competition) {
  // Keys are numbered within each season, so the same key in another season is a different game
  // and the season names must match as well.
  return open_game::OpenCompID() == competition &&
         ITavrixOpenGame::Get().GetOpenSeason() == GTavrixSeasonDBClient::GetOpenSeasonName();
}

}  // namespace

eEntryMode TCompID::GetEntryMode() const { return static_cast<eEntryMode>(ReadCompetition(*this).GetEntryMode()); }

uint8_t TCompID::GetStatus() const { return ReadCompetition(*this).GetStatus(); }

int32_t TCompID::NumberOfPeriods() const { return ReadCompetition(*this).GetNumPeriods(); }

TTmID TCompID::GetHomeTeam() const {
  // An invalid id gives an empty team without touching the database.
  if (!IsValid()) return TTmID();
  if (IsOpenGameOfOpenSeason(*this)) return GActiveTeam::GetHomeTMID();
  return TTmID(ReadCompetition(*this).GetHomeTMID());
}

TTmID TCompID::GetVisitorTeam() const {
  if (!IsValid()) return TTmID();
  if (IsOpenGameOfOpenSeason(*this)) return GActiveTeam::GetVisitorTMID();
  return TTmID(ReadCompetition(*this).GetVisitorTMID());
}
