#include "soccer/sport/factory/SocRecordFactory.h"

#include "soccer/sport/tables/SocCompRec.h"

CTavrixDBCompRec* CVXSocRecordFactory::NewCompetitionRecord() { return new CVXSocCompRec; }
