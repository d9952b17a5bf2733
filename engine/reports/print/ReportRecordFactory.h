// The engine's record factory that also hands out the engine's report
// catalogue, for the programs and tests without a sport's own.
#pragma once

#include "engine/database/factory/EngineRecordFactory.h"

class CTavrixDBReportRecordFactory : public CTavrixDBEngineRecordFactory {
 public:
  CTavrixPOReportFactory* NewPOReportFactoryRecord() override;
};
