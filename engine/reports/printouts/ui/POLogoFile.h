// Whether a picture may be the print-outs' logo: a file that opens, decodes,
// is at most 200 x 200 pixels and at most 1 MB.
#pragma once

#include <cstdint>
#include <string>

class UTavrixPOLogoFile {
 public:
  static constexpr int kMaxPixels = 200;
  static constexpr uintmax_t kMaxBytes = 1048576;

  // The message that refuses the file; "" when it is taken.
  static std::string Refusal(const std::string& path);
};
