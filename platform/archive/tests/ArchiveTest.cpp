/*
 * Pins the archive's byte format and its errors. Most tests store values in an in-memory archive,
 * compare the bytes with a hand-written sequence, and load them again from those bytes. The error
 * tests feed damaged bytes to a loading archive and compare the cause of the exception. Classes
 * and objects share one numbering from 1, so the expected tags depend on the order in which a test
 * writes; inserting a write shifts the later indexes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestClasses.h"
#include "platform/archive/Archive.h"
#include "platform/error/Exception.h"
#include "tests/support/ArchiveBytes.h"

namespace platform::testing {
namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::ArchiveBytes;

// Gives the cause of the archive exception that the action raises, or -1 when it raises nothing.
// An exception of another type passes through and fails the test.
int CauseOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CArchiveException& error) {
    return error.m_cause;
  }
  return -1;
}

TEST(Archive, IntegersAreLittleEndian) {
  CArchive out;
  out << uint8_t{0xAB} << uint16_t{0x1234} << int16_t{-2} << uint32_t{0x89ABCDEF} << int32_t{-1}
      << uint64_t{0x0102030405060708} << int64_t{-3} << 1.0;
  // The values follow each other without padding or type marks: 1+2+2+4+4+8+8+8 = 37 bytes. The
  // int16_t -2 is 0xFFFE, stored as FE FF, and 1.0 is the IEEE double 0x3FF0000000000000, whose
  // last two bytes are F0 3F.
  const Bytes golden = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0xFF,
                        0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02,
                        0x01, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};
  EXPECT_EQ(out.GetBytes(), golden);

  CArchive in(golden);
  uint8_t b;
  uint16_t w;
  int16_t s;
  uint32_t d;
  int32_t i;
  uint64_t q;
  int64_t l;
  double f;
  in >> b >> w >> s >> d >> i >> q >> l >> f;
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(d, 0x89ABCDEFu);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(q, 0x0102030405060708u);
  EXPECT_EQ(l, -3);
  EXPECT_EQ(f, 1.0);
}

// Checks the lengths on both sides of each change of form. Up to 254 the length is one byte; from
// 255 an FF byte leads to a 16-bit length; from 0xFFFE the word FFFF follows the FF and leads to a
// 32-bit length. The word 0xFFFE cannot serve as a length because it marks two-byte text.
TEST(Archive, StringLengthForms) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    CArchive out;
    out << text;
    EXPECT_EQ(out.GetBytes(), ArchiveBytes().Raw(c.prefix).Chars(text).Get()) << c.length;
    CArchive in(out.GetBytes());
    std::string back;
    in >> back;
    EXPECT_EQ(back, text) << c.length;
  }
}

TEST(Archive, StringsAreUtf8AndLegacyBytesAreConverted) {
  CArchive out;
  out << std::string("Mü");
  // The length counts bytes, not characters: ü takes two in UTF-8, so the prefix is 3.
  EXPECT_EQ(out.GetBytes(), (Bytes{0x03, 'M', 0xC3, 0xBC}));
  // A lone FC byte is not valid UTF-8, which is how such text can be told from the current form.
  CArchive in(Bytes{0x02, 'M', 0xFC});  // Windows-1252 ü
  std::string back;
  in >> back;
  EXPECT_EQ(back, "Mü");
}

// A count is a 16-bit word up to 0xFFFE; the word 0xFFFF announces a 32-bit count, so 0xFFFF
// itself already needs the long form. Unlike a text length, 0xFFFE has no special meaning here.
// 70000 is 0x00011170, stored as 70 11 01 00.
TEST(Archive, CountForms) {
  struct Case {
    uint32_t count;
    Bytes golden;
  };
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    CArchive out;
    out.WriteCount(c.count);
    EXPECT_EQ(out.GetBytes(), c.golden) << c.count;
    CArchive in(c.golden);
    EXPECT_EQ(in.ReadCount(), c.count);
  }
}

// New class, class reference, object reference and null, with classes and
// objects numbered together: class CTestPoint 1, first point 2, second point 3.
TEST(Archive, ObjectTags) {
  CTestPoint first(1, -1), second(2, 3);
  CArchive out;
  out.WriteObject(&first);
  out.WriteObject(&second);
  out.WriteObject(&first);
  out.WriteObject(nullptr);
  out.WriteClass(VX_RUNTIME_CLASS(CTestPoint));
  // The high bit of a tag marks a class: 0x8001 is class 1, followed by the second point's fields,
  // while 0x0002 refers to the first point and carries no fields. Null is 0x0000. The class
  // written alone takes the same tag 0x8001 as before an object.
  const Bytes golden = ArchiveBytes()
                           .NewClass("CTestPoint", 2)
                           .W32(1)
                           .W32(-1)
                           .Raw({0x01, 0x80})
                           .W32(2)
                           .W32(3)
                           .Raw({0x02, 0x00})
                           .Raw({0x00, 0x00})
                           .Raw({0x01, 0x80})
                           .Get();
  EXPECT_EQ(out.GetBytes(), golden);

  CArchive in(golden);
  std::unique_ptr<CObject> a(in.ReadObject(VX_RUNTIME_CLASS(CTestPoint)));
  std::unique_ptr<CObject> b(in.ReadObject(nullptr));
  // A reference gives back the pointer already read, which belongs to `a`; a second unique_ptr on
  // it would delete the point twice.
  EXPECT_EQ(in.ReadObject(VX_RUNTIME_CLASS(CTestPoint)), a.get());
  EXPECT_EQ(in.ReadObject(nullptr), nullptr);
  EXPECT_EQ(in.ReadClass(), VX_RUNTIME_CLASS(CTestPoint));
  auto* pa = dynamic_cast<CTestPoint*>(a.get());
  auto* pb = dynamic_cast<CTestPoint*>(b.get());
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(pa->m_x, 1);
  EXPECT_EQ(pa->m_y, -1);
  EXPECT_EQ(pb->m_x, 2);
  EXPECT_EQ(pb->m_loadedSchema, 2u);
}

// Past 0x7FFE indexes, references take the 0x7FFF escape and a 32-bit index,
// with the high bit set for a class.
TEST(Archive, LargeIndexes) {
  const uint32_t points = 0x7FFF;  // indexes 2 .. 0x8000
  std::vector<CTestPoint> many(points);
  CTestFixed fixedA, fixedB;
  fixedB.m_value = 7;
  CArchive out;
  // Taken by reference because the archive knows objects by address. A copied loop variable could
  // keep one address throughout and be taken for repeated references to the same object.
  for (const CTestPoint& p : many) out.WriteObject(&p);
  // Only the bytes after this point are compared, which leaves the 0x7FFF points out of the
  // expected sequence.
  size_t tail = out.GetBytes().size();
  out.WriteObject(&fixedA);        // class 0x8001, object 0x8002
  out.WriteObject(&fixedB);        // object 0x8003
  out.WriteObject(&many.back());   // object 0x8000
  out.WriteObject(&many[0x7FFC]);  // object 0x7FFE, still a word
  // Element i of `many` has index i + 2, so the last, 0x7FFE, has 0x8000. The second fixed object
  // names class 0x8001 as FF 7F and then 0x80008001; the reference to the last point is FF 7F and
  // then 0x00008000. Index 0x7FFE is the largest that fits a word, since 0x7FFF is the escape.
  const Bytes golden = ArchiveBytes()
                           .NewClass("CTestFixed", 1)
                           .Raw({0x00, 0x00})
                           .Raw({0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80})
                           .Raw({0x07, 0x00})
                           .Raw({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00})
                           .Raw({0xFE, 0x7F})
                           .Get();
  EXPECT_EQ(Bytes(out.GetBytes().begin() + tail, out.GetBytes().end()), golden);

  CArchive in(out.GetBytes());
  // Owns the points, so the pointers that the last two reads return are compared and not deleted.
  std::vector<std::unique_ptr<CObject>> read;
  for (uint32_t i = 0; i < points; ++i) read.emplace_back(in.ReadObject(nullptr));
  std::unique_ptr<CObject> a(in.ReadObject(VX_RUNTIME_CLASS(CTestFixed)));
  std::unique_ptr<CObject> b(in.ReadObject(VX_RUNTIME_CLASS(CTestFixed)));
  EXPECT_EQ(static_cast<CTestFixed*>(b.get())->m_value, 7);
  EXPECT_EQ(in.ReadObject(nullptr), read.back().get());
  EXPECT_EQ(in.ReadObject(nullptr), read[0x7FFC].get());
}

TEST(Archive, VersionableSchemaReachesTheLoader) {
  // Stored with schema 1, loaded by a class now at schema 2.
  Bytes stored = ArchiveBytes()
                     .NewClass("CTestPoint", 1)
                     .W32(4)
                     .W32(5)
                     .Raw({0x01, 0x80})
                     .W32(6)
                     .W32(7)
                     .NewClass("CTestNode", 9)
                     .Raw({0x03, 0x00})
                     .Get();
  CArchive in(stored);
  std::unique_ptr<CObject> a(in.ReadObject(nullptr));
  std::unique_ptr<CObject> b(in.ReadObject(nullptr));
  EXPECT_EQ(static_cast<CTestPoint*>(a.get())->m_loadedSchema, 1u);
  // The second point was stored behind a class reference, which holds no schema, so the number
  // must be remembered from the class's first appearance.
  EXPECT_EQ(static_cast<CTestPoint*>(b.get())->m_loadedSchema, 1u);
  // A class reference leaves its stored schema for one GetObjectSchema call.
  EXPECT_EQ(in.ReadClass(VX_RUNTIME_CLASS(CObject)), VX_RUNTIME_CLASS(CTestNode));
  EXPECT_EQ(in.GetObjectSchema(), 9u);
  // The first call used the number up; all bits set means that none is waiting.
  EXPECT_EQ(in.GetObjectSchema(), 0xFFFFFFFFu);
}

// Each child is written inside its parent: after the class header and the root come 0x8001 for the
// child, 0x8001 for the grandchild and 0x0000 for the grandchild's missing child. The null is what
// ends the chain.
TEST(Archive, NestedObjectsRoundTrip) {
  CTestNode root;
  root.m_child = std::make_unique<CTestNode>();
  root.m_child->m_child = std::make_unique<CTestNode>();
  CArchive out;
  out.WriteObject(&root);
  EXPECT_EQ(
      out.GetBytes(),
      ArchiveBytes().NewClass("CTestNode", 1).Raw({0x01, 0x80, 0x01, 0x80, 0x00, 0x00}).Get());
  CArchive in(out.GetBytes());
  std::unique_ptr<CObject> back(in.ReadObject(VX_RUNTIME_CLASS(CTestNode)));
  auto* node = static_cast<CTestNode*>(back.get());
  ASSERT_TRUE(node->m_child && node->m_child->m_child);
  EXPECT_FALSE(node->m_child->m_child->m_child);
}

TEST(Archive, SerializeClassWritesAndChecksTheBase) {
  CArchive out;
  out.SerializeClass(VX_RUNTIME_CLASS(CTestPoint));
  out.SerializeClass(VX_RUNTIME_CLASS(CTestPoint));
  // The first call writes the full class header, the second only a reference to class 1.
  EXPECT_EQ(out.GetBytes(), ArchiveBytes().NewClass("CTestPoint", 2).Raw({0x01, 0x80}).Get());
  CArchive in(out.GetBytes());
  in.SerializeClass(VX_RUNTIME_CLASS(CTestPoint));
  // The reference leads to CTestPoint, which is not the class asked for.
  EXPECT_EQ(CauseOf([&] { in.SerializeClass(VX_RUNTIME_CLASS(CTestNode)); }),
            CArchiveException::badClass);
}

TEST(Archive, CorruptOrTruncatedArchivesRaiseTheArchiveError) {
  // A valid archive in which the class has index 1 and the point index 2. Two cases below append a
  // tag that uses one of these for the wrong kind: 0x0001 as an object and 0x8002 as a class.
  const Bytes point = ArchiveBytes().NewClass("CTestPoint", 2).W32(1).W32(2).Get();
  ArchiveBytes deep;
  deep.NewClass("CTestNode", 1);
  // Every tag opens another child and no null closes the chain. There are more levels than the
  // limit allows, so the depth check must stop the reading before the bytes run out, which would
  // give endOfFile instead.
  for (int i = 0; i < CArchive::kMaxObjectDepth + 5; ++i) deep.Raw({0x01, 0x80});
  struct Case {
    const char* name;
    Bytes bytes;
    int cause;
  };
  // The big indexes are the word 0x7FFF and then 32 bits, low byte first: 34 12 00 80 is class
  // 0x1234 and 00 00 01 00 is object 0x10000. The differing schema is an error for CTestFixed,
  // while CTestPoint, which is versionable, loads an older one.
  const Case cases[] = {
      {"empty", {}, CArchiveException::endOfFile},
      {"half a tag", {0xFF}, CArchiveException::endOfFile},
      {"class header cut", {0xFF, 0xFF, 0x02, 0x00}, CArchiveException::endOfFile},
      {"class name cut",
       {0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00, 'C', 'T'},
       CArchiveException::endOfFile},
      {"object fields cut", ArchiveBytes().NewClass("CTestPoint", 2).Raw({0x01, 0x00}).Get(),
       CArchiveException::endOfFile},
      {"big tag cut", {0xFF, 0x7F, 0x01}, CArchiveException::endOfFile},
      {"class name too long", {0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}, CArchiveException::badClass},
      {"unknown class", ArchiveBytes().NewClass("CNoSuchClass", 1).Get(),
       CArchiveException::badClass},
      {"abstract class", ArchiveBytes().NewClass("CTestAbstract", 1).Get(),
       CArchiveException::badClass},
      {"not serialisable", ArchiveBytes().NewClass("CObject", 0xFFFF).Get(),
       CArchiveException::badClass},
      {"fixed schema differs", ArchiveBytes().NewClass("CTestFixed", 2).Raw({0, 0}).Get(),
       CArchiveException::badSchema},
      {"class index 0", {0x00, 0x80}, CArchiveException::badIndex},
      {"class index unknown", {0x05, 0x80}, CArchiveException::badIndex},
      {"big class index unknown",
       {0xFF, 0x7F, 0x34, 0x12, 0x00, 0x80},
       CArchiveException::badIndex},
      {"object index unknown", {0x03, 0x00}, CArchiveException::badIndex},
      {"big object index unknown",
       {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00},
       CArchiveException::badIndex},
      {"object index names a class", ArchiveBytes().Raw(point).Raw({0x01, 0x00}).Get(),
       CArchiveException::badIndex},
      {"class index names an object", ArchiveBytes().Raw(point).Raw({0x02, 0x80}).Get(),
       CArchiveException::badIndex},
      {"nested too deeply", deep.Get(), CArchiveException::genericException},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CauseOf([&] {
                CArchive in(c.bytes);
                // Reads on until the exception, since some cases begin with a valid object.
                // Deleting each result is right here because no case returns the same object
                // twice.
                for (;;) delete in.ReadObject(nullptr);
              }),
              c.cause)
        << c.name;
  }
}

TEST(Archive, CorruptValuesRaiseTheArchiveError) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void(CArchive&)> read;
    int cause;
  };
  auto readText = [](CArchive& in) {
    std::string text;
    in >> text;
  };
  auto readCount = [](CArchive& in) { in.ReadCount(); };
  // The huge length is 0x40000000 with no text behind it; it must end as an archive error about
  // the missing bytes.
  const Case cases[] = {
      {"text shorter than its length", {0x05, 'a', 'b'}, readText, CArchiveException::endOfFile},
      {"huge text length",
       {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40},
       readText,
       CArchiveException::endOfFile},
      {"two-byte text tag",
       {0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00},
       readText,
       CArchiveException::genericException},
      {"count cut", {0xFF, 0xFF, 0x01}, readCount, CArchiveException::endOfFile},
      {"object tag where a class is expected",
       {0x01, 0x00},
       [](CArchive& in) { in.ReadClass(); },
       CArchiveException::badIndex},
      {"wrong class for the caller", ArchiveBytes().NewClass("CTestPoint", 2).W32(0).W32(0).Get(),
       [](CArchive& in) { in.ReadObject(VX_RUNTIME_CLASS(CTestNode)); },
       CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CauseOf([&] {
                CArchive in(c.bytes);
                c.read(in);
              }),
              c.cause)
        << c.name;
  }
  CArchive in(Bytes{0, 0, 0, 0});
  // Two times four is 8 bytes, and only 4 are there.
  EXPECT_EQ(CauseOf([&] { in.EnsureAvailable(2, 4); }), CArchiveException::endOfFile);
  // In 32 bits this product would wrap to 1 and seem to fit.
  EXPECT_EQ(CauseOf([&] { in.EnsureAvailable(0xFFFFFFFF, 0xFFFFFFFF); }),
            CArchiveException::endOfFile);
  // Exactly the 4 bytes left, which must pass without an exception.
  in.EnsureAvailable(1, 4);
}

// An archive made without bytes stores and one made from bytes loads, even when the bytes are
// empty; the opposite operator reports the direction as the cause.
TEST(Archive, WrongDirectionIsAnArchiveError) {
  CArchive out;
  uint32_t value;
  EXPECT_EQ(CauseOf([&] { out >> value; }), CArchiveException::writeOnly);
  CArchive in(Bytes{});
  EXPECT_EQ(CauseOf([&] { in << value; }), CArchiveException::readOnly);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// Cut back to any point, a storing archive writes on exactly as it did from
// there: the objects and classes indexed after the point are forgotten
// (they are written as new again), those before it are still referred to.
TEST(Archive, CutBackToAPointWritesOnAsFromThatPoint) {
  // With their class the points make 601 addresses. The table starts at 64 slots and doubles
  // whenever it would be more than half full, so it ends at 2048.
  constexpr int kPoints = 600;  // enough to grow the index table several times
  std::vector<CTestPoint> points(kPoints);
  for (int i = 0; i < kPoints; ++i) points[i] = CTestPoint(i, -i);
  // Writes the rest of the sequence from any point on, so that the full run and the resumed run
  // share the same steps.
  auto writeFrom = [&](CArchive& archive, int first) {
    for (int i = first; i < kPoints; ++i) {
      archive.WriteObject(&points[i]);
      archive.WriteObject(&points[i / 2]);  // a reference to an object written before
    }
  };
  CArchive whole;
  writeFrom(whole, 0);

  // Cut 0 forgets the class as well, so its header must be written anew. Cut 57 later refers to
  // points on both sides of the cut: i = 113 names point 56, which was kept, and i = 114 names
  // point 57, which was forgotten and written again.
  for (int cut : {0, 1, 57, 300, kPoints - 1}) {
    CArchive archive;
    size_t size = 0;
    uint32_t mapCount = 0;
    for (int i = 0; i < kPoints; ++i) {
      // Both numbers are taken at the same moment, before point `cut` is written; the bytes and
      // the indexes must be cut back to the same state.
      if (i == cut) size = archive.GetBytes().size(), mapCount = archive.GetMapCount();
      archive.WriteObject(&points[i]);
      archive.WriteObject(&points[i / 2]);
    }
    archive.CutBackTo(size, mapCount);
    writeFrom(archive, cut);
    EXPECT_EQ(archive.GetBytes(), whole.GetBytes()) << "cut at " << cut;
  }
  CArchive archive;
  // The archive is empty, so it has no size 1 to go back to.
  EXPECT_EQ(CauseOf([&] { archive.CutBackTo(1, 1); }), CArchiveException::genericException);
}

}  // namespace
}  // namespace platform::testing
