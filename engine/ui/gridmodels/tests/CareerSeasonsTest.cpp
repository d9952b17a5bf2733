/*
 * Types text into both columns over a fake season map and checks the text returned to the cell as
 * well as the value stored, which must agree.
 */
#include "engine/ui/gridmodels/CareerSeasons.h"

#include <gtest/gtest.h>

#include "engine/ui/gridmodels/testing/FakeCareerSeasons.h"

namespace {

TEST(CareerSeasonsTest, PrintNamesAndOrdersAreCleanedBeforeTheyAreStored) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // The 25 letters are cut after T, the twentieth.
  for (const Case& c : {Case{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"}, Case{"O'Brien's", "OBriens"},
                        Case{"", " "}, Case{"Fall 2024", "Fall 2024"}}) {
    SCOPED_TRACE(c.typed);
    career_testing::FakeCareerSeasons seasons;
    CTavrixCareerSeasonEdits edits(seasons);
    ASSERT_EQ(edits.Load(), 1);
    // Row 1 of the fake map is Spring 2024, and the store is keyed by that full name rather than
    // by "Spring 24".
    EXPECT_EQ(edits.SetPrintName(1, c.typed), c.stored);
    EXPECT_EQ(seasons.m_names, (std::vector<std::string>{"Spring 2024=" + std::string(c.stored)}));
  }
  // Text that is not a number is stored as 0.
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{{"-3", "3"}, {"7", "7"}, {"x", "0"}}) {
    career_testing::FakeCareerSeasons seasons;
    CTavrixCareerSeasonEdits edits(seasons);
    edits.Load();
    EXPECT_EQ(edits.SetPrintOrder(0, typed), shown);
    EXPECT_EQ(seasons.m_orders, (std::vector<std::string>{"Fall 2023=" + shown}));
  }
}

}  // namespace
