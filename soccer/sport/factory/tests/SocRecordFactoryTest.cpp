#include "soccer/sport/factory/SocRecordFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/TeamRec.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

// Drops the registration, which a factory keeps after its destruction.
class FactoryClient : public GTavrixDBRecordFactoryClient {
 public:
  using GTavrixDBRecordFactoryClient::SetFactory;
};

TEST(SocRecordFactory, EngineGetsTheSoccerCompetitionRecord) {
  {
    CVXSocRecordFactory factory;
    std::unique_ptr<CTavrixDBCompRec> game(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
    EXPECT_NE(dynamic_cast<CVXSocCompRec*>(game.get()), nullptr);
    std::unique_ptr<CTavrixDBTeamRec> team(GTavrixDBRecordFactoryClient::NewTeamRecord());
    EXPECT_NE(team, nullptr);
  }
  FactoryClient::SetFactory(nullptr);
}

}  // namespace
