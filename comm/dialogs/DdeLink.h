// A DDE link dropped on the port configuration dialog: the "Link" data of
// the drag (application, topic and item as three zero-terminated texts
// within its first 256 bytes), the topic's bracketed part and the item's
// cell range as one item per cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dde_link {

inline constexpr size_t kMaxLinkBytes = 256;
// A dropped range of more cells adds nothing.
inline constexpr long long kMaxRangeCells = 1000;
inline constexpr const char* kTooManyCells = "The dropped range holds more than 1000 cells.";

struct SLink {
  std::string m_sApplication;
  std::string m_sTopic;
  std::string m_sItem;
};

// Nothing unless all three texts end inside the first 256 bytes.
std::optional<SLink> Parse(std::string_view data);
// The part between the first "[" and the first "]" after it; the whole
// topic when it has none.
std::string TopicName(const std::string& topic);

struct SItems {
  std::vector<std::string> m_items;
  bool m_bTooMany = false;  // the range held more than kMaxRangeCells cells
};
// "R1C1:R2C2" gives r1c1, r1c2, r2c1, r2c2, row by row; a single cell "R3C4"
// the one item r3c4; anything else nothing.
SItems RangeItems(const std::string& item);

}  // namespace dde_link
