// The soccer program's record factory: the engine's records, with the soccer
// competition and player records and the soccer report catalogue in place of
// the engine's. Constructing it makes it the process-wide factory and installs
// the soccer report classes, which the catalogue creates; the program keeps
// one for its lifetime.
#pragma once

#include "engine/database/factory/EngineRecordFactory.h"
#include "soccer/reports/classes/SocReportClasses.h"

class CVXSocRecordFactory : public CTavrixDBEngineRecordFactory {
 public:
  CVXSocRecordFactory();
  ~CVXSocRecordFactory() override;
  CVXSocRecordFactory(const CVXSocRecordFactory&) = delete;
  CVXSocRecordFactory& operator=(const CVXSocRecordFactory&) = delete;

  CTavrixDBCompRec* NewCompetitionRecord() override;
  CTavrixDBPlayerRec* NewPlayerRecord() override;
  CTavrixPOReportFactory* NewPOReportFactoryRecord() override;

 private:
  CVXSocReportClasses m_reportClasses;
  IVXSocReportClasses* m_pPreviousClasses;
};
