// Synchronisation profiles stored in "QelSync.ini": every field read back,
// the profile used last, and a missing file.
#include "engine/centralsync/VentoraProfile.h"

#include <gtest/gtest.h>

#include "engine/centralsync/testing/CentralSyncFixture.h"

namespace {

class VentoraProfileTest : public centralsync_testing::CentralSyncTest {
 protected:
  // The team id 4000000000 is above 2147483647, the largest signed 32-bit number, so it reads back
  // right only if it is handled as unsigned.
  static CTavrixVentoraProfile MakeProfile(uint32_t id, const std::string& season, int32_t type) {
    CTavrixVentoraProfile profile(id);
    profile.SetURL("https://sync.example/isapi.dll");
    profile.SetSeason(season);
    profile.SetTeamId(4000000000u);
    profile.SetEmail("stats@school.example");
    profile.SetOrgId(77);
    profile.SetTournId(5);
    profile.SetType(type);
    return profile;
  }
};

TEST_F(VentoraProfileTest, SavedProfilesReadBackWholeInIdOrder) {
  // Id 31 is saved before id 4, and as text "31" also sorts before "4". The order 4, 31 expected
  // below therefore comes from comparing the ids as numbers.
  const CTavrixVentoraProfile later = MakeProfile(31, "Fall 2024", CTavrixVentoraProfile::TYPE_TOURNEY);
  const CTavrixVentoraProfile earlier = MakeProfile(4, "Spring 2025", CTavrixVentoraProfile::TYPE_RETRIEVE);
  ASSERT_EQ(later.Save(), 1);
  ASSERT_EQ(earlier.Save(), 1);
  EXPECT_EQ(CTavrixVentoraProfile().Save(), 0);  // the empty profile is never stored

  // The vector starts with one element to show that GetArray replaces the content: appending would
  // leave three entries, with the empty profile first.
  std::vector<CTavrixVentoraProfile> profiles(1);
  ASSERT_EQ(CTavrixVentoraProfile::GetArray(profiles), 2);
  EXPECT_EQ(profiles[0], earlier);
  EXPECT_EQ(profiles[1], later);
  EXPECT_EQ(profiles[1].GetString(), "Fall 2024 - Sync Tourney (31)");

  // Saving again replaces that profile's fields and keeps the other one.
  CTavrixVentoraProfile changed = later;
  changed.SetSeason("Fall 2025");
  changed.SetType(CTavrixVentoraProfile::TYPE_FULL);
  ASSERT_EQ(changed.Save(), 1);
  // Starts with another id, so Set has to replace the id along with the fields.
  CTavrixVentoraProfile loaded(9);
  ASSERT_EQ(loaded.Set(31), 1);
  EXPECT_EQ(loaded, changed);
  ASSERT_EQ(loaded.Set(4), 1);
  EXPECT_EQ(loaded, earlier);

  // An id without a stored profile leaves the profile empty.
  EXPECT_EQ(loaded.Set(5), 0);
  // The object still held profile 4 from the call before; a failed Set must clear it, or the old
  // fields would pass for those of id 5.
  EXPECT_EQ(loaded, CTavrixVentoraProfile());
  EXPECT_FALSE(loaded.IsValid());
}

TEST_F(VentoraProfileTest, OnlyProfileSectionsAreProfiles) {
  // Only the second section counts, and its lower-case name shows that case does not matter. The
  // others have no id, the id 0, letters for an id, or 99999999999, which is above the 32-bit
  // limit of 4294967295. The Settings section holds the last id and is no profile.
  testing_support::WriteFile(CommonFile("QelSync.ini"),
                             "[Settings]\nLastProfileId=12\n"
                             "[profile12]\nSeason=Fall 2024\nType=2\n"
                             "[Profile]\nSeason=no id\n"
                             "[Profile0]\nSeason=empty profile\n"
                             "[ProfileX]\nSeason=not a number\n"
                             "[Profile99999999999]\nSeason=too large\n");
  std::vector<CTavrixVentoraProfile> profiles;
  ASSERT_EQ(CTavrixVentoraProfile::GetArray(profiles), 1);
  EXPECT_EQ(profiles[0].GetProfileId(), 12u);
  EXPECT_EQ(profiles[0].GetString(), "Fall 2024 - Sync Single (12)");
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 12u);
}

TEST_F(VentoraProfileTest, AMissingFileHasNoProfilesAndNoLastId) {
  // Two old entries go in, and a missing file must still leave the vector empty.
  std::vector<CTavrixVentoraProfile> profiles(2);
  EXPECT_EQ(CTavrixVentoraProfile::GetArray(profiles), 0);
  EXPECT_TRUE(profiles.empty());
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 0u);
  CTavrixVentoraProfile profile;
  EXPECT_EQ(profile.Set(1), 0);
  // Checked last, after the list, the last id and a single profile were all asked for: none of
  // these reads may create the file.
  EXPECT_FALSE(std::filesystem::exists(CommonFile("QelSync.ini")));
}

TEST_F(VentoraProfileTest, TheLastUsedIdIsKeptBesideTheProfiles) {
  // Writes to the profiles and to the setting alternate: saving profile 9 must keep the last id at
  // 8, and changing that id to 9 must keep both profiles.
  ASSERT_EQ(MakeProfile(8, "Fall 2024", 0).Save(), 1);
  ASSERT_EQ(CTavrixVentoraProfile::SetLastSyncProfileId(8), 1);
  ASSERT_EQ(MakeProfile(9, "Fall 2024", 0).Save(), 1);
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 8u);
  ASSERT_EQ(CTavrixVentoraProfile::SetLastSyncProfileId(9), 1);
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 9u);
  std::vector<CTavrixVentoraProfile> profiles;
  EXPECT_EQ(CTavrixVentoraProfile::GetArray(profiles), 2);  // the setting is no profile
}

TEST_F(VentoraProfileTest, TypeTexts) {
  // The types are written as numbers because those are what the file stores, as "Type=2" for "Sync
  // Single". Values outside 0 to 3 give an empty text.
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "Full Sync"}, {1, "Retrieve Sync"}, {2, "Sync Single"}, {3, "Sync Tourney"}, {4, ""}, {-1, ""}};
  for (const auto& [type, text] : cases) {
    CTavrixVentoraProfile profile(1);
    profile.SetType(type);
    EXPECT_EQ(profile.GetTypeString(), text) << type;
  }
}

}  // namespace
