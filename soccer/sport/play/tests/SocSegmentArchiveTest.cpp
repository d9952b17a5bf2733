#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/archive/Archive.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "tests/support/ArchiveBytes.h"

namespace {

using testing_support::ArchiveBytes;

// A detached goal (players 12, -, 13, 0; kicked in at (300, 1200)) up to the
// soccer record version: the object's class, the engine classes, the link
// word of a lone leaf, the applied flag and the engine fields.
ArchiveBytes EnginePart() {
  ArchiveBytes bytes;
  bytes
      .NewClass("CVXSocSegment", 2)            // index 1, the object 2
      .NewClass("CTavrixSegment", 30)          // 3
      .NewClass("ITavrixEditableObject", 20)   // 4
      .NewClass("IQelLibEditableObject", 110)  // 5
      .W32(10)                                 // no child, no sibling
      .W32(1)                                  // statistics applied
      .NewClass("TPlrIDArray", 8)              // 6, the object 7
      .W16(4)
      .W32(12)
      .W32(0)
      .W32(13)
      .W32(0)
      .NewClass("TPlayTuple", 5)  // 8, the object 9
      .W32(SOC_PLAY_GOAL)
      .W32(SOC_SUB_GOAL_KICKED)
      .Class(8)  // TPlayTuple again
      .W32(300)
      .W32(1200);
  return bytes;
}

// The clock 1234, visitor goals and home fouls flagged, GOALID 9, a note.
ArchiveBytes& SoccerFields(ArchiveBytes& bytes) {
  bytes.W32(1234);
  for (uint32_t value : {0, 1, 0, 0, 1, 0, 0, 0}) bytes.W32(value);
  return bytes.W32(9).Text("Near post");
}

std::unique_ptr<CVXSocSegment> Load(const std::vector<uint8_t>& bytes) {
  platform::CArchive archive(bytes);
  std::unique_ptr<platform::CObject> object(archive.ReadObject(VX_RUNTIME_CLASS(CVXSocSegment)));
  return std::unique_ptr<CVXSocSegment>(static_cast<CVXSocSegment*>(object.release()));
}

void ExpectEngineFields(const CVXSocSegment& play) {
  EXPECT_EQ(play.GetPlayType(), SOC_PLAY_GOAL);
  EXPECT_EQ(play.GetSubPlayType(), SOC_SUB_GOAL_KICKED);
  EXPECT_EQ(play.GetPlayer(2), TPlrID(13));
  EXPECT_EQ(play.GetCoordinates(), TPlayTuple(300, 1200));
  EXPECT_EQ(play.GetStatsSet(), 1);
}

void ExpectSoccerFields(const CVXSocSegment& play) {
  EXPECT_EQ(play.GetTime().GetTotalSeconds(), 1234);
  EXPECT_EQ(play.GetGoalID(), 9u);
  EXPECT_EQ(play.GetText(), "Near post");
  GIPRec flags = CVXSocSegment(play).GetGIPRec();  // a copy: no team is known here
  EXPECT_TRUE(flags == GIPRec(0, 1, 0, 0, 1, 0, 0, 0));
}

TEST(CVXSocSegmentArchiveTest, Version2StoresAndLoadsTheEntryTime) {
  ArchiveBytes bytes = EnginePart();
  bytes.W32(2).W32(19).W32(5).W32(42);
  SoccerFields(bytes);

  std::unique_ptr<CVXSocSegment> play = Load(bytes.Get());
  ExpectEngineFields(*play);
  ExpectSoccerFields(*play);
  EXPECT_EQ(play->GetPlayHours(), 19);
  EXPECT_EQ(play->GetPlayMinutes(), 5);
  EXPECT_EQ(play->GetPlaySeconds(), 42);

  platform::CArchive store;
  store.WriteObject(play.get());
  EXPECT_EQ(store.GetBytes(), bytes.Get()) << "a play is written as it was read";
}

TEST(CVXSocSegmentArchiveTest, Version1HasNoEntryTime) {
  ArchiveBytes bytes = EnginePart();
  bytes.W32(1);
  SoccerFields(bytes);

  std::unique_ptr<CVXSocSegment> play = Load(bytes.Get());
  ExpectEngineFields(*play);
  ExpectSoccerFields(*play);
  EXPECT_EQ(play->GetPlayHours(), 0);
  EXPECT_EQ(play->GetPlaySeconds(), 0);
}

// Reading past the version int would run off the end of these bytes.
TEST(CVXSocSegmentArchiveTest, AnUnknownVersionReadsNothingMore) {
  ArchiveBytes bytes = EnginePart();
  bytes.W32(3);

  std::unique_ptr<CVXSocSegment> play = Load(bytes.Get());
  ExpectEngineFields(*play);
  EXPECT_EQ(play->GetTime().GetTotalSeconds(), 0);
  EXPECT_EQ(play->GetGoalID(), 0u);
  EXPECT_EQ(play->GetText(), "");
}

TEST(CVXSocSegmentArchiveTest, SiblingPlaysReadBackEqual) {
  // Two plays linked as siblings, the second with every soccer field set.
  auto first = std::make_unique<CVXSocSegment>(nullptr, SOC_PLAY_FOUL, SOC_SUB_NONE, 61);
  auto* second = new CVXSocSegment(nullptr, SOC_PLAY_CARD, SOC_SUB_RED_CARD, 3599);
  second->SetPlayer(0, TPlrID(7));
  second->SetPlayer(1, TPlrID(4321));
  second->SetText(std::string(300, 'x'));
  second->SetGoalID(0xFFFFFFFFu);
  second->SetPlayHours(-1);
  first->SetNext(second);
  second->SetPrev(first.get());

  platform::CArchive store;
  store.WriteObject(first.get());
  platform::CArchive load(store.GetBytes());
  std::unique_ptr<platform::CObject> object(load.ReadObject(VX_RUNTIME_CLASS(CVXSocSegment)));
  auto& read = static_cast<CVXSocSegment&>(*object);
  EXPECT_TRUE(read == *first);
  ASSERT_NE(read.GetNext(), nullptr);
  EXPECT_TRUE(static_cast<CVXSocSegment&>(*read.GetNext()) == *second);
}

}  // namespace
