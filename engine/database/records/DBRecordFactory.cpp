#include "engine/database/records/DBRecordFactory.h"

#include <vector>

#include "engine/database/records/DBRecordFactoryClient.h"

namespace {

// The living factories, oldest first; never destroyed, since a factory may
// outlive the program's other statics.
std::vector<CTavrixDBRecordFactory*>& LivingFactories() {
  static auto* factories = new std::vector<CTavrixDBRecordFactory*>;
  return *factories;
}

}  // namespace

CTavrixDBRecordFactory::CTavrixDBRecordFactory() {
  LivingFactories().push_back(this);
  GTavrixDBRecordFactoryClient::SetFactory(this);
}

CTavrixDBRecordFactory::~CTavrixDBRecordFactory() {
  auto& factories = LivingFactories();
  std::erase(factories, this);
  if (GTavrixDBRecordFactoryClient::GetFactory() == this)
    GTavrixDBRecordFactoryClient::SetFactory(factories.empty() ? nullptr : factories.back());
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
