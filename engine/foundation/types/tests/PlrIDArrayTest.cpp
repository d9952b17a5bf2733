/*
 * Checks the player-id array both as a set with union, difference and intersection and as a row of
 * numbered slots. Expected arrays are compared by order and repeated ids too, not just by
 * membership.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/foundation/types/PlrIDArray.h"

namespace {

// Keeps the given order and repeats, which the expected values below depend on.
TPlrIDArray Set(std::initializer_list<uint32_t> ids) {
  TPlrIDArray set;
  for (uint32_t id : ids) set.Add(TPlrID(id));
  return set;
}

TEST(PlrIDArray, SetAlgebra) {
  // The argument's ids come first, followed by those of the left array that it lacks: 2, 3, then
  // 1.
  EXPECT_EQ(Set({1, 2}).Union(Set({2, 3})), Set({2, 3, 1}));
  EXPECT_EQ(Set({1, 1, 4}) + Set({2, 2}), Set({2, 2, 1, 4}));  // the other's duplicates stay
  EXPECT_EQ(Set({5, 5, 6}).Difference(Set({6})), Set({5, 5}));
  EXPECT_EQ(Set({5, 5, 6}) - Set({}), Set({5, 5, 6}));
  // The left array decides order and repeats, so both 4s survive although the argument holds one.
  EXPECT_EQ(Set({4, 7, 4, 9}).Intersection(Set({4, 9})), Set({4, 4, 9}));
  EXPECT_EQ(Set({1, 2}).Intersection(Set({3})), Set({}));
}

TEST(PlrIDArray, PositionalSimilarity) {
  struct Case {
    TPlrIDArray a, b;
    bool similar;
  };
  // Ids are compared slot by slot. An invalid id (0 or 0xFFFFFFFF) in the second array fits
  // anything, and that array may be shorter but not longer. {2} fails because it meets the 1 in
  // slot 0.
  const Case cases[] = {
      {Set({1, 2, 3}), Set({1, 0, 3}), true},
      {Set({1, 2, 3}), Set({1, 2, 3, 4}), false},
      {Set({1, 2, 3}), Set({1, 0xFFFFFFFF}), true},
      {Set({1, 2, 3}), Set({2}), false},
      {Set({}), Set({}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a.IsSimilar(c.b), c.similar);
}

TEST(PlrIDArray, SlotsAndMembers) {
  TPlrIDArray slots(3);
  EXPECT_EQ(slots, Set({0, 0, 0}));
  EXPECT_TRUE(slots.IsEmpty());
  EXPECT_FALSE(slots.IsFull());
  slots.SetAt(0, TPlrID(8));
  slots[2] = TPlrID(9);
  EXPECT_FALSE(slots.IsEmpty());
  slots[1] = TPlrID(0xFFFFFFFF);
  // Slot 1 now holds 0xFFFFFFFF, an invalid id, so it does not count as filled.
  EXPECT_FALSE(slots.IsFull());
  EXPECT_TRUE(TPlrIDArray().IsEmpty());
  EXPECT_TRUE(TPlrIDArray().IsFull());

  EXPECT_EQ(slots.GetIndex(TPlrID(9)), 2);
  EXPECT_EQ(slots.GetIndex(TPlrID(7)), -1);
  EXPECT_TRUE(slots.Member(TPlrID(8)));
  slots.ZeroPlayers();
  EXPECT_EQ(slots, Set({0, 0, 0}));
  slots.SetSize(1);
  EXPECT_EQ(slots.GetUpperBound(), 0);
  slots.SetSize(2);
  EXPECT_EQ(slots, Set({0, 0}));

  TPlrIDArray set = Set({4, 7, 4});
  // The new id comes first, the old one second. Just the first 4 is replaced, and the result tells
  // whether one was found.
  EXPECT_EQ(set.ReplacePlayer(TPlrID(9), TPlrID(4)), 1);
  EXPECT_EQ(set, Set({9, 7, 4}));
  EXPECT_EQ(set.ReplacePlayer(TPlrID(1), TPlrID(5)), 0);
  set.Add(TPlrID(7));
  set.RemovePlr(TPlrID(7));
  EXPECT_EQ(set, Set({9, 4}));
  EXPECT_NE(set, Set({4, 9}));
}

TEST(PlrIDArray, IndexOutsideTheSet) {
  TPlrIDArray set = Set({5});
  const TPlrIDArray& constant = set;
  // Reading through a const array gives a default id outside the range, while the non-const calls
  // below throw.
  EXPECT_EQ(constant[1], TPlrID());
  EXPECT_EQ(constant[-1], TPlrID());
  EXPECT_THROW(set.GetAt(1), std::invalid_argument);
  EXPECT_THROW(set[-1], std::invalid_argument);
  EXPECT_THROW(set.SetAt(1, TPlrID(2)), std::invalid_argument);
  EXPECT_THROW(set.SetSize(-1), std::invalid_argument);
}

}  // namespace
