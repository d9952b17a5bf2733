// The rebuild of SEASONPLAYED, the per-game flags that reports count games
// played and started from.
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/DaoError.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kOutdatedSeason[] =
    "New database installation detected.\nPlease go to Configure | Season and System Preferences. \nChoose a "
    "season then click the Update button.";

// The per-game query of the sport: games started and played per player,
// with the goalie flags for the sports that keep goalie columns.
std::string PerGameQuery(const std::string& where) {
  const std::string sport = GTavrixNameGenerator::GetSportAbbrev();
  const char* goalieStarted = nullptr;
  const char* goaliePlayed = nullptr;
  if (platform::CompareNoCase(sport, "VXSOC") == 0) {
    goalieStarted = "STARTED_GL";
    goaliePlayed = "PLAYED_GL";
  } else if (platform::CompareNoCase(sport, "VXLAX") == 0) {
    goalieStarted = "G_STARTED";
    goaliePlayed = "G_PLAYED";
  }
  if (!goalieStarted) {
    return platform::Format(
        "SELECT %s, %s, SUM(IIF(%s=1 and %s>0,1,0)) AS %s, MAX(IIF(%s>0,1,0)) AS %s FROM %s %s GROUP BY %s, %s;",
        "COMPID", "PLRID", "PERIODNUM", "STARTED", "COMPSTARTED", "PLAYED", "COMPPLAYED", "SEASON", where.c_str(),
        "COMPID", "PLRID");
  }
  return platform::Format(
      "SELECT %s, %s, SUM(IIF(%s=1 and %s>0,1,0)) AS %s, MAX(IIF(%s>0,1,0)) AS %s, SUM(IIF(%s=1 and %s>0,1,0)) "
      "AS %s, MAX(IIF(%s>0,1,0)) AS %s FROM %s %s GROUP BY %s, %s;",
      "COMPID", "PLRID", "PERIODNUM", "STARTED", "COMPSTARTED", "PLAYED", "COMPPLAYED", "PERIODNUM", goalieStarted,
      "COMPGOALIESTARTED", goaliePlayed, "COMPGOALIEPLAYED", "SEASON", where.c_str(), "COMPID", "PLRID");
}

std::string Text(CTavrixDBRecordset& recordset, const char* column) {
  return CTavrixOleVariant(recordset.GetFieldValue(column)).GetValueAsString(0, 0);
}

// Copies the game's flags onto the player's SEASONPLAYED rows of the game:
// all of them on the first, the conference-started flag on every one.
void CopyFlags(CTavrixDBRecordset& games, CTavrixDBRecordset& played, bool goalie) {
  const std::string criteria = platform::Format("[%s]=%s AND [%s]=%s", "PLRID", Text(games, "PLRID").c_str(), "COMPID",
                                                Text(games, "COMPID").c_str());
  const platform::COleVariant started = games.GetFieldValue("COMPSTARTED");
  if (!played.FindFirst(criteria)) return;
  played.Edit();
  played.SetFieldValue("COMPPLAYED", games.GetFieldValue("COMPPLAYED"));
  if (goalie) played.SetFieldValue("COMPGOALIEPLAYED", games.GetFieldValue("COMPGOALIEPLAYED"));
  played.SetFieldValue("COMPSTARTED", started);
  played.SetFieldValue("COMPCONFSTARTED", started);
  if (goalie) played.SetFieldValue("COMPGOALIESTARTED", games.GetFieldValue("COMPGOALIESTARTED"));
  played.Update();
  while (played.FindNext(criteria)) {
    played.Edit();
    played.SetFieldValue("COMPCONFSTARTED", started);
    played.Update();
  }
}

}  // namespace

int GTavrixSeasonStatements::UpdateSeasonPlayedTable() {
  const std::string sport = GTavrixNameGenerator::GetSportAbbrev();
  if (platform::CompareNoCase(sport, "VXBA") == 0) return 1;
  const bool goalie = platform::CompareNoCase(sport, "VXSOC") == 0 || platform::CompareNoCase(sport, "VXLAX") == 0;
  try {
    CTavrixSeasonTransaction transaction;
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(platform::Format("DELETE * FROM %s;", "SEASONPLAYED"), platform::dbFailOnError);
    // The selection is read as numbers and written anew, so that no text of
    // the settings file reaches the SQL.
    CVxRegistry::IdArray selected;
    CVxRegistry().PoGetSelCompIdArray(selected, "");
    platform::StringArray ids;
    for (const uint32_t id : selected) {
      if (id != 0) ids.push_back(platform::Format("%u", id));
    }
    // No game is selected: no row would get flags, and the IN clause of an
    // empty list is not valid SQL.
    if (ids.empty()) {
      transaction.Commit();
      return 1;
    }
    const std::string where = platform::Format("WHERE %s in (%s)", "COMPID", platform::Join(ids, ",").c_str());
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(platform::Format("INSERT INTO %s SELECT %s AS %s, %s AS %s, %s AS %s FROM %s;",
                                            "SEASONPLAYED", "COMPID", "COMPID", "PLRID", "PLRID", "PERIODNUM",
                                            "PERIODNUM", "SEASON"),
                           platform::dbFailOnError);
    {
      CTavrixDBRecordset games(GTavrixSeasonDBClient::GetSeasonDB());
      games.Open(platform::dbOpenSnapshot, PerGameQuery(where));
      CTavrixDBRecordset played(GTavrixSeasonDBClient::GetSeasonDB());
      played.Open(platform::dbOpenDynaset, platform::Format("SELECT * FROM %s;", "SEASONPLAYED"));
      for (; !games.IsEOF(); games.MoveNext()) CopyFlags(games, played, goalie);
    }
    transaction.Commit();
    return 1;
  } catch (const platform::CException& error) {
    if (platform::IsDaoError(error, platform::kDaoItemNotFound)) {
      platform::ShowMessage(kOutdatedSeason, "", platform::MB_OK);
    } else {
      ShowExceptionMessage(error);
    }
    return 0;
  }
}
