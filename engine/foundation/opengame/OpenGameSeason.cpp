/*
 * Looks up the season role anew at each Get and falls back to a shared local object when none is
 * installed.
 */
#include "engine/foundation/opengame/OpenGameSeason.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"

namespace {

class CNoOpenGame : public ITavrixOpenGameSeason {
 public:
  int IsCompOpen() const override { return 0; }
  std::string GetOpenSeason() const override { return {}; }
};

}  // namespace

ITavrixOpenGameSeason& ITavrixOpenGameSeason::Get() {
  static CNoOpenGame noOpenGame;
  return GTavrixOpenGameRoles::Get<ITavrixOpenGameSeason>(noOpenGame);
}
