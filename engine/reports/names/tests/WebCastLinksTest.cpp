#include <gtest/gtest.h>

#include <filesystem>

#include "engine/reports/names/tests/RecordNamesFixture.h"

namespace teams_testing {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(VX_RECORD_NAMES_TEST_DATA) / "WebCastLinks.golden.html";

// Two months of webcast games: the first of a month, two games on one day,
// results with and without records, a draw, and the same day number in the
// next month; a game that is no webcast stays off the page.
TEST_F(RecordNamesTest, WebCastLinksPage) {
  const uint32_t eagles = Team("Eagles", "EAG");
  const uint32_t hawks = Team("A&M <Hawks>", "HAW");
  const uint32_t owls = Team("O'Hare Owls", "OWL", 0, 1);
  Game(eagles, hawks, 2012, 9, 1, 19);
  CTavrixDBCompRec win = Game(owls, eagles, 2012, 9, 1, 11, CS_COMPLETE, {{2, 0}, {1, 1}});
  win.SetHomeRecord("4-1");
  win.SetVisitorRecord("2-3");
  ASSERT_EQ(win.SetRecord(), 1);
  Game(hawks, owls, 2012, 9, 15, 16, CS_COMPLETE, {{1, 1}});
  Game(eagles, owls, 2012, 9, 20, 16, CS_NOT_STARTED, {}, 0);
  Game(hawks, eagles, 2012, 10, 15, 18, CS_INCOMPLETE, {{0, 2}});

  const std::string page = webcast_links::BuildPage(1);
  if (std::getenv("VX_UPDATE_GOLDEN")) testing_support::WriteFile(kGolden, page);
  EXPECT_EQ(page, testing_support::ReadFile(kGolden));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

}  // namespace
}  // namespace teams_testing
