// The geometry of a group-switching dialog: which controls belong to a
// group's frame, and where a member goes when its group is moved onto the
// placement frame. Rectangles run from left and top to right and bottom,
// the right and bottom edges outside.
#pragma once

namespace dynamic_groups {

struct SRect {
  int m_nLeft = 0;
  int m_nTop = 0;
  int m_nRight = 0;
  int m_nBottom = 0;
  bool operator==(const SRect&) const = default;
};

// Both corners of the control inside the frame (its right and bottom edges
// outside), so a frame is never its own member.
bool IsMember(const SRect& frame, const SRect& control);
// The member keeps its distance to each edge of its frame, measured from
// the matching edge of the placement (stretched when the sizes differ).
SRect Place(const SRect& frame, const SRect& placement, const SRect& member);

}  // namespace dynamic_groups
