// The record factory: engine code asks it for every competition,
// team, player, period and tournament record, so a sport program can hand
// out its own record classes by deriving from it. Constructing a factory
// registers it; the newest living one is used (destroying it hands the
// registration back to the one before). Each operation returns a
// new object that the caller owns and deletes, or null.
#pragma once

#include "engine/foundation/types/Installed.h"

class CTavrixDBCompRec;
class CTavrixDBCompTypeRec;
class CTavrixDBPeriodRec;
class CTavrixDBPeriodScoreRec;
class CTavrixDBPlayDescRec;
class CTavrixDBPlayerRec;
class CTavrixDBSysInfoRec;
class CTavrixDBTeamRec;
class CTavrixDBTournRec;
class CTavrixPOReportFactory;

class CTavrixDBRecordFactory {
 public:
  CTavrixDBRecordFactory();
  CTavrixDBRecordFactory(const CTavrixDBRecordFactory&) = delete;
  CTavrixDBRecordFactory& operator=(const CTavrixDBRecordFactory&) = delete;
  virtual ~CTavrixDBRecordFactory();

  // Null here: the record classes lie above this layer, so the engine's
  // factory that makes them is CTavrixDBEngineRecordFactory
  // (engine/database/factory), which also hands out the report catalogue.
  virtual CTavrixDBCompRec* NewCompetitionRecord();
  virtual CTavrixDBCompTypeRec* NewCompetitionTypeRecord();
  virtual CTavrixDBPeriodRec* NewPeriodRecord();
  virtual CTavrixDBPeriodScoreRec* NewPeriodScoreRecord();
  // The play-description record is abstract: a sport that uses it supplies it.
  virtual CTavrixDBPlayDescRec* NewPlayDescriptionRecord();
  virtual CTavrixDBPlayerRec* NewPlayerRecord();
  // The engine has no system-information record of its own.
  virtual CTavrixDBSysInfoRec* NewSystemInfoRecord();
  virtual CTavrixDBTeamRec* NewTeamRecord();
  virtual CTavrixDBTournRec* NewTournamentRecord();
  virtual CTavrixPOReportFactory* NewPOReportFactoryRecord();

 private:
  TInstalled<CTavrixDBRecordFactory>::CRegistration m_registration;
};
