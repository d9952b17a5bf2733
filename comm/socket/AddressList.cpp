/*
 * Walks the list from separator to separator in one pass, keeping the order and any duplicates of
 * the entries.
 */
#include "comm/socket/AddressList.h"

#include "platform/text/Text.h"

namespace comm {

std::vector<std::string> SplitAddressList(const std::string& list) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    const size_t end = list.find_first_of(";,", start);
    const std::string entry =
        platform::Trim(std::string_view(list).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!entry.empty()) entries.push_back(entry);
    // An empty list ends here in the first round, without entries.
    if (end == std::string::npos) return entries;
    start = end + 1;
  }
}

}  // namespace comm
