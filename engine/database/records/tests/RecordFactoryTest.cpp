/*
 * Checks which factory serves as factories come and go, in and out of construction order. The
 * registration is shared by the whole process, so each test lets its factories die and ends by
 * checking that none is left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/database/records/DBRecordFactoryClient.h"

namespace {

// A sport's factory that hands out its own competition records.
class SportFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override {
    ++m_competitions;
    // Null will do, because the test only counts the calls.
    return nullptr;
  }
  int m_competitions = 0;
};

// Makes the protected GetFactory public so that the tests can compare addresses.
class FactoryClient : public GTavrixDBRecordFactoryClient {
 public:
  using GTavrixDBRecordFactoryClient::GetFactory;
};

TEST(RecordFactoryTest, TheLastFactoryConstructedServes) {
  EXPECT_EQ(GTavrixDBRecordFactoryClient::NewTeamRecord(), nullptr);
  {
    CTavrixDBRecordFactory engine;
    EXPECT_EQ(FactoryClient::GetFactory(), &engine);
    SportFactory sport;
    EXPECT_EQ(FactoryClient::GetFactory(), &sport);
    GTavrixDBRecordFactoryClient::NewCompetitionRecord();
    EXPECT_EQ(sport.m_competitions, 1);
    // The sport does not override this one, so the base version answers.
    EXPECT_EQ(GTavrixDBRecordFactoryClient::NewSystemInfoRecord(), nullptr);
    EXPECT_EQ(GTavrixDBRecordFactoryClient::NewPlayDescriptionRecord(), nullptr);
  }
  EXPECT_EQ(FactoryClient::GetFactory(), nullptr);
}

TEST(RecordFactoryTest, AFactoryGoingHandsTheRegistrationToTheNewestOneLeft) {
  {
    CTavrixDBRecordFactory program;
    auto window = std::make_unique<SportFactory>();
    auto dialog = std::make_unique<SportFactory>();
    window.reset();  // not the registered one: the registration stays
    EXPECT_EQ(FactoryClient::GetFactory(), dialog.get());
    // The window's factory has already gone, so the registration must skip it and fall back to the
    // program's.
    dialog.reset();
    EXPECT_EQ(FactoryClient::GetFactory(), &program) << "never a factory that is gone";
  }
  EXPECT_EQ(FactoryClient::GetFactory(), nullptr);
}

}  // namespace
