// The part of a file name built from outside text (a team code, a game's
// teams): only what cannot change the folder or the kind of the file.
#pragma once

#include <string>
#include <string_view>

namespace naming {

// The trimmed text reduced to letters, digits, "_" and "-".
std::string FileNameCode(std::string_view text);

}  // namespace naming
