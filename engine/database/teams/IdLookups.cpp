// The identifier types' look-ups of their records: a team's names,
// pseudo-player and delete, a player's team, jersey and names; and whether a
// competition may be deleted.
#include "engine/database/teams/IdLookups.h"

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/TmID.h"
#include "platform/ui/Prompt.h"

using platform::Format;

namespace {

CTavrixDBTeamRec ReadTeam(const TTmID& team) {
  CTavrixDBTeamRec record(team.GetValue());
  record.GetRecord();
  return record;
}

// The PLRID of the first ROSTERS row the criterion selects; 0 when none.
TPlrID FirstPlayer(const std::string& filter) {
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.m_strFilter = filter;
    recordset.Open(platform::dbOpenForwardOnly, "SELECT * FROM ROSTERS", 0);
    if (recordset.IsEOF()) return TPlrID();
    platform::COleVariant id = recordset.GetFieldValue("PLRID");
    id.ChangeType(platform::VT_I4);
    return TPlrID(static_cast<uint32_t>(id.GetI4()));
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return TPlrID();
  }
}

// The team's player wearing "TM", as a typed jersey is looked up while a game
// is open: the open game answers for its own two teams.
TPlrID OpenGameTeamJersey(const TTmID& team) {
  TPlrID player;
  if (GActiveTeam::IsMember(team)) {
    ITavrixOpenGame::Get().GetIDFromJersey(TJerseyNumber::kTeamJersey, team, player);
    return player;
  }
  return FirstPlayer(Format("[%s]=%u and [%s]=\"%s\"", "TMID", team.GetValue(), "NUMBER", TJerseyNumber::kTeamJersey));
}

// The player's record; an empty one when the id is not valid or the row is missing.
CTavrixDBPlayerRec ReadPlayer(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  if (!player.IsValid() || !record.GetRecord()) return CTavrixDBPlayerRec();
  return record;
}

}  // namespace

std::string TTmID::GetAbbr() const { return ReadTeam(*this).m_sAbbrev; }

std::string TTmID::GetName() const { return ReadTeam(*this).m_sLocation; }

std::string TTmID::GetShortName() const { return ReadTeam(*this).m_sTeamShort; }

int TTmID::Delete() const { return CTavrixDBTeamRec(GetValue()).DeleteRecord(); }

TPlrID TTmID::GetTeamPlayer() const {
  if (ITavrixOpenGame::IsGameOpen()) {
    const TPlrID player = OpenGameTeamJersey(*this);
    if (player.IsValid()) return player;
  }
  return FirstPlayer(Format("[%s]=%u and [%s]=\"%s\" and [%s]=\"%s\"", "TMID", GetValue(), "NUMBER",
                            TJerseyNumber::kTeamJersey, "LASTNAME", CTavrixDBPlayerRec::kTeamLastName));
}

TPlrID::TPlrID(const TTmID& team) : TPlrID(team.GetTeamPlayer()) {}

TTmID TPlrID::GetTeam() const {
  if (!IsValid()) return TTmID();
  CTavrixDBPlayerRec player(GetValue());
  return player.GetRecord() ? TTmID(static_cast<uint32_t>(player.m_lTmID)) : TTmID();
}

TJerseyNumber TPlrID::GetJerseyNumber() const { return ReadPlayer(*this).m_sNumber; }

std::string TPlrID::GetFirstName() const { return ReadPlayer(*this).m_sFirstName; }

std::string TPlrID::GetLastName() const { return ReadPlayer(*this).m_sLastName; }

TTmID TPlrIDArray::GetTeam() const {
  for (const TPlrID& id : m_array) {
    if (id.IsValid()) return id.GetTeam();
  }
  return TTmID();
}

int id_lookups::CanDelete(const TCompID& competition, int showMessage) {
  const ITavrixOpenGame& game = ITavrixOpenGame::Get();
  const std::string openGameSeason = game.GetOpenSeason();
  const TCompID openComp = game.GetOpenCompID();
  if (openGameSeason != GTavrixSeasonDBClient::GetOpenSeasonName() || openComp != competition) return 1;
  if (showMessage) platform::ShowMessage("You cannot delete the competition that is currently open!");
  return 0;
}
