// The SHA-256 digest of a file's bytes, as 64 lower-case hexadecimal digits:
// what a database records to tell whether a file is the one it last saw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

std::string Sha256Hex(const std::vector<uint8_t>& bytes);

}  // namespace platform
