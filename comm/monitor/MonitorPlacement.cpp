/*
 * Turns a window placement into one line of ten comma-separated numbers and back. Format and Parse
 * must keep the same field order, or saved positions would be read into the wrong fields.
 */
#include "comm/monitor/MonitorPlacement.h"

#include <cstdio>

#include "platform/text/Text.h"

namespace monitor_placement {

std::string Section(const std::string& title) { return "Dialogs\\" + title; }

std::string Format(const SPlacement& p) {
  return platform::Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.m_nFlags, p.m_nShowCmd, p.m_nMinX, p.m_nMinY,
                          p.m_nMaxX, p.m_nMaxY, p.m_nLeft, p.m_nTop, p.m_nRight, p.m_nBottom);
}

std::optional<SPlacement> Parse(const std::string& text) {
  SPlacement p;
  // sscanf returns how many fields it converted, so nine numbers yield nothing.
  if (std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &p.m_nFlags, &p.m_nShowCmd, &p.m_nMinX,
                  &p.m_nMinY, &p.m_nMaxX, &p.m_nMaxY, &p.m_nLeft, &p.m_nTop, &p.m_nRight, &p.m_nBottom) != 10) {
    return std::nullopt;
  }
  return p;
}

}  // namespace monitor_placement
