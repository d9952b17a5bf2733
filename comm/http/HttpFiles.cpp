/*
 * Answers the file questions of a web server: which content type a name has, how a date is
 * written, whether a request path is acceptable and which file it leads to. The path check works
 * on the text alone, while the lookup walks the real folders and judges the place it ends at after
 * links are resolved.
 */
#include "comm/http/HttpFiles.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/text/Text.h"

namespace comm_http {

namespace {

namespace fs = std::filesystem;

const char* const kMimeTypesFile = "/etc/mime.types";

// Each line gives a type and then its extensions: "text/html html htm" adds .html and .htm. For an
// extension listed twice, emplace keeps the first type. The built-in table serves when the file
// can't be read or yields no entry.
std::map<std::string, std::string> ReadMimeTypes() {
  std::map<std::string, std::string> types;
  std::ifstream file(kMimeTypesFile);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string type;
    std::string extension;
    words >> type;
    while (words >> extension) types.emplace("." + platform::ToLower(extension), type);
  }
  if (!types.empty()) return types;
  return {{".htm", "text/html"},  {".html", "text/html"}, {".txt", "text/plain"},  {".css", "text/css"},
          {".js", "text/javascript"}, {".xml", "application/xml"}, {".gif", "image/gif"},
          {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".png", "image/png"}};
}

bool IsInside(const fs::path& root, const fs::path& path) {
  auto part = path.begin();
  for (const fs::path& piece : root) {
    if (part == path.end() || *part != piece) return false;
    ++part;
  }
  return true;
}

}  // namespace

std::string ContentType(const std::string& fileName) {
  // Read once, on the first call; later changes to the system's table are not seen while the
  // process runs.
  static const std::map<std::string, std::string> types = ReadMimeTypes();
  const size_t dot = fileName.rfind('.');
  const std::string extension = platform::ToLower(dot == std::string::npos ? fileName : fileName.substr(dot));
  const auto found = types.find(extension);
  return found == types.end() ? std::string() : found->second;
}

std::string HttpDate(std::time_t when) {
  // Fixed names keep the date independent of the locale. Time 0 gives "Thu, 01 Jan 1970 00:00:00
  // GMT".
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm utc{};
  gmtime_r(&when, &utc);
  return platform::Format("%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                          kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

bool IsForbiddenRequestPath(const std::string& path) {
  for (const char c : path) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control bytes.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  size_t start = 0;
  for (;;) {
    const size_t end = path.find_first_of("/\\", start);
    // Compares a whole segment: "/a/../b" is forbidden, "/a..b" is not.
    if (path.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

FileLookup FindServedFile(const std::string& root, const std::string& relative, fs::path& found) {
  std::error_code error;
  const fs::path base = fs::canonical(root, error);
  if (error) return FileLookup::Missing;
  fs::path current = base;
  std::istringstream pieces(relative);
  std::string piece;
  while (std::getline(pieces, piece, '/')) {
    if (piece.empty() || piece == ".") continue;
    fs::path next = current / piece;
    // symlink_status looks at the link itself, so a dangling link counts as present here and fails
    // later in canonical. An exact name wins over one in another case.
    if (!fs::exists(fs::symlink_status(next, error))) {
      // The same name in another case.
      next.clear();
      for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
        if (platform::CompareNoCase(it->path().filename().string(), piece) == 0) {
          next = it->path();
          break;
        }
      }
      if (next.empty()) return FileLookup::Missing;
    }
    current = next;
  }
  const fs::path resolved = fs::canonical(current, error);
  if (error) return FileLookup::Missing;  // a link to nothing
  // Checked after links are resolved, since a link inside the root may point out of it. An empty
  // relative path ends at the root folder, which is no regular file and so is refused.
  if (!IsInside(base, resolved) || !fs::is_regular_file(resolved, error)) return FileLookup::Refused;
  found = resolved;
  return FileLookup::Found;
}

}  // namespace comm_http
