// The soccer program's record factory: the engine's records, with the soccer
// competition record in place of the engine's. Constructing it makes it the
// process-wide factory; the program keeps one for its lifetime. The soccer
// report factory joins it with the soccer reports.
#pragma once

#include "engine/database/factory/EngineRecordFactory.h"

class CVXSocRecordFactory : public CTavrixDBEngineRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override;
};
