// File moves with the rules of the one-time migration: a move never replaces
// an existing file, and a failed move falls back to a copy that does not
// replace one either.
#pragma once

#include <filesystem>

namespace tavrix_file_move {

// Moves the file; false when the target exists or the move fails.
bool MoveNoReplace(const std::filesystem::path& source, const std::filesystem::path& target);
// Moves the file, or else copies it; false when neither happened.
bool MoveOrCopy(const std::filesystem::path& source, const std::filesystem::path& target);
// Creates an empty file when there is none; false when it cannot.
bool CreateEmptyFile(const std::filesystem::path& file);

}  // namespace tavrix_file_move
