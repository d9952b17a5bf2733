/*
 * Turns dropped DDE link data into the items of a cell range. Parse splits the raw bytes into
 * three texts, TopicName trims the topic, and RangeItems expands the item text through Cell. Input
 * that does not fit comes back as an empty result or, for the topic, unchanged.
 */
#include "comm/dialogs/DdeLink.h"

#include <cctype>

#include "platform/text/Text.h"

namespace dde_link {

std::optional<SLink> Parse(std::string_view data) {
  data = data.substr(0, kMaxLinkBytes);
  std::string texts[3];
  size_t at = 0;
  for (std::string& text : texts) {
    // Searching from at steps over each terminator: "A\0B\0C\0" starts at 0, 2 and 4. A third text
    // without its zero refuses the whole link.
    const size_t end = data.find('\0', at);
    if (end == std::string_view::npos) return std::nullopt;
    text = std::string(data.substr(at, end - at));
    at = end + 1;
  }
  return SLink{texts[0], texts[1], texts[2]};
}

std::string TopicName(const std::string& topic) {
  const size_t open = topic.find('[');
  const size_t close = open == std::string::npos ? std::string::npos : topic.find(']', open + 1);
  if (close == std::string::npos) return topic;
  return topic.substr(open + 1, close - open - 1);
}

namespace {

// A cell "R<row>C<column>" (either letter in either case), numbers from 1.
std::optional<std::pair<long long, long long>> Cell(std::string_view text) {
  if (text.size() < 4 || std::toupper(static_cast<unsigned char>(text[0])) != 'R') return std::nullopt;
  size_t i = 1;
  long long numbers[2] = {0, 0};
  for (int part = 0; part < 2; ++part) {
    const size_t first = i;
    // The nine-digit cap bounds each number at 999999999; a tenth digit stops the loop and then
    // fails the check for C or for the end.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - first < 9) {
      numbers[part] = numbers[part] * 10 + (text[i++] - '0');
    }
    if (i == first || numbers[part] < 1) return std::nullopt;
    if (part == 0) {
      if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != 'C') return std::nullopt;
      ++i;
    }
  }
  if (i != text.size()) return std::nullopt;
  return std::make_pair(numbers[0], numbers[1]);
}

}  // namespace

SItems RangeItems(const std::string& item) {
  const size_t colon = item.find(':');
  const auto first = Cell(std::string_view(item).substr(0, colon));
  const auto last = colon == std::string::npos ? first : Cell(std::string_view(item).substr(colon + 1));
  SItems result;
  if (!first || !last || last->first < first->first || last->second < first->second) return result;
  // With nine-digit numbers the product stays below 10^18, which long long holds. R1C1:R2C3 gives
  // 2 * 3 = 6 cells.
  const long long cells = (last->first - first->first + 1) * (last->second - first->second + 1);
  if (cells > kMaxRangeCells) {
    result.m_bTooMany = true;
    return result;
  }
  for (long long row = first->first; row <= last->first; ++row) {
    for (long long column = first->second; column <= last->second; ++column) {
      result.m_items.push_back(platform::Format("r%lldc%lld", row, column));
    }
  }
  return result;
}

}  // namespace dde_link
