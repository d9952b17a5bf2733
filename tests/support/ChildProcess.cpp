/*
 * Starts a program with its standard input and output on two pipes and lets a test talk to it.
 * Output gathers in m_text as WaitForOutput reads it. Finish closes the input before waiting, so a
 * child that reads to the end can exit; the destructor kills and reaps one not yet waited for.
 */
#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {

ChildProcess::ChildProcess(const std::string& path, std::vector<std::string> arguments) {
  int input[2];
  int output[2];
  if (pipe(input) != 0) return;
  if (pipe(output) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  m_pid = fork();
  if (m_pid == 0) {
    dup2(input[0], 0);
    dup2(output[1], 1);
    // If the child kept this write end, it would never see its own input end.
    close(input[1]);
    close(output[0]);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the exit handlers copied from the parent.
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  m_in = input[1];
  m_out = output[0];
}

ChildProcess::~ChildProcess() {
  if (m_in >= 0) close(m_in);
  if (m_out >= 0) close(m_out);
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
}

bool ChildProcess::WaitForOutput(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (m_text.find(text) == std::string::npos) {
    if (m_out < 0 || std::chrono::steady_clock::now() > deadline) return false;
    // Short waits of 100 ms let the loop check the deadline even when the child is silent.
    pollfd descriptor{m_out, POLLIN, 0};
    if (poll(&descriptor, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t count = read(m_out, buffer, sizeof buffer);
    if (count <= 0) return m_text.find(text) != std::string::npos;
    m_text.append(buffer, static_cast<size_t>(count));
  }
  return true;
}

bool ChildProcess::Type(const std::string& text) {
  return m_in >= 0 && write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

int ChildProcess::Finish() {
  if (m_in >= 0) close(m_in);
  m_in = -1;
  int status = 0;
  if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid) return -1;
  // The child is reaped, so the destructor must not signal its number again.
  m_pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
