// The engine's file-system operations: rules-file discovery for a new season,
// play-by-play file checks, copies, deletes to the desktop trash, read-only
// handling and the working directory. One instance serves the process through
// GTavrixFileManagerClient; short-lived instances behave alike.
//
// A file is read-only when its owner may not write it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/files/RulesFileStruc.h"
#include "engine/foundation/types/Installed.h"

class CTavrixFileManager {
 public:
  // Shell operation flags, with the Windows numbers. Copies overwrite and
  // deletes never ask, whatever the flags; every delete goes to the trash.
  // Each copied file replaces its target at once, on disk, never in part.
  static constexpr uint16_t FOF_NOCONFIRMATION = 0x0010;
  static constexpr uint16_t FOF_ALLOWUNDO = 0x0040;
  static constexpr uint16_t FOF_FILESONLY = 0x0080;
  static constexpr uint16_t FOF_NOCONFIRMMKDIR = 0x0200;

  // The newest living instance is the registered one; destroying it hands the
  // registration back to the one before, so it always names a living instance.
  CTavrixFileManager();
  CTavrixFileManager(const CTavrixFileManager&) = delete;
  CTavrixFileManager& operator=(const CTavrixFileManager&) = delete;
  virtual ~CTavrixFileManager();

  // Fills the array with the rules files of the working directory and, unless
  // asked for the current folder only, the "Rules.ini" of every season folder
  // that holds its database; returns their number.
  int FindRulesFiles(std::vector<CTavrixRulesFileStruc>& files, int currentFolderOnly) const;
  // Adds the file when its name holds "RULES" in any case; 1 when added.
  int AddRulesFile(const std::filesystem::path& file, std::vector<CTavrixRulesFileStruc>& files,
                   int fromSeasonFolder) const;
  int CheckPbpFileExists(const std::filesystem::path& folder, uint32_t compId) const;

  // Copies the files (not the sub-folders) of the source into the target,
  // overwriting; 1 for a missing or empty source; on the first failure shows
  // why and returns 0.
  int QelCopyDirectory(const std::filesystem::path& source,
                       const std::filesystem::path& target) const;
  // Copies into the target folder, or for one file to the target name when
  // no such folder exists; several files create the folder. 1 on success.
  int QelCopyFile(const std::filesystem::path& file, const std::filesystem::path& target) const;
  int QelCopyFile(const std::vector<std::filesystem::path>& files,
                  const std::filesystem::path& target) const;
  // Moves files or folders to the trash; 1 when all went, 1 for none.
  int QelDeleteFile(const std::filesystem::path& file, uint16_t flags) const;
  int QelDeleteFile(const std::vector<std::filesystem::path>& files, uint16_t flags) const;
  // Clears the read-only state of every file of the folder (and with the flag
  // of every sub-folder) and moves them to the trash.
  int QelDeleteDirectoryFiles(const std::filesystem::path& folder, uint16_t flags,
                              int withSubFolders) const;
  // The system's text for the thread's last error (errno).
  std::string QelGetLastError() const;
  // Tells that the file (or folder) of that name could not be copied, and
  // why (errno).
  void ShowCopyError(const std::string& name) const;

  // Creates one folder level when nothing of that name exists; always 1.
  int CreateDirectoryA(const std::filesystem::path& path) const;
  std::filesystem::path GetCurrentWorkingDirectory() const;
  // Non-zero when read-only, and for a path that cannot be examined.
  int IsFileReadOnly(const std::filesystem::path& path) const;
  int IsValidFile(const std::filesystem::path& path) const;
  void MakeFileNotReadOnly(const std::filesystem::path& path) const;

 private:
  TInstalled<CTavrixFileManager>::CRegistration m_registration;
};
