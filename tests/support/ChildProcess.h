// A program of the build run as a child process, its input and output on
// pipes, for the tests of the command-line tools.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  ChildProcess(const std::string& path, std::vector<std::string> arguments);
  // Kills the child when it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads output until it holds `text` or five seconds pass.
  bool WaitForOutput(const std::string& text);
  // Writes to the child's input; false when not all of it was written.
  bool Type(const std::string& text);
  // Ends the input and waits for the exit code (-1 when it did not exit).
  int Finish();
  const std::string& Text() const { return m_text; }

 private:
  pid_t m_pid = -1;
  int m_in = -1;
  int m_out = -1;
  std::string m_text;
};

}  // namespace testing_support
