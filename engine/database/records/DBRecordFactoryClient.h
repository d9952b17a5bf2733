// Reaches the registered record factory; every operation gives null while
// no factory is registered.
#pragma once

#include "engine/database/records/DBRecordFactory.h"
#include "engine/foundation/types/Installed.h"

// Each request looks the factory up anew, so a factory constructed or destroyed between two calls
// counts at once. Nothing is cached here, and the object made passes straight to the caller, who
// owns it.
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
  using Registration = TInstalled<CTavrixDBRecordFactory>::CRegistration;
  // Null while no factory is registered. The pointer is good only while that factory lives, so use
  // it at once and do not keep it.
  static CTavrixDBRecordFactory* GetFactory() { return TInstalled<CTavrixDBRecordFactory>::Get(); }
  // Every factory installs itself when made; a program may install one again
  // to make it the newest.
  [[nodiscard]] static Registration Install(CTavrixDBRecordFactory* factory) {
    // The caller has to hold the returned registration for as long as this installation is to
    // last.
    return TInstalled<CTavrixDBRecordFactory>::Install(factory);
  }

 private:
  // Record is deduced from the member pointer, so one null check serves every record type.
  template <typename Record>
  static Record* Make(Record* (CTavrixDBRecordFactory::*make)()) {
    CTavrixDBRecordFactory* factory = GetFactory();
    // A call through a member pointer is still virtual: naming the base operation runs the sport's
    // override when there is one.
    return factory ? (factory->*make)() : nullptr;
  }
};
