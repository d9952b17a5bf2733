/*
 * Decides by corner points whether a control lies in a group frame, and maps members onto another
 * frame edge by edge.
 */
#include "comm/dialogs/DynamicGroups.h"

namespace dynamic_groups {

namespace {
bool Inside(const SRect& frame, int x, int y) {
  return x >= frame.m_nLeft && x < frame.m_nRight && y >= frame.m_nTop && y < frame.m_nBottom;
}
}  // namespace

bool IsMember(const SRect& frame, const SRect& control) {
  return Inside(frame, control.m_nLeft, control.m_nTop) && Inside(frame, control.m_nRight, control.m_nBottom);
}

SRect Place(const SRect& frame, const SRect& placement, const SRect& member) {
  // With frame 0 to 100, placement 10 to 130 and member 10 to 90, the result runs from 20 to 120.
  return {placement.m_nLeft + (member.m_nLeft - frame.m_nLeft), placement.m_nTop + (member.m_nTop - frame.m_nTop),
          placement.m_nRight - (frame.m_nRight - member.m_nRight),
          placement.m_nBottom - (frame.m_nBottom - member.m_nBottom)};
}

}  // namespace dynamic_groups
