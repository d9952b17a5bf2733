// What the HTTP server needs of files: the content type of a name, dates
// in the HTTP form, and the file a request path names inside the website
// folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace comm_http {

// The type the system's mime.types table gives the extension (the name
// from its last "."), ignoring case; a small table of its own without it;
// empty when unknown.
std::string ContentType(const std::string& fileName);
// "%a, %d %b %Y %H:%M:%S GMT" in UTC with English names.
std::string HttpDate(std::time_t when);

enum class FileLookup { Found, Missing, Refused };
// The file `relative` names under `root`; a part found only in another case
// is taken. Refused when the file resolves outside the root or is no
// regular file.
FileLookup FindServedFile(const std::string& root, const std::string& relative, std::filesystem::path& found);
// True when the request path has a ".." segment (between "/" or "\") or a
// control byte.
bool IsForbiddenRequestPath(const std::string& path);

}  // namespace comm_http
