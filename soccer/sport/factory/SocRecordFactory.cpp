#include "soccer/sport/factory/SocRecordFactory.h"

#include "soccer/reports/SocReportFactory.h"
#include "soccer/sport/tables/SocCompRec.h"

CTavrixDBCompRec* CVXSocRecordFactory::NewCompetitionRecord() { return new CVXSocCompRec; }

CTavrixPOReportFactory* CVXSocRecordFactory::NewPOReportFactoryRecord() { return new CVXSocReportFactory; }
