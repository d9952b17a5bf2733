// Reads the open game's play-by-play document for what no table keeps:
// whether it holds soccer plays, where the shots of a player or a team were
// taken, and each player's time on the field in a period (in goal and in
// any other position), which it writes to the per-period statistics.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/database/records/DocumentParser.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"

class CTavrixPeriod;
class CVXSocShotArray;

class CVXSocDocumentParser : public ITavrixDocumentParser, public GTavrixPlayDialogClient {
 public:
  // One player's time on the field.
  struct Player {
    uint32_t m_nPlrID;
    int32_t m_nGoalkeeperSeconds;
    int32_t m_nFieldSeconds;
    int32_t m_bGoalkeeper;  // the current or last stint is in goal
    int32_t m_nStintStart;  // elapsed match seconds
    int32_t m_bOnField;
  };
  // The working state of one time computation.
  struct TimeSheet {
    std::vector<Player> m_home;
    std::vector<Player> m_visitor;
    TTime m_endTime{0};
  };

  explicit CVXSocDocumentParser(CTavrixPbpDoc* document) : ITavrixDocumentParser(document) {}
  ~CVXSocDocumentParser() override = default;

  // True when any node of the document (the parser's own when null) is a
  // soccer play.
  int ParseDocument(int flag, CTavrixPbpDoc* document) override;
  // True for a soccer play.
  int ParseObject(int flag, platform::CObject* object) override;

  // The markers of a valid player's shots; an invalid player leaves the list.
  void CollectPlayerShots(CVXSocShotArray& shots, const TPlrID& player,
                          const std::vector<uint32_t>& periods);
  // The markers of a team's shots, of both teams for team 0.
  void CollectTeamShots(CVXSocShotArray& shots, const TTmID& team,
                        const std::vector<uint32_t>& periods);
  // The markers of the periods listed (0: all periods), of the player when
  // valid, else of the team. An empty list leaves the shot list as it was.
  void CollectShots(CVXSocShotArray& shots, const std::vector<uint32_t>& periods, const TTmID& team,
                    const TPlrID& player);

  // Time on the field of one period (0 or less: the open period) up to
  // `endTime` seconds of elapsed match time, written as "MINUTES" (seconds
  // in goal), "MINUTES_NGL" (whole minutes elsewhere), "PLAYED" and
  // "PLAYED_GL".
  void ComputeTimes(int32_t endTime, int period);

 private:
  static bool CollectPeriodTimes(const CTavrixPeriod* period, TimeSheet& sheet);
  static void TrackSubstitution(const TPlrID& incoming, const TPlrID& outgoing, int32_t time,
                                std::vector<Player>& players, bool goalkeeper);
  static void WriteTimes(const TimeSheet& sheet, int period);
};
