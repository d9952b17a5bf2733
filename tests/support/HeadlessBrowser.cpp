/*
 * Starts programs as child processes, waits for them and collects what they print, and drives a
 * headless Chromium on top of that. The browser is looked up once, at construction. DumpDom and
 * SaveScreenshot both extend the argument list from Command and hand it to RunProgram, which
 * blocks until the child ends.
 */
#include "tests/support/HeadlessBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// A value in the variable wins and is returned as it stands. Otherwise the folders are tried in
// PATH order, chromium before chromium-browser in each, and an empty result is what IsPresent
// reads as no browser.
std::string FindChromium() {
  if (const char* named = std::getenv("VX_CHROMIUM")) return named;
  const char* path = std::getenv("PATH");
  for (const std::string& folder : platform::Split(path ? path : "", ':'))
    for (const char* name : {"chromium", "chromium-browser"})
      if (!folder.empty() && fs::exists(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  return {};
}

}  // namespace

SProgramRun RunProgram(const std::vector<std::string>& command, const fs::path& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 1 must point at the file before 2 is duplicated from it. Sharing one open file also
  // shares the write position, so the two streams do not overwrite each other.
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  // The pointers borrow the strings of `command`, which outlive the spawn; the list must end in a
  // null pointer.
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  SProgramRun run;
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child that returns 3 gives 3; one ended by a signal gives -1, the same value as a program
    // that could not be started.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.output = ReadFile(outputFile);
  return run;
}

fs::path ScreenshotFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  while (!folder.empty() && !fs::exists(folder / "CMakeCache.txt", error)) {
    // The root folder is its own parent, so the climb ends here instead of looping forever.
    if (folder == folder.parent_path()) return {};
    folder = folder.parent_path();
  }
  fs::create_directories(folder / "screenshots", error);
  return folder / "screenshots";
}

CHeadlessBrowser::CHeadlessBrowser(fs::path workFolder) : m_work(std::move(workFolder)), m_program(FindChromium()) {}

bool CHeadlessBrowser::IsRequired() { return std::getenv("VX_REQUIRE_CHROMIUM") != nullptr; }

std::vector<std::string> CHeadlessBrowser::Command() const {
  return {m_program, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
          "--user-data-dir=" + (m_work / "chromium").string()};
}

SProgramRun CHeadlessBrowser::DumpDom(const fs::path& page) const {
  std::vector<std::string> command = Command();
  command.insert(command.end(), {"--dump-dom", "file://" + page.string()});
  return RunProgram(command, m_work / "dom.txt");
}

bool CHeadlessBrowser::SaveScreenshot(const fs::path& page, const std::string& name) const {
  const fs::path screenshots = ScreenshotFolder();
  if (screenshots.empty()) return true;
  std::vector<std::string> command = Command();
  command.insert(command.end(), {"--window-size=1000,700", "--screenshot=" + (screenshots / (name + ".png")).string(),
                                 "file://" + page.string()});
  return RunProgram(command, m_work / "picture.txt").exitCode == 0;
}

}  // namespace testing_support
