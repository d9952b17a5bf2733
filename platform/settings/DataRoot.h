// The data root, the folder under which the program keeps its data (it stands
// for the fixed root folder of the original installation).
#pragma once

#include <filesystem>

namespace platform {

// $CORVALEN_HOME when set and not empty, otherwise ~/Corvalen; read at every call.
std::filesystem::path GetDataRoot();

}  // namespace platform
