// The user's private temporary folder of file-mode ports.
#pragma once

#include <filesystem>
#include <string>

namespace comm {

// The temporary folder: $XDG_RUNTIME_DIR, else $TMPDIR, else the system's.
std::filesystem::path SystemTempFolder();
// <temporary folder>/<name>/<sub-folder>, each made 0700 when missing and
// used only when it is a folder of the user's own and no symbolic link;
// empty otherwise. A sub-folder name that would leave the folder is refused.
std::filesystem::path PrivateFolder(const std::string& name, const std::string& subFolder);

}  // namespace comm
