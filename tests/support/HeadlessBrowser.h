// Programs a test runs as processes of their own, and the headless browser
// the browser checks open pages in: chromium from $VX_CHROMIUM, else
// chromium or chromium-browser on the path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct SProgramRun {
  int exitCode = -1;
  std::string output;
};

// Runs the program with its arguments, its standard output and error into
// one text (kept in `outputFile`).
SProgramRun RunProgram(const std::vector<std::string>& command, const std::filesystem::path& outputFile);

// The build folder's screenshots/ folder (the nearest folder above the test
// program that holds CMakeCache.txt), where a reviewer looks at the pictures;
// empty when there is none.
std::filesystem::path ScreenshotFolder();

class CHeadlessBrowser {
 public:
  // The browser keeps its profile and its outputs in the work folder.
  explicit CHeadlessBrowser(std::filesystem::path workFolder);

  // False when this machine has no chromium.
  bool IsPresent() const { return !m_program.empty(); }
  // True when a missing browser fails the check ($VX_REQUIRE_CHROMIUM set)
  // rather than skipping it.
  static bool IsRequired();

  // The page's document as the browser builds it (after its scripts ran).
  SProgramRun DumpDom(const std::filesystem::path& page) const;
  // A picture of the page as screenshots/<name>.png; true when it was made
  // (or there is no screenshots folder).
  bool SaveScreenshot(const std::filesystem::path& page, const std::string& name) const;

 private:
  std::vector<std::string> Command() const;

  std::filesystem::path m_work;
  std::string m_program;
};

}  // namespace testing_support
