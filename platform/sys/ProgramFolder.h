// Where the running program lives: its executable file and the folder that
// holds it (the program folder, beside which installer files lie).
#pragma once

#include <filesystem>

namespace platform {

// The full path of the running executable; empty when the system cannot tell.
std::filesystem::path GetProgramFile();
// The folder of the executable, without a trailing separator; empty when unknown.
std::filesystem::path GetProgramFolder();

}  // namespace platform
