// Where the monitor window was: the ten numbers of its saved placement
// ("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d": flags, show command, minimised and
// maximised positions, normal rectangle), kept in the host's profile under
// "Dialogs\<window title>", value "WindowPos".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace monitor_placement {

inline constexpr uint32_t kRestoreToMaximized = 2;
inline constexpr uint32_t kShowNormal = 1;
inline constexpr uint32_t kShowMinimized = 2;
inline constexpr uint32_t kShowMaximized = 3;

struct SPlacement {
  uint32_t m_nFlags = 0;
  uint32_t m_nShowCmd = kShowNormal;
  int m_nMinX = -1, m_nMinY = -1, m_nMaxX = -1, m_nMaxY = -1;
  int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
};

std::string Section(const std::string& title);
inline constexpr const char* kEntry = "WindowPos";
std::string Format(const SPlacement& placement);
// Nothing unless all ten numbers are there.
std::optional<SPlacement> Parse(const std::string& text);

}  // namespace monitor_placement
