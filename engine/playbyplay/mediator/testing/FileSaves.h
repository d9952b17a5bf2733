// Counts the saves of one file from the moment it is made: every save
// writes a temporary file in the same folder and renames it onto the file.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class CFileSaves {
 public:
  explicit CFileSaves(const std::filesystem::path& file)
      : m_sName(file.filename().string()), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd >= 0 && inotify_add_watch(m_fd, file.parent_path().c_str(), IN_MOVED_TO) < 0) {
      close(m_fd);
      m_fd = -1;
    }
  }
  CFileSaves(const CFileSaves&) = delete;
  CFileSaves& operator=(const CFileSaves&) = delete;
  ~CFileSaves() {
    if (m_fd >= 0) close(m_fd);
  }

  // The saves so far; -1 when the folder cannot be watched.
  int Count() {
    if (m_fd < 0) return -1;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && m_sName == event->name) ++m_nSaves;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    return m_nSaves;
  }

 private:
  std::string m_sName;
  int m_fd;
  int m_nSaves = 0;
};
