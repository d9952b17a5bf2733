/*
 * Makes a new record of the engine's own type at every call, for callers that know only the
 * factory interface.
 */
#include "engine/database/factory/EngineRecordFactory.h"

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/CompTypeRec.h"
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/database/teams/TournRec.h"

// The record comes from plain new and belongs to the caller, who has to delete it; the factory
// keeps no pointer to it. The same holds for the methods below. Each can be overridden on its own,
// so a derived factory may replace one record type and inherit the others.
CTavrixDBCompRec* CTavrixDBEngineRecordFactory::NewCompetitionRecord() { return new CTavrixDBCompRec; }

CTavrixDBCompTypeRec* CTavrixDBEngineRecordFactory::NewCompetitionTypeRecord() { return new CTavrixDBCompTypeRec; }

CTavrixDBPeriodRec* CTavrixDBEngineRecordFactory::NewPeriodRecord() { return new CTavrixDBPeriodRec; }

CTavrixDBPeriodScoreRec* CTavrixDBEngineRecordFactory::NewPeriodScoreRecord() { return new CTavrixDBPeriodScoreRec; }

CTavrixDBPlayerRec* CTavrixDBEngineRecordFactory::NewPlayerRecord() { return new CTavrixDBPlayerRec; }

CTavrixDBTeamRec* CTavrixDBEngineRecordFactory::NewTeamRecord() { return new CTavrixDBTeamRec; }

CTavrixDBTournRec* CTavrixDBEngineRecordFactory::NewTournamentRecord() { return new CTavrixDBTournRec; }
