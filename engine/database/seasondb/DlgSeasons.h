// The season schema update: brings a season database up to the current
// template "Season.mdb" by copying the season's rows into a work copy of the
// template ("Update.mdb" in the season folder) and putting the copy in place
// of the season database. Tables and columns the template adds appear with
// their defaults; COMPTYPE keeps the template's rows. A season with an open
// competition (ITavrixOpenGameSeason) is not updated. A season older than the
// TEAMS table takes its teams and players from the system database and keeps
// only the teams that play in one of its competitions.
#pragma once

#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "platform/text/Text.h"

class CTavrixDlgSeasons {
 public:
  // 1 when the season database was replaced by its updated copy. With the
  // flag 0 no message is shown, except a failed rename, after which the old
  // database is back at its path. Database errors while the rows are copied
  // leave as CDaoException; the season file stays as it was. The season is
  // reopened when it was the open one.
  static int UpdateSeason(const std::string& season, int showMessages);
  // Copies the rows of a table of the database at the source path into the
  // same table of the target: the source fields the target has, or all
  // columns without a field list. Tables another sport keeps only in its
  // template are skipped; baseball first empties the target's ROSTERS.
  // Database errors leave as CDaoException.
  static int InsertTableInfo(platform::CDaoDatabase* target, const std::string& sourcePath,
                             const std::string& table, const platform::StringArray* sourceFields);
  // Puts back a season database that an update cut short by the end of its
  // process left only under its kept name.
  static void RecoverInterruptedUpdate(const std::filesystem::path& seasonFile);
  // The table's field names in table order; 0 without a database or a name.
  static int GetArrayFields(platform::CDaoDatabase* database, const std::string& table,
                            platform::StringArray& fields);

 protected:
  // Removes the season's teams that play in no competition, with their
  // players, and clears every league id and player team code, in one
  // transaction: a database error leaves as CDaoException with nothing
  // removed. The season database is closed afterwards.
  static void RemoveExtraTeamsPlayers(const std::string& season);
};
