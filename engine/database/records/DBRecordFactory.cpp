#include "engine/database/records/DBRecordFactory.h"

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/foundation/types/NewestLiving.h"

CTavrixDBRecordFactory::CTavrixDBRecordFactory() {
  TNewestLiving<CTavrixDBRecordFactory>::Add(this);
  GTavrixDBRecordFactoryClient::SetFactory(this);
}

CTavrixDBRecordFactory::~CTavrixDBRecordFactory() {
  CTavrixDBRecordFactory* newest = TNewestLiving<CTavrixDBRecordFactory>::Remove(this);
  if (GTavrixDBRecordFactoryClient::GetFactory() == this) GTavrixDBRecordFactoryClient::SetFactory(newest);
}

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
