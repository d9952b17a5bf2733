/*
 * Checks the record of eight counters, a home and a visitor value for goals, corner kicks, fouls
 * and offsides in that order: its archive bytes, its sums and its comparison.
 */
#include <gtest/gtest.h>

#include <memory>

#include "soccer/sport/play/SocGIPRec.h"

namespace {

TEST(GIPRecTest, ArchiveFormIsTheEightValuesInOrder) {
  GIPRec record(1, 2, 3, 4, 5, 6, 7, 8);
  platform::CArchive store;
  record.Serialize(store);
  std::vector<uint8_t> expected;
  // Each value takes four bytes, lowest byte first, with no header or version before them.
  for (uint8_t value = 1; value <= 8; ++value) expected.insert(expected.end(), {value, 0, 0, 0});
  EXPECT_EQ(store.GetBytes(), expected);

  platform::CArchive objects;
  objects.WriteObject(&record);
  platform::CArchive load(objects.GetBytes());
  std::unique_ptr<platform::CObject> read(load.ReadObject(VX_RUNTIME_CLASS(ITavrixGIPRec)));
  // The archive is asked for the base class, so the real class must be confirmed before the cast
  // below.
  ASSERT_EQ(read->GetRuntimeClass(), VX_RUNTIME_CLASS(GIPRec));
  EXPECT_TRUE(static_cast<GIPRec&>(*read) == record);
}

TEST(GIPRecTest, CountersAddAndCompareValueByValue) {
  GIPRec total(1, 0, 2, 0, 0, 3, 0, 0);
  total += GIPRec(0, 1, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(total == GIPRec(1, 1, 3, 0, 0, 3, 0, 1));
  EXPECT_EQ(total.GetHome(GIPRec::kCornerKicks), 3);
  EXPECT_EQ(total.GetVisitor(GIPRec::kFouls), 3);
  EXPECT_EQ(total.GetVisitor(GIPRec::kOffsides), 1);
  GIPRec other(total);
  other.SetVisitor(GIPRec::kOffsides, 2);
  EXPECT_TRUE(other != total);
  EXPECT_TRUE(GIPRec() == GIPRec(0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(GIPRecTest, SumsStopAtThe32BitLimits) {
  GIPRec total(INT32_MAX, INT32_MIN, INT32_MAX - 1, 0, 0, 0, 0, 0);
  total += GIPRec(1, -1, 5, INT32_MAX, 0, 0, 0, 0);
  EXPECT_TRUE(total == GIPRec(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 0, 0));
  // Clamping keeps no memory of the excess: INT32_MAX + INT32_MIN is a plain -1.
  total += GIPRec(INT32_MIN, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(total.GetHome(GIPRec::kGoals), -1);
}

}  // namespace
