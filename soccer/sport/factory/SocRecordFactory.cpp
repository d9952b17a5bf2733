/*
 * Creates the soccer records and report catalogue that the engine asks for, and keeps the soccer
 * report classes installed while the factory lives.
 */
#include "soccer/sport/factory/SocRecordFactory.h"

#include "soccer/reports/SocReportFactory.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/sport/tables/SocPlayerRec.h"

// m_reportClasses is declared before m_pPreviousClasses, so it is already built when its address
// is installed.
CVXSocRecordFactory::CVXSocRecordFactory() : m_pPreviousClasses(IVXSocReportClasses::Install(&m_reportClasses)) {}

// Installs again the classes it replaced, unless another factory replaced it meanwhile.
CVXSocRecordFactory::~CVXSocRecordFactory() {
  IVXSocReportClasses* installed = IVXSocReportClasses::Install(m_pPreviousClasses);
  if (installed != &m_reportClasses) IVXSocReportClasses::Install(installed);
}

CTavrixDBCompRec* CVXSocRecordFactory::NewCompetitionRecord() { return new CVXSocCompRec; }

CTavrixDBPlayerRec* CVXSocRecordFactory::NewPlayerRecord() { return new CVXSocPlayerRec; }

CTavrixPOReportFactory* CVXSocRecordFactory::NewPOReportFactoryRecord() { return new CVXSocReportFactory; }
