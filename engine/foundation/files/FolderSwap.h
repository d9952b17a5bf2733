// Replaces a whole folder so that a crash at any moment leaves either the old
// folder or the new one, each whole, under the folder's name. The new
// contents are written into ".<name>.new<pid>" beside the folder (every file
// flushed to disk by its writer); Commit flushes that folder, renames the old
// one aside to ".<name>.old<pid>", renames the new one in, flushes the parent
// folder and only then removes the old one. A crash between the two renames
// leaves the old folder aside: RecoverInterrupted puts it back.
#pragma once

#include <filesystem>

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
  // When the target is missing and a process that has ended left it aside,
  // renames it back.
  static void RecoverInterrupted(const std::filesystem::path& target);
  // The same for every folder left aside in `parent`.
  static void RecoverInterruptedIn(const std::filesystem::path& parent);

 private:
  std::filesystem::path m_target;
  std::filesystem::path m_new;
  bool m_ready = false;
  bool m_committed = false;
};
