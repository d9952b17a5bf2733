#include "soccer/sport/factory/SocRecordFactory.h"

#include "soccer/reports/SocReportFactory.h"
#include "soccer/sport/tables/SocCompRec.h"

CVXSocRecordFactory::CVXSocRecordFactory() : m_pPreviousClasses(IVXSocReportClasses::Install(&m_reportClasses)) {}

// Installs again the classes it replaced, unless another factory replaced it meanwhile.
CVXSocRecordFactory::~CVXSocRecordFactory() {
  IVXSocReportClasses* installed = IVXSocReportClasses::Install(m_pPreviousClasses);
  if (installed != &m_reportClasses) IVXSocReportClasses::Install(installed);
}

CTavrixDBCompRec* CVXSocRecordFactory::NewCompetitionRecord() { return new CVXSocCompRec; }

CTavrixPOReportFactory* CVXSocRecordFactory::NewPOReportFactoryRecord() { return new CVXSocReportFactory; }
