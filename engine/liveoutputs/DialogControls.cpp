/*
 * Finds a list entry by prefix and turns plain texts into sorted entries, both ignoring case.
 */
#include "engine/liveoutputs/DialogControls.h"

#include <algorithm>

#include "platform/text/Text.h"

int FindEntryByPrefix(const std::vector<STavrixListEntry>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (platform::StartsWithNoCase(entries[i].m_strText, text)) return static_cast<int>(i);
  return -1;
}

std::vector<STavrixListEntry> SortedEntries(const std::vector<std::string>& texts) {
  std::vector<STavrixListEntry> entries;
  for (const std::string& text : texts) entries.push_back({text, 0});
  // A stable sort keeps texts that differ only in case, such as "ab" and "AB", in the order they
  // came.
  std::stable_sort(entries.begin(), entries.end(), [](const STavrixListEntry& a, const STavrixListEntry& b) {
    return platform::CompareNoCase(a.m_strText, b.m_strText) < 0;
  });
  return entries;
}
