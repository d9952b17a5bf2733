/*
 * Turns a report id into a newly created report object through one switch. Each constructor is
 * handed the id, so a class that serves several ids can still tell its variants apart. Callers
 * have to test the result, because an id that has no case gives no object. The labels mix
 * constants of several classes with plain numbers, and since two labels of equal value do not
 * compile, ids must differ across all those sources.
 */
#include "soccer/reports/classes/SocReportClasses.h"

#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/playbyplay/PbpDoc.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/box/PoBox.h"
#include "soccer/reports/box/PoShortBox.h"
#include "soccer/reports/conference/ConfHighLow.h"
#include "soccer/reports/conference/ConfIndividual.h"
#include "soccer/reports/conference/ConfStandings.h"
#include "soccer/reports/conference/ConfTeam.h"
#include "soccer/reports/gamebygame/GameByGame.h"
#include "soccer/reports/highs/High.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "soccer/reports/season/CumIndividual.h"
#include "soccer/reports/season/CumTeam.h"
#include "soccer/reports/season/SeasonResults.h"
#include "soccer/reports/shotchart/PoScIndividual.h"
#include "soccer/reports/shotchart/PoScTeam.h"

// The object comes from new and no pointer to it is kept here, so the caller owns it and has to
// delete it.
CTavrixPrint* CVXSocReportClasses::NewReport(int reportID) {
  switch (reportID) {
    case CVXSocReportFactory::kBoxScore:
    case CVXSocReportFactory::kOfficialBox:
      return new CVXSocPOBox(reportID);
    case CVXSocReportFactory::kShortBox:
      return new CVXSocPOShortBox(reportID);
    case CVXSocReportFactory::kPlayByPlay:
      // The document is looked up now, not at export. The cast gives null when there is no active
      // document or it is of another kind, and the report is still created with that null.
      return new CVXSocPoPbp(dynamic_cast<CTavrixPbpDoc*>(ITavrixActiveCompDocument::GetActiveDocument()), reportID);
    case CVXSocReportFactory::kSeasonIndividual:
    case CVXSocReportFactory::kSeasonIndividualMinutes:
      return new CVXSocPOCumIndividual(reportID);
    case CVXSocPOSeasonResults::kResults:
    case CVXSocPOSeasonResults::kDetailedResults:
      return new CVXSocPOSeasonResults(reportID);
    case 304:
      return new CVXSocPOCumTeam(reportID);
    case 400:
      return new CVXSocPOGbgPlayer(reportID);
    case 401:
      return new CVXSocPOGbgIndividual(reportID);
    case 402:
      return new CVXSocPOGbgIndGoalie(reportID);
    case 403:
      return new CVXSocPOGbgGoalie(reportID);
    case 500:
      return new CVXSocPOHighTeam(reportID);
    case 501:
      return new CVXSocPOHighIndividual(reportID);
    case 502:
      return new CVXSocPOHighPlayer(reportID);
    case 600:
      return new CVXSocPoScTeamBoth(reportID);
    case 601:
    case 602:
      return new CVXSocPoScTeamSingle(reportID);
    case 603:
    case 604:
      return new CVXSocPoScIndividual(reportID);
    case 605:
    case 606:
      return new CVXSocPoScIndividualAll(reportID);
    case UVXSocConfDefinitions::kTeamStats:
      return new CVXSocPOConfTeam(reportID);
    case UVXSocConfDefinitions::kIndividualStats:
      return new CVXSocPOConfIndividual(reportID);
    case UVXSocConfDefinitions::kStandings:
    case UVXSocConfDefinitions::kStandingsOneLine:
      return new CVXSocPOConfStandings(reportID);
    // Four ids share one class, which works out team or player and high or low from the id.
    case UVXSocConfDefinitions::kTeamHigh:
    case UVXSocConfDefinitions::kTeamLow:
    case UVXSocConfDefinitions::kIndividualHigh:
    case UVXSocConfDefinitions::kIndividualLow:
      return new CVXSocPOConfHighLow(reportID);
    default:
      return nullptr;
  }
}
