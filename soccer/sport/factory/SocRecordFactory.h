// The soccer program's record factory: the engine's records, with the soccer
// competition record and the soccer report catalogue in place of the
// engine's. Constructing it makes it the process-wide factory; the program
// keeps one for its lifetime.
#pragma once

#include "engine/database/factory/EngineRecordFactory.h"

class CVXSocRecordFactory : public CTavrixDBEngineRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override;
  CTavrixPOReportFactory* NewPOReportFactoryRecord() override;
};
