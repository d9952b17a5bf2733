// A fresh temporary folder for one test, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

// Points an environment variable at a fresh temporary folder for the life of
// the object and restores its previous value (or its absence) afterwards.
class ScopedFolderVariable {
 public:
  explicit ScopedFolderVariable(std::string name);
  ~ScopedFolderVariable();
  ScopedFolderVariable(const ScopedFolderVariable&) = delete;
  ScopedFolderVariable& operator=(const ScopedFolderVariable&) = delete;

  const std::filesystem::path& Path() const { return m_folder.Path(); }

 private:
  std::string m_name;
  TempFolder m_folder;
  bool m_hadPrevious = false;
  std::string m_previous;
};

// Points $CORVALEN_HOME, the data root, at a fresh temporary folder.
class ScopedDataRoot : public ScopedFolderVariable {
 public:
  ScopedDataRoot() : ScopedFolderVariable("CORVALEN_HOME") {}
};

// Whole-file helpers for fixtures.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);
// Sets the file's last change to a local time (month 1 to 12); false when it
// cannot be set.
bool SetLocalModificationTime(const std::filesystem::path& path, int year, int month, int day, int hour,
                              int minute);

}  // namespace testing_support
