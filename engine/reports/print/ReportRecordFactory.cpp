/*
 * Creates a separate engine report catalogue on the heap for every call.
 */
#include "engine/reports/print/ReportRecordFactory.h"

#include "engine/reports/print/ReportFactory.h"

CTavrixPOReportFactory* CTavrixDBReportRecordFactory::NewPOReportFactoryRecord() { return new CTavrixPOReportFactory; }
