// A recording stand-in for the open game and the season database: answers
// from the tables a test fills, keeps every statistics write, and serves as
// the open game's document holder for the nodes' saves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/PbpGameData.h"

class CGameDataDouble : public ITavrixPbpGameData {
 public:
  struct STeam {
    std::string m_sShortName;
    std::string m_sAbbr;
    uint32_t m_nTeamPlayer = 0;
  };
  struct SPlayer {
    uint32_t m_nTeam = 0;
    std::string m_sFirst;
    std::string m_sLast;
    std::string m_sJersey;
  };
  struct SWrite {
    std::string m_sColumn;
    uint32_t m_nPlayer;
    int32_t m_nValue;
    bool m_bAdd;
    bool operator==(const SWrite&) const = default;
  };

  // Installs itself as the open game's game data and document holder; the
  // destructor puts back the roles it replaced.
  CGameDataDouble();
  ~CGameDataDouble() override;
  CGameDataDouble(const CGameDataDouble&) = delete;
  CGameDataDouble& operator=(const CGameDataDouble&) = delete;

  uint32_t GetOpenCompIDValue() const override { return m_nOpenCompID; }
  void SetDocument(CTavrixPbpDoc* document) override { m_pDocument = document; }
  void RecordFileDigest(const std::string&) override {}
  IQelLibEditableObjectDocument* GetDocument() override;
  bool GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const override;
  std::string GetTeamShortName(const TTmID& team) const override;
  std::string GetTeamAbbr(const TTmID& team) const override;
  TPlrID GetTeamPlayer(const TTmID& team) const override;
  TTmID GetPlayerTeam(const TPlrID& player) const override;
  std::string GetFirstName(const TPlrID& player) const override;
  std::string GetLastName(const TPlrID& player) const override;
  std::string GetJerseyNumber(const TPlrID& player) const override;
  // The team's players whose jersey compares equal.
  int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrIDArray& players) override;
  // Recorded; like the database they fail for a player id that is not valid.
  int AddToStat(const std::string& column, const TPlrID& player, int32_t n) override;
  int SetStat(const std::string& column, const TPlrID& player, int32_t value) override;
  // With m_bHoldsValues, the value the writes left in the column (one row
  // per player: the periods are not told apart); otherwise nothing is held.
  int GetHeldStat(const std::string& column, const TPlrID& player, int32_t& value) override;

  uint32_t m_nOpenCompID = 0;
  CTavrixPbpDoc* m_pDocument = nullptr;
  // COMPID -> (visitor, home)
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> m_competitions;
  std::map<uint32_t, STeam> m_teams;
  std::map<uint32_t, SPlayer> m_players;
  std::vector<SWrite> m_writes;
  bool m_bHoldsValues = false;
  std::map<std::pair<std::string, uint32_t>, int32_t> m_held;

 private:
  CScopedOpenGameRoles m_installed;
};
