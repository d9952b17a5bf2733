// The size of a picture file (PNG, JPEG, GIF...), read by decoding it. The
// platform's Qt side (platform/graphics/qt) defines the reader.
#pragma once

#include <filesystem>

namespace platform {

// False when the file is no picture the platform can decode.
bool ReadImageSize(const std::filesystem::path& file, int& width, int& height);

}  // namespace platform
