/*
 * Extends the engine's player merge to the soccer tables by replacing the other player's id with
 * this record's own in each listed column.
 */
#include "soccer/sport/tables/SocPlayerRec.h"

#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/Database.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

namespace {

// The soccer columns that name a player: table and column.
constexpr const char* kPlayerColumns[][2] = {
    {"CARDS", "PLRID"},    {"GOALS", "PLRID"},                {"GOALS", "ASST1ID"},
    {"GOALS", "ASST2ID"},  {"SHOOTOUT", "PLRID"},             {"COMPETITIONS", "HOMEGOALIEID"},
    {"COMPETITIONS", "GUESTGOALIEID"},
};

}  // namespace

int CVXSocPlayerRec::MergePlridStats(uint32_t otherPlrid) {
  if (!CTavrixDBPlayerRec::MergePlridStats(otherPlrid)) return 0;
  try {
    // A new column that holds a player id must join the list, or its rows keep the old id after a
    // merge.
    for (const auto& [table, column] : kPlayerColumns) {
      GetDatabaseObject()->Execute(
          platform::Format("UPDATE %s SET %s = %u WHERE %s = %u", table, column, GetAutoNumber(), column, otherPlrid),
          platform::dbFailOnError);
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
