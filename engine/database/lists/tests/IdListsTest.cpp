/*
 * Checks splitting and joining of id lists, including empty pieces, a separator of two characters
 * and ids that are negative as signed numbers.
 */
#include "engine/database/lists/IdLists.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<uint32_t>;

TEST(IdListsTest, SplitsTextAtTheSeparatorSkippingEmptyPieces) {
  const struct {
    const char* text;
    const char* separator;
    Ids ids;
  } cases[] = {
      {"12,,34,", ",", {12, 34}},
      {"", ",", {}},
      {"7", ",", {7}},
      {",5", ",", {5}},
      {"1, 2, 3", ", ", {1, 2, 3}},
      {"x,-1", ",", {0, 0xFFFFFFFF}},
  };
  for (const auto& c : cases) {
    // The 99 must be gone afterwards, which shows that the array is emptied even for an empty
    // text.
    Ids ids = {99};
    LoadDWordIdArrayFromString(ids, c.text, c.separator);
    EXPECT_EQ(ids, c.ids) << c.text;
  }
}

TEST(IdListsTest, JoinsIdsAndTexts) {
  EXPECT_EQ(BuildCompIdArrayString({}, ","), "");
  EXPECT_EQ(BuildCompIdArrayString({1, 2, 3}, ", "), "1, 2, 3");
  // The counterpart of the "-1" piece above, which is read as 0xFFFFFFFF.
  EXPECT_EQ(BuildCompIdArrayString({0xFFFFFFFF}, ","), "-1");
  EXPECT_EQ(BuildStringFromArray({"a", "b"}, ";"), "a;b");
}

}  // namespace
