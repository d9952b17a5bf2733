/*
 * Returns the installed open game's tables, or one shared do-nothing object.
 */
#include "soccer/sport/game/GameTables.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"

IVXSocGameTables& IVXSocGameTables::Get() {
  static IVXSocGameTables noOpenGame;
  return GTavrixOpenGameRoles::Get<IVXSocGameTables>(noOpenGame);
}
