// Replaces a whole folder so that a crash at any moment leaves either the old
// folder or the new one, each whole, under the folder's name. The new
// contents are written into ".<name>.new<pid>" beside the folder (every file
// flushed to disk by its writer); Commit flushes that folder, renames the old
// one aside to ".<name>.old<pid>", renames the new one in, flushes the parent
// folder and only then removes the old one. A crash between the two renames
// leaves the old folder aside: RecoverInterrupted puts it back, and clears
// what killed runs left beside a folder that is whole.
#pragma once

#include <filesystem>
#include <functional>

class CTavrixFolderSwap {
 public:
  // Makes the empty new folder beside `target`, and the folders on the way
  // to it; Ready() says whether it could.
  explicit CTavrixFolderSwap(std::filesystem::path target);
  CTavrixFolderSwap(const CTavrixFolderSwap&) = delete;
  CTavrixFolderSwap& operator=(const CTavrixFolderSwap&) = delete;
  // Removes the new folder unless it was committed.
  ~CTavrixFolderSwap();

  bool Ready() const { return m_ready; }
  // The folder the new contents go into.
  const std::filesystem::path& NewFolder() const { return m_new; }
  // Puts the new folder in the target's place. False, with errno, when the
  // target is no folder or could not be replaced; it is then as it was.
  bool Commit();

  // The names beside a target.
  static std::filesystem::path NewFolderPath(const std::filesystem::path& target);
  static std::filesystem::path AsideFolderPath(const std::filesystem::path& target);
  // Whether a folder holds a whole copy of what it should (its files open
  // and pass their checks).
  using WholeCheck = std::function<bool(const std::filesystem::path& folder)>;
  // The new and aside folders of the target that processes which have ended
  // left: when the target is missing, the one aside is renamed back; then,
  // when `whole` says the target is whole, the others are removed. Without
  // `whole` nothing is removed.
  static void RecoverInterrupted(const std::filesystem::path& target, const WholeCheck& whole = {});
  // The same for every folder in `parent` that such folders stand beside.
  static void RecoverInterruptedIn(const std::filesystem::path& parent, const WholeCheck& whole = {});

 private:
  std::filesystem::path m_target;
  std::filesystem::path m_new;
  bool m_ready = false;
  bool m_committed = false;
};
