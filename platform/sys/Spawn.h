// Starting another program as a separate process.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Starts the program without a shell, with the one argument, working in
// `folder`. Nothing waits for it; it is reaped when it ends, so it leaves no
// zombie. False when it cannot be started.
bool SpawnDetached(const std::filesystem::path& program, const std::filesystem::path& folder,
                   const std::string& argument);

}  // namespace platform
