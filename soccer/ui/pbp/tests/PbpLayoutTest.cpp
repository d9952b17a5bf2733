#include "soccer/ui/pbp/PbpLayout.h"

#include <gtest/gtest.h>

namespace {

using Rect = SVXSocPbpLayout::SRect;

TEST(PbpLayoutTest, ProportionsOfTheView) {
  // 1000 x 600: split at 600, band 220 (60 % of 600 limited), buttons 60
  // wide, rows 27 + 10 high; the field lowered so the band fits below it.
  const SVXSocPbpLayout field = SVXSocPbpLayout::Compute(1000, 600, true);
  EXPECT_EQ(field.m_topButton, (Rect{2, 2, 62, 39}));
  EXPECT_EQ(field.m_topList, (Rect{66, 2, 596, 39}));
  EXPECT_EQ(field.m_field, (Rect{2, 43, 600, 305}));
  EXPECT_EQ(field.m_secondButton, (Rect{2, 309, 62, 346}));
  EXPECT_EQ(field.m_entryBar, (Rect{2, 350, 300, 600}));
  EXPECT_EQ(field.m_tree, (Rect{302, 350, 600, 600}));
  EXPECT_EQ(field.m_lineScore, (Rect{601, 4, 1000, 70}));
  EXPECT_EQ(field.m_tabs, (Rect{601, 72, 1000, 600}));
  EXPECT_EQ(field.m_nNineRows, 1);

  const SVXSocPbpLayout bare = SVXSocPbpLayout::Compute(1000, 600, false);
  EXPECT_EQ(bare.m_field, Rect{});
  EXPECT_EQ(bare.m_secondButton, (Rect{2, 43, 62, 80}));
  EXPECT_EQ(bare.m_entryBar, (Rect{2, 84, 600, 300}));
  EXPECT_EQ(bare.m_tree, (Rect{2, 301, 600, 600}));
  EXPECT_EQ(bare.m_nNineRows, 0);

  // A tall window keeps the field's 1.6 proportion; a short one the band's
  // lower limit of 160.
  const SVXSocPbpLayout tall = SVXSocPbpLayout::Compute(1000, 1200, true);
  EXPECT_EQ(tall.m_field, (Rect{2, 43, 600, 418}));
  const SVXSocPbpLayout small = SVXSocPbpLayout::Compute(500, 200, false);
  EXPECT_EQ(small.m_topButton, (Rect{2, 2, 32, 32}));
  EXPECT_EQ(small.m_entryBar, (Rect{2, 70, 300, 226}));
}

}  // namespace
