/*
 * Checks that the first use shows the setup message just once and that no call leaves the system
 * database open.
 */
#include "engine/database/seasondb/SystemDBClient.h"

#include <gtest/gtest.h>

#include "platform/ui/PromptRecorder.h"

namespace {

TEST(SystemDBClientTest, FirstUseSaysSoOnceAndNothingIsEverOpened) {
  platform::ScopedPromptRecorder prompt;
  // The flag is static, so clearing it makes the next call a first use again.
  GTavrixSystemDBSingleton::bInit = 0;
  EXPECT_FALSE(GTavrixSystemDBClient::IsSystemOpen());
  GTavrixSystemDBClient::ForceRefreshCache();
  GTavrixSystemDBClient::CloseSystem();
  EXPECT_EQ(prompt->Texts(), std::vector<std::string>{"not sure what to do"});

  GTavrixSystemDBClient::OpenSystem({});
  EXPECT_FALSE(GTavrixSystemDBClient::IsSystemOpen());
  EXPECT_EQ(prompt->Texts(), (std::vector<std::string>{"not sure what to do", "oops what to do"}));
}

}  // namespace
