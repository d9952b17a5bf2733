// The desktop trash as the freedesktop.org trash specification defines it:
// $XDG_DATA_HOME/Trash (~/.local/share/Trash when that is not set), each item
// under files/ and its original path and deletion time in
// info/<name>.trashinfo, so the user's file manager can restore it.
#pragma once

#include <filesystem>

class CTavrixTrash {
 public:
  static std::filesystem::path GetTrashFolder();
  // Moves a file or a folder with everything in it to the trash; false, with
  // errno set, when it is missing or cannot be moved.
  static bool MoveToTrash(const std::filesystem::path& item);
};
