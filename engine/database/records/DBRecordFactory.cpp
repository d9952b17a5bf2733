/*
 * Puts each factory into the shared registration as it is constructed, and answers null from the
 * base version of every operation. A sport overrides the operations it has records for, so a
 * caller must expect null from the others.
 */
#include "engine/database/records/DBRecordFactory.h"

#include "engine/database/records/DBRecordFactoryClient.h"

// Runs before a derived constructor's body: a request arriving in between reaches these base
// versions and gets null.
CTavrixDBRecordFactory::CTavrixDBRecordFactory() : m_registration(TInstalled<CTavrixDBRecordFactory>::Install(this)) {}

CTavrixDBRecordFactory::~CTavrixDBRecordFactory() = default;

CTavrixDBCompRec* CTavrixDBRecordFactory::NewCompetitionRecord() { return nullptr; }

CTavrixDBCompTypeRec* CTavrixDBRecordFactory::NewCompetitionTypeRecord() { return nullptr; }

CTavrixDBPeriodRec* CTavrixDBRecordFactory::NewPeriodRecord() { return nullptr; }

CTavrixDBPeriodScoreRec* CTavrixDBRecordFactory::NewPeriodScoreRecord() { return nullptr; }

CTavrixDBPlayDescRec* CTavrixDBRecordFactory::NewPlayDescriptionRecord() { return nullptr; }

CTavrixDBPlayerRec* CTavrixDBRecordFactory::NewPlayerRecord() { return nullptr; }

CTavrixDBSysInfoRec* CTavrixDBRecordFactory::NewSystemInfoRecord() { return nullptr; }

CTavrixDBTeamRec* CTavrixDBRecordFactory::NewTeamRecord() { return nullptr; }

CTavrixDBTournRec* CTavrixDBRecordFactory::NewTournamentRecord() { return nullptr; }

CTavrixPOReportFactory* CTavrixDBRecordFactory::NewPOReportFactoryRecord() { return nullptr; }
