// The install point of the open game's roles: a set replaces the installed
// one whole, a role missing from the set answers as "no open game", and the
// scoped restore stacks roles on the installed set and puts back what was there.
#include "engine/foundation/opengame/OpenGameRolesClient.h"

#include <gtest/gtest.h>

#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"

namespace {

// Two roles one object can play.
class IFirstRole {
 public:
  virtual ~IFirstRole() = default;
  virtual int Value() const = 0;
};
class ISecondRole {
 public:
  virtual ~ISecondRole() = default;
  virtual int Other() const = 0;
};
// Other() negates the value so that a test can tell which base answered: CBoth(4) gives 4 through
// the first role and -4 through the second.
class CBoth : public IFirstRole, public ISecondRole {
 public:
  explicit CBoth(int value) : m_nValue(value) {}
  int Value() const override { return m_nValue; }
  int Other() const override { return -m_nValue; }
  int m_nValue;
};
class CNone : public IFirstRole {
 public:
  int Value() const override { return 0; }
};

// The fallback's 0 stands for "no open game", so the players in these tests carry non-zero values.
int FirstValue() {
  static CNone none;
  return GTavrixOpenGameRoles::Get<IFirstRole>(none).Value();
}

TEST(OpenGameRolesTest, ASetFindsEachRoleAtItsOwnBase) {
  CBoth game(4);
  CTavrixOpenGameRoles roles;
  roles.Add<IFirstRole, ISecondRole>(&game);
  // Each base of CBoth has its own address inside the object, so Find must hand back the pointer
  // already adjusted to the role asked for.
  ASSERT_EQ(roles.Find<IFirstRole>(), static_cast<IFirstRole*>(&game));
  ASSERT_EQ(roles.Find<ISecondRole>(), static_cast<ISecondRole*>(&game));
  EXPECT_EQ(roles.Find<ISecondRole>()->Other(), -4) << "the second base, not the object's address";
  EXPECT_EQ(roles.Find<ITavrixOpenGameSeason>(), nullptr);

  CBoth other(9);
  roles.Add<ISecondRole>(&other);
  EXPECT_EQ(roles.Find<ISecondRole>()->Other(), -9) << "replaced";
  EXPECT_EQ(roles.Find<IFirstRole>()->Value(), 4) << "kept";
  // A null entry replaces the earlier player instead of being ignored.
  roles.Add<IFirstRole>(static_cast<IFirstRole*>(nullptr));
  EXPECT_EQ(roles.Find<IFirstRole>(), nullptr) << "taken away";
}

TEST(OpenGameRolesTest, InstallReplacesTheWholeSetAndReturnsThePreviousOne) {
  CBoth first(1), second(2);
  // Besides installing the first set, this restores the state from before the test, whatever the
  // direct Install calls below leave in place.
  CScopedOpenGameRoles outer(CTavrixOpenGameRoles().Add<IFirstRole, ISecondRole>(&first));
  EXPECT_EQ(FirstValue(), 1);

  const CTavrixOpenGameRoles previous =
      GTavrixOpenGameRoles::Install(CTavrixOpenGameRoles().Add<ISecondRole>(&second));
  // The returned set still holds both roles of the first object, so it can be installed again
  // unchanged.
  EXPECT_EQ(previous.Find<IFirstRole>(), static_cast<IFirstRole*>(&first));
  EXPECT_EQ(FirstValue(), 0) << "a role the new set lacks answers as no open game";
  GTavrixOpenGameRoles::Install(previous);
  EXPECT_EQ(FirstValue(), 1);
}

TEST(OpenGameRolesTest, TheScopedRestoreStacksRolesAndPutsBackWhatWasInstalled) {
  CBoth first(1), second(2);
  {
    CScopedOpenGameRoles outer(CTavrixOpenGameRoles().Add<IFirstRole, ISecondRole>(&first));
    {
      CScopedOpenGameRoles inner(CTavrixOpenGameRoles().Add<IFirstRole>(&second));
      EXPECT_EQ(FirstValue(), 2);
      EXPECT_EQ(GTavrixOpenGameRoles::Installed().Find<ISecondRole>()->Other(), -1) << "the outer role stays";
      // Destroyed before inner, as locals go in reverse order: none puts back inner's set, then
      // inner puts back outer's, which is why 1 is read after the block.
      CScopedOpenGameRoles none(CTavrixOpenGameRoles().Add<IFirstRole>(static_cast<IFirstRole*>(nullptr)));
      EXPECT_EQ(FirstValue(), 0);
    }
    EXPECT_EQ(FirstValue(), 1);
  }
  // Relies on no set with these roles being installed when the test starts.
  EXPECT_EQ(FirstValue(), 0);
  EXPECT_EQ(GTavrixOpenGameRoles::Installed().Find<ISecondRole>(), nullptr);
}

TEST(OpenGameRolesTest, TheSeasonOfNoOpenGameIsEmpty) {
  EXPECT_EQ(ITavrixOpenGameSeason::Get().IsCompOpen(), 0);
  EXPECT_EQ(ITavrixOpenGameSeason::Get().GetOpenSeason(), "");
  {
    // The double plays the season role just for its own scope; the empty season is back after the
    // block.
    COpenGameSeasonDouble season("Fall");
    EXPECT_EQ(&ITavrixOpenGameSeason::Get(), &season);
    EXPECT_EQ(ITavrixOpenGameSeason::Get().GetOpenSeason(), "Fall");
  }
  EXPECT_EQ(ITavrixOpenGameSeason::Get().GetOpenSeason(), "");
}

}  // namespace
