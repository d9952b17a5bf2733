// Picture files (PNG, JPEG, GIF...) read by decoding them. The platform's Qt
// side (platform/graphics/qt) defines the reader.
#pragma once

#include <filesystem>
#include <string>

#include "platform/graphics/Bitmap.h"

namespace platform {

// False when the file is no picture the platform can decode.
bool ReadImageSize(const std::filesystem::path& file, int& width, int& height);
// The file's picture and its format's name ("jpeg", "png"...); false, both
// left as they were, when the file is no picture the platform can decode.
bool ReadImageFile(const std::filesystem::path& file, CBitmap& picture, std::string& format);

}  // namespace platform
