/*
 * Returns the installed role, or one shared default object when there is none.
 */
#include "soccer/sport/play/PlayGameData.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"

IVXSocPlayGameData& IVXSocPlayGameData::Get() {
  static IVXSocPlayGameData noOpenGame;
  return GTavrixOpenGameRoles::Get<IVXSocPlayGameData>(noOpenGame);
}
