/*
 * Checks the hex text of SHA-256 digests against the standard's known values for empty input and
 * for "abc", passed as raw bytes.
 */
#include "platform/archive/Digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Digest, Sha256OfKnownTexts) {
  EXPECT_EQ(platform::Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(platform::Sha256Hex(Bytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
