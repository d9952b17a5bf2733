/*
 * Supplies the game data interface at all times, so callers need no null check. Get asks the open
 * game's roles for an installed implementation and passes a fallback object whose answers are
 * zero, empty or failure.
 */
#include "engine/playbyplay/PbpGameData.h"

#include "engine/foundation/opengame/OpenGameRolesClient.h"
#include "engine/foundation/types/PlrIDArray.h"

namespace {

// The answers while no game is open.
class CNoOpenGame : public ITavrixPbpGameData {
 public:
  uint32_t GetOpenCompIDValue() const override { return 0; }
  void SetDocument(CTavrixPbpDoc*) override {}
  void RecordFileDigest(const std::string&) override {}
  IQelLibEditableObjectDocument* GetDocument() override { return nullptr; }
  // The two team ids are left untouched, so a caller must set them itself on false, as
  // CTavrixCompetition::GetString does.
  bool GetCompetitionTeams(uint32_t, TTmID&, TTmID&) const override { return false; }
  std::string GetTeamShortName(const TTmID&) const override { return {}; }
  std::string GetTeamAbbr(const TTmID&) const override { return {}; }
  TPlrID GetTeamPlayer(const TTmID&) const override { return {}; }
  TTmID GetPlayerTeam(const TPlrID&) const override { return {}; }
  std::string GetFirstName(const TPlrID&) const override { return {}; }
  std::string GetLastName(const TPlrID&) const override { return {}; }
  std::string GetJerseyNumber(const TPlrID&) const override { return {}; }
  int GetIDFromJersey(const std::string&, const TTmID&, TPlrIDArray& players) override;
  // Zero means not written, which makes CTavrixPeriod::SetStats report failure when no game is
  // open.
  int AddToStat(const std::string&, const TPlrID&, int32_t) override { return 0; }
  int SetStat(const std::string&, const TPlrID&, int32_t) override { return 0; }
};

int CNoOpenGame::GetIDFromJersey(const std::string&, const TTmID&, TPlrIDArray& players) {
  // Emptied so that a caller reusing the array does not take players of an earlier look-up for a
  // result.
  players.RemoveAll();
  return 0;
}

}  // namespace

ITavrixPbpGameData& ITavrixPbpGameData::Get() {
  // Built once, on the first call, and shared by all callers, which works because it holds no
  // state.
  static CNoOpenGame noOpenGame;
  return GTavrixOpenGameRoles::Get<ITavrixPbpGameData>(noOpenGame);
}
