/*
 * Checks that a living soccer factory decides which records and reports the engine's client
 * creates, and that its report classes go with it.
 */
#include "soccer/sport/factory/SocRecordFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/TeamRec.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

TEST(SocRecordFactory, EngineGetsTheSoccerCompetitionRecord) {
  {
    // Constructing the factory is enough to register it; the client calls below never receive it.
    CVXSocRecordFactory factory;
    std::unique_ptr<CTavrixDBCompRec> game(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
    EXPECT_NE(dynamic_cast<CVXSocCompRec*>(game.get()), nullptr);
    std::unique_ptr<CTavrixDBTeamRec> team(GTavrixDBRecordFactoryClient::NewTeamRecord());
    EXPECT_NE(team, nullptr);
    std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
    EXPECT_NE(dynamic_cast<CVXSocReportFactory*>(catalogue.get()), nullptr);
    // The catalogue creates the program's report classes while the factory lives.
    std::unique_ptr<CTavrixPrint> report(catalogue->CreateNewReport(CVXSocReportFactory::kPlayByPlay));
    EXPECT_NE(dynamic_cast<CVXSocPoPbp*>(report.get()), nullptr);
  }
  // The factory has ended with the block above, so its report classes are no longer installed and
  // a catalogue made directly gets no play-by-play report.
  EXPECT_EQ(std::unique_ptr<CTavrixPrint>(CVXSocReportFactory().CreateNewReport(CVXSocReportFactory::kPlayByPlay)),
            nullptr);
}

}  // namespace
