#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/archive/Archive.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

// Little-endian archive bytes written by hand.
class CBytes {
 public:
  CBytes& Word(uint16_t value) { return Put(value, 2); }
  CBytes& Long(uint32_t value) { return Put(value, 4); }
  CBytes& NewClass(const std::string& name, uint16_t schema) {
    Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size()));
    m_bytes.insert(m_bytes.end(), name.begin(), name.end());
    return *this;
  }
  CBytes& Text(const std::string& text) {
    m_bytes.push_back(static_cast<uint8_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return m_bytes; }

 private:
  CBytes& Put(uint32_t value, int size) {
    for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
  std::vector<uint8_t> m_bytes;
};

// A detached goal (players 12, -, 13, 0; kicked in at (300, 1200)) up to the
// soccer record version: the object's class, the engine classes, the link
// word of a lone leaf, the applied flag and the engine fields.
CBytes EnginePart() {
  CBytes bytes;
  bytes
      .NewClass("CVXSocSegment", 2)            // index 1, the object 2
      .NewClass("CTavrixSegment", 30)          // 3
      .NewClass("ITavrixEditableObject", 20)   // 4
      .NewClass("IQelLibEditableObject", 110)  // 5
      .Long(10)                                // no child, no sibling
      .Long(1)                                 // statistics applied
      .NewClass("TPlrIDArray", 8)              // 6, the object 7
      .Word(4)
      .Long(12)
      .Long(0)
      .Long(13)
      .Long(0)
      .NewClass("TPlayTuple", 5)  // 8, the object 9
      .Long(SOC_PLAY_GOAL)
      .Long(SOC_SUB_GOAL_KICKED)
      .Word(0x8008)  // TPlayTuple again
      .Long(300)
      .Long(1200);
  return bytes;
}

// The clock 1234, visitor goals and home fouls flagged, GOALID 9, a note.
CBytes& SoccerFields(CBytes& bytes) {
  bytes.Long(1234);
  for (uint32_t value : {0, 1, 0, 0, 1, 0, 0, 0}) bytes.Long(value);
  return bytes.Long(9).Text("Near post");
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
  CBytes bytes = EnginePart();
  bytes.Long(2).Long(19).Long(5).Long(42);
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
  CBytes bytes = EnginePart();
  bytes.Long(1);
  SoccerFields(bytes);

  std::unique_ptr<CVXSocSegment> play = Load(bytes.Get());
  ExpectEngineFields(*play);
  ExpectSoccerFields(*play);
  EXPECT_EQ(play->GetPlayHours(), 0);
  EXPECT_EQ(play->GetPlaySeconds(), 0);
}

// Reading past the version int would run off the end of these bytes.
TEST(CVXSocSegmentArchiveTest, AnUnknownVersionReadsNothingMore) {
  CBytes bytes = EnginePart();
  bytes.Long(3);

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
