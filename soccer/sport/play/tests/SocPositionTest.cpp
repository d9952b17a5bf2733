/*
 * Checks the two lookups between position texts and position sub-types. They are not exact
 * inverses, as several sub-types share the empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

// Case is ignored but the whole text must match, so "GK" and " G" give SOC_SUB_NONE. Empty text is
// a valid "no position" with a code of its own.
TEST(SocPositionTest, SubTypeOfPositionText) {
  const struct {
    std::string text;
    int32_t subType;
  } cases[] = {{"F", SOC_SUB_POS_FORWARD},     {"mf", SOC_SUB_POS_MIDFIELDER}, {"D", SOC_SUB_POS_DEFENDER},
               {"g", SOC_SUB_POS_GOALKEEPER},  {"", SOC_SUB_POS_NONE},         {"GK", SOC_SUB_NONE},
               {" G", SOC_SUB_NONE}};
  for (const auto& c : cases) EXPECT_EQ(CVXSocSegment::GetPositionSubType(c.text), c.subType) << c.text;
}

TEST(SocPositionTest, PositionTextOfSubType) {
  const struct {
    int32_t subType;
    std::string text;
  } cases[] = {{SOC_SUB_POS_GOALKEEPER, "G"}, {SOC_SUB_POS_DEFENDER, "D"}, {SOC_SUB_POS_MIDFIELDER, "MF"},
               {SOC_SUB_POS_FORWARD, "F"},    {SOC_SUB_POS_NONE, ""},      {SOC_SUB_NONE, ""},
               {SOC_SUB_RED_CARD, ""}};
  for (const auto& c : cases) EXPECT_EQ(CVXSocSegment::GetPositionCode(c.subType), c.text) << c.subType;
}

}  // namespace
