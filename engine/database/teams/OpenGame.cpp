#include "engine/database/teams/OpenGame.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"

namespace {

class CNoOpenGame : public ITavrixOpenGame {
 public:
  int IsCompOpen() const override { return 0; }
  std::string GetOpenSeason() const override { return {}; }
  TCompID GetOpenCompID() const override { return {}; }
  int GetTeam(CTavrixDBTeamRec&) const override { return 0; }
  int GetPlayer(CTavrixDBPlayerRec&) override { return 0; }
  int GetIDFromJersey(const std::string&, const TTmID&, TPlrID&) override { return 0; }
};

}  // namespace

ITavrixOpenGame& ITavrixOpenGame::Get() {
  // Static because Get returns a reference to it, which has to outlive the call.
  static CNoOpenGame noOpenGame;
  return GTavrixOpenGameRoles::Get<ITavrixOpenGame>(noOpenGame);
}
