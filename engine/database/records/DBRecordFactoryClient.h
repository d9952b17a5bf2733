// Reaches the registered record factory; every operation gives null while
// no factory is registered.
#pragma once

#include "engine/database/records/DBRecordFactory.h"

class GTavrixDBRecordFactoryClient {
 public:
  GTavrixDBRecordFactoryClient() = default;
  GTavrixDBRecordFactoryClient(const GTavrixDBRecordFactoryClient&) = default;
  GTavrixDBRecordFactoryClient& operator=(const GTavrixDBRecordFactoryClient&) = default;
  virtual ~GTavrixDBRecordFactoryClient() = default;

  static CTavrixDBCompRec* NewCompetitionRecord() { return Make(&CTavrixDBRecordFactory::NewCompetitionRecord); }
  static CTavrixDBCompTypeRec* NewCompetitionTypeRecord() {
    return Make(&CTavrixDBRecordFactory::NewCompetitionTypeRecord);
  }
  static CTavrixDBPeriodRec* NewPeriodRecord() { return Make(&CTavrixDBRecordFactory::NewPeriodRecord); }
  static CTavrixDBPeriodScoreRec* NewPeriodScoreRecord() { return Make(&CTavrixDBRecordFactory::NewPeriodScoreRecord); }
  static CTavrixDBPlayDescRec* NewPlayDescriptionRecord() {
    return Make(&CTavrixDBRecordFactory::NewPlayDescriptionRecord);
  }
  static CTavrixDBPlayerRec* NewPlayerRecord() { return Make(&CTavrixDBRecordFactory::NewPlayerRecord); }
  static CTavrixDBSysInfoRec* NewSystemInfoRecord() { return Make(&CTavrixDBRecordFactory::NewSystemInfoRecord); }
  static CTavrixDBTeamRec* NewTeamRecord() { return Make(&CTavrixDBRecordFactory::NewTeamRecord); }
  static CTavrixDBTournRec* NewTournamentRecord() { return Make(&CTavrixDBRecordFactory::NewTournamentRecord); }
  static CTavrixPOReportFactory* NewPOReportFactoryRecord() {
    return Make(&CTavrixDBRecordFactory::NewPOReportFactoryRecord);
  }

 protected:
  friend class CTavrixDBRecordFactory;
  static CTavrixDBRecordFactory* GetFactory() { return m_pFactory; }
  static void SetFactory(CTavrixDBRecordFactory* factory) { m_pFactory = factory; }

  static inline CTavrixDBRecordFactory* m_pFactory = nullptr;  // not owned

 private:
  template <typename Record>
  static Record* Make(Record* (CTavrixDBRecordFactory::*make)()) {
    return m_pFactory ? (m_pFactory->*make)() : nullptr;
  }
};
