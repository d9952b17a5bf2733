// The engine's record factory: hands out the engine's own competition,
// competition-type, period, period-score, player, team and tournament
// records (the engine's report catalogue comes with
// CTavrixDBReportRecordFactory, engine/reports/print). A sport program
// constructs one at start-up (or its own factory derived from this one),
// which registers it.
#pragma once

#include "engine/database/records/DBRecordFactory.h"

class CTavrixDBEngineRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override;
  CTavrixDBCompTypeRec* NewCompetitionTypeRecord() override;
  CTavrixDBPeriodRec* NewPeriodRecord() override;
  CTavrixDBPeriodScoreRec* NewPeriodScoreRecord() override;
  CTavrixDBPlayerRec* NewPlayerRecord() override;
  CTavrixDBTeamRec* NewTeamRecord() override;
  CTavrixDBTournRec* NewTournamentRecord() override;
};
