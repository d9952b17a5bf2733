/*
 * Loads, stores, lists and formats the teams of a season. One table of column names and member
 * pointers drives both the reading and the writing of the texts, so the two cannot drift apart.
 * Adding a team also adds its pseudo-player inside one transaction, and deleting a team removes
 * that player afterwards. A single read tries the open game before the database, while the list
 * comes straight from the table.
 */
#include "engine/database/teams/TeamRec.h"

#include <optional>
#include <utility>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/OutdatedSeason.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/database/teams/RecordXml.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/TmID.h"
#include "platform/db/DaoError.h"
#include "platform/db/Transaction.h"

using platform::Format;
using namespace record_fields;

namespace {

// The text columns of TEAMS with their fields, in the order the row is read
// and written.
constexpr std::pair<const char*, std::string CTavrixDBTeamRec::*> kTexts[] = {
    {"ABBREV", &CTavrixDBTeamRec::m_sAbbrev},         {"LOCATION", &CTavrixDBTeamRec::m_sLocation},
    {"NICKNAME", &CTavrixDBTeamRec::m_sNickname},     {"TEAMSHORT", &CTavrixDBTeamRec::m_sTeamShort},
    {"TEAMCODE", &CTavrixDBTeamRec::m_sTeamCode},     {"LEAGUE", &CTavrixDBTeamRec::m_sLeague},
    {"DIVISION", &CTavrixDBTeamRec::m_sDivision},     {"CONFERENCE", &CTavrixDBTeamRec::m_sConference},
    {"COACH", &CTavrixDBTeamRec::m_sCoach},           {"CSTV_TMID", &CTavrixDBTeamRec::m_sCstvTmID},
    {"TMLOCATION", &CTavrixDBTeamRec::m_sTmLocation}, {"TMCITY", &CTavrixDBTeamRec::m_sTmCity},
    {"TMSTATE", &CTavrixDBTeamRec::m_sTmState},
};

}  // namespace

CTavrixDBTeamRec::CTavrixDBTeamRec(uint32_t tmid) : m_ulTmID(tmid) {}

uint32_t CTavrixDBTeamRec::GetChangeMessage() const { return kChangeTeam; }

platform::CDaoDatabase* CTavrixDBTeamRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CTavrixDBTeamRec::HasRequiredData() const { return !m_sLocation.empty() || !m_sAbbrev.empty() ? 1 : 0; }

void CTavrixDBTeamRec::Reset() {
  *this = CTavrixDBTeamRec();
  // The assignment above brings in the default "1" of a new record, so this has to follow it: a
  // reset team has no value here, unlike a newly made one.
  m_sCstvTmID.clear();
}

int CTavrixDBTeamRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_ulTmID = GetULong(recordset, "TMID");
    m_bTmActive = GetFlag(recordset, "TMACTIVE");
    m_lLeagueID = GetLong(recordset, "LEAGUEID");
    m_lCollegeID = GetLong(recordset, "COLLEGEID");
    m_bGender = GetFlag(recordset, "GENDER");
    // A text column added to kTexts is read here and written by SetFields without further change,
    // but every database opened must then have that column.
    for (const auto& [column, field] : kTexts) this->*field = GetText(recordset, column);
    return 1;
  } catch (const platform::CException& error) {
    // Item-not-found is the DAO error for a column the table does not have. Fields read before the
    // error keep their new values.
    outdated_season::ShowError(error, platform::kDaoItemNotFound, 1, 0);
    return 0;
  }
}

// TMID is left out because it is the record's automatic number, not a value to be set with the
// others.
int CTavrixDBTeamRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue("TMACTIVE", platform::COleVariant(static_cast<int32_t>(m_bTmActive)));
  recordset.SetFieldValue("LEAGUEID", platform::COleVariant(m_lLeagueID));
  recordset.SetFieldValue("COLLEGEID", platform::COleVariant(m_lCollegeID));
  recordset.SetFieldValue("GENDER", platform::COleVariant(static_cast<int32_t>(m_bGender)));
  for (const auto& [column, field] : kTexts) {
    // The pointer comparison picks out TEAMCODE, whose prefix is tested elsewhere in this class:
    // stored with a leading space, " JUC12" would not count as starting with "JUC".
    SetTextOrSpace(recordset, column,
                   field == &CTavrixDBTeamRec::m_sTeamCode ? platform::Trim(m_sTeamCode) : this->*field);
  }
  return 1;
}

// The team row and its pseudo-player are one change: a team is never left
// without the player that carries its statistics.
int CTavrixDBTeamRec::AddRecord() {
  // Optional, so that the constructor can fail inside the try block while the transaction itself
  // lives on to the commit or rollback below.
  std::optional<platform::CTransaction> transaction;
  try {
    transaction.emplace(*GetDatabaseObject());
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  // The team goes first because the pseudo-player takes its TMID from the new row's key.
  int added = ITavrixDBAutoNumberRecord::AddRecord();
  if (added) {
    CTavrixDBPlayerRec pseudoPlayer;
    pseudoPlayer.m_lTmID = static_cast<int32_t>(m_ulTmID);
    pseudoPlayer.m_sNumber = TJerseyNumber::kTeamJersey;
    pseudoPlayer.m_sLastName = CTavrixDBPlayerRec::kTeamLastName;
    // Overwrites the team's own result, so a failure of either row leads to the rollback.
    added = pseudoPlayer.AddRecord();
  }
  try {
    if (added) {
      transaction->Commit();
      return 1;
    }
    transaction->Rollback();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  // Reached after a rollback and after a failed commit alike. The key is cleared so that the
  // record does not point to a row that was not stored.
  m_ulTmID = 0;
  return 0;
}

int CTavrixDBTeamRec::DeleteRecord() {
  // Looked up while the team row still exists, and used only once that row is gone.
  const TPlrID pseudoPlayer = TTmID(m_ulTmID).GetTeamPlayer();
  if (!ITavrixDBAutoNumberRecord::DeleteRecord()) return 0;
  // An id of 0 means no pseudo-player was found. The player record's own DeleteRecord is used so
  // that the rows depending on it in other tables go as well; its result is not passed on, so the
  // team counts as deleted regardless.
  if (pseudoPlayer.GetValue() != 0) CTavrixDBPlayerRec(pseudoPlayer.GetValue()).DeleteRecord();
  return 1;
}

int CTavrixDBTeamRec::GetRecord() {
  const ITavrixOpenGame& game = ITavrixOpenGame::Get();
  // The season is compared first because a TMID names a team only within its own database.
  if (GetDatabaseName(1) == game.GetOpenSeason() && game.GetTeam(*this)) return 1;
  return ITavrixDBAutoNumberRecord::GetRecord();
}

int CTavrixDBTeamRec::GetArray(std::vector<CTavrixDBTeamRec>& teams, int activeOnly,
                               const platform::StringArray* sortColumns, int gender) {
  // Cleared before the first test, so with no season open the caller gets an empty array and not
  // the old teams.
  teams.clear();
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return 0;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    platform::StringArray filters;
    if (activeOnly) filters.push_back(Format("[%s]=YES", "TMACTIVE"));
    // With the active flag and gender 0 the criterion becomes "[TMACTIVE]=YES and [GENDER]=NO"; a
    // negative gender adds no condition.
    if (gender > 0) filters.push_back(Format("[%s]=YES", "GENDER"));
    if (gender == 0) filters.push_back(Format("[%s]=NO", "GENDER"));
    recordset.m_strFilter = platform::Join(filters, " and ");
    if (sortColumns) recordset.m_strSort = platform::Join(*sortColumns, ", ");
    recordset.Open(platform::dbOpenForwardOnly, "SELECT * FROM TEAMS", 0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      CTavrixDBTeamRec team;
      // One unreadable row fails the whole call. The teams read before it remain in the array, so
      // a caller must check the result before using them.
      if (!team.GetFields(recordset)) return 0;
      teams.push_back(team);
    }
    return 1;
  } catch (const platform::CException& error) {
    outdated_season::ShowError(error, platform::kDaoTableNotFound, 1, 1);
    return 0;
  }
}

std::string CTavrixDBTeamRec::BuildTeamConfigString() const {
  // A women's team with ABBREV "N ST" and NICKNAME "RED FOX" gives "N_ST_RED_FOX_W". Spaces are
  // replaced after joining, which covers both names at once.
  std::string key = Format("%s_%s_%s", m_sAbbrev.c_str(), m_sNickname.c_str(), m_bGender ? "W" : "M");
  platform::ReplaceAll(key, " ", "_");
  return key;
}

std::string CTavrixDBTeamRec::GetNcaaXmlTeamCodeRpi() const {
  // "RPI123" gives "123", and a code of just "RPI" gives an empty text.
  return platform::StartsWith(m_sTeamCode, "RPI") ? m_sTeamCode.substr(3) : m_sTeamCode;
}

std::string CTavrixDBTeamRec::GetXmlString(int close) const {
  using record_xml::Escape;
  // Placeholders and arguments pair up by position, so a new attribute needs both at the same
  // place. The ids are printed unsigned: a LEAGUEID of -1 appears as 4294967295. Without the flag
  // the last character is a space, which leaves the element open for content.
  return Format("<TEAM TMID=\"%u\" ABBREV=\"%s\" LOCATION=\"%s\" NICKNAME=\"%s\" TEAMSHORT=\"%s\" TEAMCODE=\"%s\" "
                "GENDER=\"%s\" LEAGUE=\"%s\" DIVISION=\"%s\" CONFERENCE=\"%s\" COACH=\"%s\" LEAGUEID=\"%u\" "
                "COLLEGEID=\"%u\" %c>",
                m_ulTmID, Escape(m_sAbbrev).c_str(), Escape(m_sLocation).c_str(), Escape(m_sNickname).c_str(),
                Escape(m_sTeamShort).c_str(), Escape(m_sTeamCode).c_str(), m_bGender ? "True" : "False",
                Escape(m_sLeague).c_str(), Escape(m_sDivision).c_str(), Escape(m_sConference).c_str(),
                Escape(m_sCoach).c_str(), static_cast<uint32_t>(m_lLeagueID), static_cast<uint32_t>(m_lCollegeID),
                close ? '/' : ' ');
}

void CTavrixDBTeamRec::ValidateCollegeIdFromTeamCode() {
  // "JUC045" sets 45, and "JUC" without digits sets 0 over any earlier id. Other codes leave the
  // college id as it was.
  if (platform::StartsWith(m_sTeamCode, "JUC")) m_lCollegeID = static_cast<int32_t>(JuniorCollegeId(m_sTeamCode));
}
