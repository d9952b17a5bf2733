// The archive forms of the value types, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/types/GIPRec.h"
#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/types/Time.h"
#include "platform/error/Exception.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::CArchive;

// Goes through WriteObject, so the bytes start with the class information that Serialize alone
// does not write.
Bytes Stored(const platform::CObject& object) {
  CArchive out;
  out.WriteObject(&object);
  return out.GetBytes();
}

template <class T>
std::unique_ptr<T> Loaded(const Bytes& bytes) {
  CArchive in(bytes);
  // The caller owns the object read; the cast relies on T being the class that was asked for.
  return std::unique_ptr<T>(static_cast<T*>(in.ReadObject(VX_RUNTIME_CLASS(T))));
}

// The set has an empty slot in the middle, which must be stored like any other id, and an id of
// four different bytes, which shows the byte order.
TEST(ArchiveForm, PlayerSet) {
  TPlrIDArray set;
  set.Add(TPlrID(7));
  set.Add(TPlrID(0));
  set.Add(TPlrID(0x01020304));
  const Bytes golden = {0xFF, 0xFF, 0x08, 0x00, 0x0B, 0x00, 'T',  'P',  'l',  'r',  'I',
                        'D',  'A',  'r',  'r',  'a',  'y',  0x03, 0x00, 0x07, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(Stored(set), golden);
  EXPECT_EQ(*Loaded<TPlrIDArray>(golden), set);
}

TEST(ArchiveForm, LargePlayerSetUsesTheCountEscape) {
  TPlrIDArray set;
  for (uint32_t i = 1; i <= 70000; ++i) set.Add(TPlrID(i));
  CArchive out;
  set.Serialize(out);
  const Bytes& bytes = out.GetBytes();
  // The escape word and the 32-bit count take 6 bytes and each id 4, so 70000 ids make 280006
  // bytes.
  ASSERT_EQ(bytes.size(), 6u + 4u * 70000);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10),
            (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
  CArchive in(bytes);
  // Starting with two empty slots proves the clearing in Serialize; without it, the result would
  // hold 70002 ids.
  TPlrIDArray back = TPlrIDArray(2);  // loading replaces what was there
  back.Serialize(in);
  EXPECT_EQ(back, set);
}

// The cases fail at different steps. The first announces two ids, needing 8 bytes, but has only 4,
// and the second announces far more than follow, so both stop at EnsureAvailable. The third ends
// while the count itself is being read.
TEST(ArchiveForm, TruncatedPlayerSetIsAnArchiveError) {
  const Bytes cases[] = {
      {0x02, 0x00, 0x07, 0x00, 0x00, 0x00},                          // second id missing
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00, 0x00, 0x00},  // huge count
      {0xFF, 0xFF, 0x01},                                            // count cut
  };
  for (const Bytes& bytes : cases) {
    CArchive in(bytes);
    TPlrIDArray set;
    try {
      set.Serialize(in);
      // Reached only when Serialize returns normally, so a load that accepts cut data fails the
      // test.
      ADD_FAILURE() << "no error";
    } catch (const platform::CArchiveException& error) {
      EXPECT_EQ(error.m_cause, platform::CArchiveException::endOfFile);
    }
  }
}

TEST(ArchiveForm, TimeAndPlayTuple) {
  const Bytes time = {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'T', 'T',
                      'i',  'm',  'e',  0xD5, 0x02, 0x00, 0x00};
  EXPECT_EQ(Stored(TTime(725)), time);
  EXPECT_EQ(*Loaded<TTime>(time), TTime(725));

  const Bytes tuple = {0xFF, 0xFF, 0x05, 0x00, 0x0A, 0x00, 'T',  'P',  'l',  'a',  'y',  'T',
                       'u',  'p',  'l',  'e',  0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  // The sub-play of -1 checks that a negative value survives the round trip.
  EXPECT_EQ(Stored(TPlayTuple(3, -1)), tuple);
  EXPECT_EQ(*Loaded<TPlayTuple>(tuple), TPlayTuple(3, -1));
  // An older schema reads the same fields.
  Bytes older = tuple;
  // Lowers the stored schema from 5 to 1 and leaves the fields alone; Serialize reads the schema
  // without branching on it.
  older[2] = 0x01;
  EXPECT_EQ(*Loaded<TPlayTuple>(older), TPlayTuple(3, -1));
}

// The stored form ends with the class name, as the base has no fields. The comparisons after
// loading therefore test only that both records have the same run-time class.
TEST(ArchiveForm, GameInProgressBaseWritesNothing) {
  ITavrixGIPRec record;
  const Bytes golden = {0xFF, 0xFF, 0x07, 0x00, 0x0D, 0x00, 'I', 'T', 'a', 'v',
                        'r',  'i',  'x',  'G',  'I',  'P',  'R', 'e', 'c'};
  EXPECT_EQ(Stored(record), golden);
  auto back = Loaded<ITavrixGIPRec>(golden);
  EXPECT_TRUE(back->IsNull());
  EXPECT_TRUE(*back == record);
  EXPECT_FALSE(*back != record);
}

}  // namespace
