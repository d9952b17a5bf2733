#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vxtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

ScopedDataRoot::ScopedDataRoot() {
  if (const char* previous = std::getenv("CORVALEN_HOME")) {
    m_hadPrevious = true;
    m_previous = previous;
  }
  setenv("CORVALEN_HOME", m_folder.Path().c_str(), 1);
}

ScopedDataRoot::~ScopedDataRoot() {
  if (m_hadPrevious)
    setenv("CORVALEN_HOME", m_previous.c_str(), 1);
  else
    unsetenv("CORVALEN_HOME");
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

}  // namespace testing_support
