/*
 * Checks a picture in a fixed order (opening, directory, decoding, pixels, bytes) and returns the
 * message of the first check that fails, or an empty string.
 */
#include "engine/reports/printouts/ui/POLogoFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/graphics/ImageSize.h"

namespace {

// The refusal of a file that does not open for reading, by the error.
std::string OpenFailure(int error) {
  switch (error) {
    case ENOENT:
      return "Could not find the file specified";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    case EINVAL:
      return "Invalid file. Please select a valid file";
    case EACCES:
    case EPERM:
      return "File access denied. Please verify you have permissions to open this file";
    case EBUSY:
    case ETXTBSY:
      return "Selected file is in use and cannot be opened";
    default:
      return "An error ocurred while opening the file. Please try again or choose another file";
  }
}

}  // namespace

std::string UTavrixPOLogoFile::Refusal(const std::string& path) {
  // Only a probe for the error code: the descriptor is closed at once and the later checks use the
  // path again.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return OpenFailure(errno);
  ::close(file);
  // Opening a directory read-only succeeds, so its error is supplied here.
  if (std::filesystem::is_directory(path)) return OpenFailure(EISDIR);
  int width = 0, height = 0;
  if (!platform::ReadImageSize(path, width, height))
    return "Failed to load the specified image. Please choose another image";
  if (width > kMaxPixels || height > kMaxPixels) return "ERROR: Image cannot be larger than 200x200 pixels";
  std::error_code error;
  // On failure file_size returns the largest uintmax_t, so an unreadable size gets this message
  // too. Exactly 1048576 bytes pass.
  if (std::filesystem::file_size(path, error) > kMaxBytes || error) return "ERROR: Image cannot be larger than 1MB";
  return {};
}
