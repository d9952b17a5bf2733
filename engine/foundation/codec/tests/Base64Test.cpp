/*
 * Checks the Base64 functions against known texts, against each other and through files. The
 * Encode and Decode helpers run the usual sequence of allocating, converting and freeing, and
 * check on the way that the announced size was sufficient. Bytes supplies repeatable binary data
 * for the longer cases, whose expected values follow from the line length of 76 characters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/foundation/codec/Base64.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::string Encode(const std::string& data) {
  char* out = nullptr;
  const uint32_t size = CTavrixBase64::CreateMatchingEncodingBuffer(static_cast<uint32_t>(data.size()), &out);
  EXPECT_EQ(size,
            CTavrixBase64::CalculateRecquiredEncodeOutputBufferSize(static_cast<uint32_t>(data.size())));
  CTavrixBase64::EncodeBuffer(data.data(), static_cast<uint32_t>(data.size()), out);
  std::string text(out);
  EXPECT_LT(text.size(), size);  // the terminating zero fits
  std::free(out);
  return text;
}

std::string Decode(const std::string& text) {
  char* out = nullptr;
  const uint32_t size = CTavrixBase64::CreateMatchingDecodingBuffer(text.c_str(), &out);
  const uint32_t written = CTavrixBase64::DecodeBuffer(text.c_str(), out);
  EXPECT_LE(written, size);
  // Built with the returned count, because decoded data may contain zero bytes and has no
  // terminator.
  std::string data(out, written);
  std::free(out);
  return data;
}

std::string Bytes(size_t count) {
  std::string data(count, '\0');
  // The fixed seed gives the same bytes on every run, and a shorter result is the beginning of a
  // longer one.
  std::mt19937 random(7);
  for (char& c : data) c = static_cast<char>(random() & 0xFF);
  return data;
}

TEST(Base64Test, EncodesDecodesAndSizesBuffers) {
  const std::string bytes57 = Bytes(57);
  const std::string bytes58 = Bytes(58);
  // Cuts off the CR LF. The line serves for both inputs, as the first 57 bytes of bytes58 are
  // bytes57.
  const std::string line57 = Encode(bytes57).substr(0, 76);
  struct SCase {
    std::string data;
    std::string text;
    uint32_t encodeSize;
    uint32_t decodeSize;
  };
  // In the fifth case the 78 characters count as 20 started groups; the last holds just CR LF and
  // is completed with "==", so the decode size is 60 - 2 = 58 for 57 bytes. In the sixth, 82
  // characters make 21 groups and 63 - 2 = 61.
  const SCase cases[] = {
      {"abc", "YWJj", 5, 3},
      {"ab", "YWI=", 5, 2},
      {"a", "YQ==", 5, 1},
      {"", "", 1, 0},
      {bytes57, line57 + "\r\n", 79, 58},  // line breaks count in the decoded size
      {bytes58, line57 + "\r\n" + Encode(bytes58.substr(57)), 83, 61},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.data.size());
    EXPECT_EQ(Encode(c.data), c.text);
    EXPECT_EQ(CTavrixBase64::CalculateRecquiredEncodeOutputBufferSize(static_cast<uint32_t>(c.data.size())),
              c.encodeSize);
    EXPECT_EQ(CTavrixBase64::CalculateRecquiredDecodeOutputBufferSize(c.text.c_str()), c.decodeSize);
    EXPECT_EQ(Decode(c.text), c.data);
  }
  EXPECT_EQ(line57.size(), 76u);
  EXPECT_EQ(Encode(bytes58.substr(57)).size(), 4u);
}

TEST(Base64Test, DecodingSkipsForeignCharactersAndIgnoresAnIncompleteGroup) {
  // Without the foreign characters this is "YWJjYWI=", that is "abc" and "ab".
  EXPECT_EQ(Decode("YW\r\nJj YW I="), "abcab");
  // The last two characters do not fill a group and produce nothing.
  EXPECT_EQ(Decode("YWJjYW"), "abc");
  // A group ended early counts as padded: never below what decoding writes.
  EXPECT_EQ(CTavrixBase64::CalculateRecquiredDecodeOutputBufferSize("YWJjYW"), 4u);
  char out[3] = {};
  EXPECT_EQ(CTavrixBase64::DecodeByteQuartet("YQ==", out), 1);
  EXPECT_EQ(CTavrixBase64::DecodeByteQuartet("YWI=", out), 2);
  EXPECT_EQ(CTavrixBase64::DecodeByteQuartet("YWJj", out), 3);
}

TEST(Base64Test, AMegabyteFileRoundTripsWithItsOwnLinesAndWithLongerOnes) {
  TempFolder folder;
  // 1048576 bytes are 18396 full lines and a rest of 4 bytes, so the padded short last line is
  // covered as well.
  const std::string data = Bytes(1 << 20);
  WriteFile(folder / "in.bin", data);
  ASSERT_EQ(CTavrixBase64::EncodeFile((folder / "in.bin").c_str(), (folder / "enc.txt").c_str()), 0u);
  const std::string encoded = ReadFile(folder / "enc.txt");
  // Encoding the file block by block must give the same text as encoding all the data at once.
  EXPECT_EQ(encoded, Encode(data));
  EXPECT_EQ(encoded.substr(76, 2), "\r\n");
  ASSERT_EQ(CTavrixBase64::DecodeFile((folder / "enc.txt").c_str(), (folder / "out.bin").c_str()), 0u);
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of binary data.
  EXPECT_TRUE(ReadFile(folder / "out.bin") == data);

  // The same text in lines of 200 characters.
  std::string plain;
  for (char c : encoded)
    if (c != '\r' && c != '\n') plain += c;
  std::string wide;
  // 200 characters are 50 whole groups, which DecodeFile needs because it decodes line by line.
  for (size_t at = 0; at < plain.size(); at += 200) wide += plain.substr(at, 200) + "\r\n";
  WriteFile(folder / "wide.txt", wide);
  ASSERT_EQ(CTavrixBase64::DecodeFile((folder / "wide.txt").c_str(), (folder / "wide.bin").c_str()), 0u);
  EXPECT_TRUE(ReadFile(folder / "wide.bin") == data);
}

TEST(Base64Test, FileOperationsReportWhatCouldNotBeOpened) {
  TempFolder folder;
  WriteFile(folder / "in.txt", "YWJj");
  // The parent folder does not exist, so the output file cannot be created there.
  const std::string noFolder = (folder / "missing" / "out").string();
  EXPECT_EQ(CTavrixBase64::EncodeFile((folder / "none").c_str(), (folder / "out").c_str()), 1u);
  EXPECT_EQ(CTavrixBase64::EncodeFile((folder / "in.txt").c_str(), noFolder.c_str()), 2u);
  EXPECT_EQ(CTavrixBase64::DecodeFile((folder / "none").c_str(), (folder / "out").c_str()), 1u);
  EXPECT_EQ(CTavrixBase64::DecodeFile((folder / "in.txt").c_str(), noFolder.c_str()), 2u);
}

}  // namespace
