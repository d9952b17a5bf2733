// The engine's record factory hands out the engine's report catalogue.
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/reports/print/ReportFactory.h"

CTavrixPOReportFactory* CTavrixDBEngineRecordFactory::NewPOReportFactoryRecord() { return new CTavrixPOReportFactory; }
