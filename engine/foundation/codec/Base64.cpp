/*
 * Converts bytes to Base64 text and back, in memory or from file to file. Each direction has a
 * size calculation, an allocation built on it, a routine for one group and a loop over the buffer.
 * The file functions feed that loop piece by piece: encoding takes blocks of one output line,
 * decoding takes lines of text. Buffers handed out belong to the caller, who frees them with
 * std::free.
 */
#include "engine/foundation/codec/Base64.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr uint32_t kLineCharacters = 76;
constexpr uint32_t kGroupsPerLine = kLineCharacters / 4;
constexpr uint32_t kLineBytes = kGroupsPerLine * 3;  // 57

// The place of the character in the alphabet; -1 when it is not in it.
int AlphabetIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The six bits of a character; '=' counts 0.
uint32_t ValueOf(char c) { return static_cast<uint32_t>(std::max(AlphabetIndex(c), 0)); }

// The padding sign is kept although it has no alphabet index, because it fills a place in its
// group and tells how many bytes the group holds.
bool IsKept(char c) { return c == kPad || AlphabetIndex(c) >= 0; }

// At least one byte is requested, so a null pointer means failure even for size 0.
char* AllocateZeroed(uint32_t size, char** out) {
  *out = static_cast<char*>(std::calloc(size == 0 ? 1 : size, 1));
  return *out;
}

}  // namespace

uint32_t CTavrixBase64::CalculateRecquiredEncodeOutputBufferSize(uint32_t byteCount) {
  // For 58 bytes: 20 groups give 80 characters, one full line adds 2 and the zero 1, together 83.
  const uint32_t characters = 4 * ((byteCount + 2) / 3);
  return characters + 2 * (characters / kLineCharacters) + 1;
}

uint32_t CTavrixBase64::CreateMatchingEncodingBuffer(uint32_t byteCount, char** out) {
  const uint32_t size = CalculateRecquiredEncodeOutputBufferSize(byteCount);
  // The size is at least 1, so a result of 0 can only mean that the allocation failed.
  return AllocateZeroed(size, out) ? size : 0;
}

void CTavrixBase64::EncodeByteTriple(const char* source, uint32_t count, char* out) {
  const auto byte = [&](uint32_t i) {
    // Bytes past the count are taken as 0 and not read. The cast through unsigned char keeps
    // values above 127 from spreading sign bits over the other bytes.
    return i < count ? static_cast<uint32_t>(static_cast<unsigned char>(source[i])) : 0u;
  };
  // The byte 'a' alone gives 0x610000, whose first two six-bit parts are 24 and 16: "YQ", followed
  // by "==".
  const uint32_t bits = (byte(0) << 16) | (byte(1) << 8) | byte(2);
  out[0] = kAlphabet[(bits >> 18) & 0x3F];
  out[1] = kAlphabet[(bits >> 12) & 0x3F];
  out[2] = count > 1 ? kAlphabet[(bits >> 6) & 0x3F] : kPad;
  out[3] = count > 2 ? kAlphabet[bits & 0x3F] : kPad;
}

void CTavrixBase64::EncodeBuffer(const char* data, uint32_t byteCount, char* out) {
  // The zeros left behind the text end it; EncodeFile relies on this when it reuses one buffer and
  // measures it with strlen.
  std::memset(out, 0, CalculateRecquiredEncodeOutputBufferSize(byteCount));
  uint32_t groups = 0;
  uint32_t at = 0;
  // Subtracting is free of wrap-around, since `at` does not pass byteCount; `at + 3` could exceed
  // the range.
  for (; byteCount - at >= 3; at += 3) {
    EncodeByteTriple(data + at, 3, out);
    out += 4;
    if (++groups % kGroupsPerLine == 0) {
      *out++ = '\r';
      *out++ = '\n';
    }
  }
  if (at < byteCount) EncodeByteTriple(data + at, byteCount - at, out);
}

uint32_t CTavrixBase64::EncodeFile(const char* inputPath, const char* outputPath) {
  FILE* input = std::fopen(inputPath, "rb");
  if (!input) return 1;
  FILE* output = std::fopen(outputPath, "wb");
  if (!output) {
    std::fclose(input);
    return 2;
  }
  char* encoded = nullptr;
  uint32_t result = 3;
  if (CreateMatchingEncodingBuffer(kLineBytes, &encoded) != 0) {
    result = 0;
    // A block of 57 bytes is 19 whole groups, so no padding arises inside the file and the joined
    // blocks equal the encoding of the whole.
    char block[kLineBytes];
    size_t read = 0;
    while ((read = std::fread(block, 1, kLineBytes, input)) > 0) {
      EncodeBuffer(block, static_cast<uint32_t>(read), encoded);
      std::fwrite(encoded, 1, std::strlen(encoded), output);
    }
  }
  std::fflush(output);
  std::fclose(output);
  std::fclose(input);
  std::free(encoded);
  return result;
}

uint32_t CTavrixBase64::CalculateRecquiredDecodeOutputBufferSize(const char* text) {
  const size_t length = std::strlen(text);
  const size_t groups = (length + 3) / 4;
  if (groups == 0) return 0;
  // The last group, completed with '=' when the text stops inside it.
  char last[4] = {kPad, kPad, kPad, kPad};
  // Copies the 1 to 4 characters of the last group. For "YWJjYW" it becomes "YW==", so the size is
  // 6 - 2 = 4.
  std::memcpy(last, text + 4 * (groups - 1), length - 4 * (groups - 1));
  size_t size = 3 * groups;
  if (last[3] == kPad) {
    --size;
    if (last[2] == kPad) --size;
  }
  return static_cast<uint32_t>(size);
}

uint32_t CTavrixBase64::CreateMatchingDecodingBuffer(const char* text, char** out) {
  const uint32_t size = CalculateRecquiredDecodeOutputBufferSize(text);
  // Empty text also returns 0, but then `out` holds an allocated byte that must be freed.
  return AllocateZeroed(size, out) ? size : 0;
}

int CTavrixBase64::DecodeByteQuartet(const char* four, char* out) {
  const uint32_t bits =
      (ValueOf(four[0]) << 18) | (ValueOf(four[1]) << 12) | (ValueOf(four[2]) << 6) | ValueOf(four[3]);
  // "YWI=" has padding in the fourth place alone, so its bits 0x616200 yield two bytes, 'a' and
  // 'b'.
  const int count = four[3] != kPad ? 3 : four[2] != kPad ? 2 : 1;
  for (int i = 0; i < count; ++i) out[i] = static_cast<char>((bits >> (16 - 8 * i)) & 0xFF);
  return count;
}

uint32_t CTavrixBase64::DecodeBuffer(const char* text, char* out) {
  uint32_t written = 0;
  char group[4];
  int kept = 0;
  for (; *text != '\0'; ++text) {
    // Skipped characters do not break a group: its four characters may lie on both sides of a line
    // break.
    if (!IsKept(*text)) continue;
    group[kept++] = *text;
    if (kept == 4) {
      written += static_cast<uint32_t>(DecodeByteQuartet(group, out + written));
      kept = 0;
    }
  }
  return written;
}

uint32_t CTavrixBase64::DecodeFile(const char* inputPath, const char* outputPath) {
  std::ifstream input(inputPath);
  if (!input) return 1;
  std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
  if (!output) return 2;
  std::string line;
  std::vector<char> decoded;
  // Each line is decoded on its own and an unfinished group is not carried over, so a line must
  // hold whole groups, as the 76 characters written by EncodeFile do.
  while (std::getline(input, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    decoded.resize(CalculateRecquiredDecodeOutputBufferSize(line.c_str()));
    const uint32_t count = DecodeBuffer(line.c_str(), decoded.data());
    output.write(decoded.data(), count);
  }
  output.flush();
  return 0;
}
