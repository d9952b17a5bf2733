/*
 * Gives tests temporary folders, an environment variable that points at one, and helpers to read,
 * write and date files. Cleanup hangs on object lifetime, so a folder lasts as long as its object.
 */
#include "tests/support/TempFolder.h"

#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vxtest-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

ScopedFolderVariable::ScopedFolderVariable(std::string name) : m_name(std::move(name)) {
  if (const char* previous = std::getenv(m_name.c_str())) {
    // Kept apart from the text, so a variable that was set but empty is restored as empty and not
    // removed.
    m_hadPrevious = true;
    m_previous = previous;
  }
  setenv(m_name.c_str(), m_folder.Path().c_str(), 1);
}

// This body runs before m_folder is destroyed, so the variable is restored before its folder
// disappears.
ScopedFolderVariable::~ScopedFolderVariable() {
  if (m_hadPrevious)
    setenv(m_name.c_str(), m_previous.c_str(), 1);
  else
    unsetenv(m_name.c_str());
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool SetLocalModificationTime(const std::filesystem::path& path, int year, int month, int day, int hour,
                              int minute) {
  std::tm local{};
  // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving time applies.
  local.tm_isdst = -1;
  const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  return utimes(path.c_str(), times) == 0;
}

}  // namespace testing_support
