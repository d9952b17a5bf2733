/*
 * Converts between separated text and lists of 32-bit ids, so that a list written by one direction
 * can be read back by the other.
 */
#include "engine/database/lists/IdLists.h"

void LoadDWordIdArrayFromString(std::vector<uint32_t>& ids, const std::string& text, const std::string& separator) {
  ids.clear();
  const auto append = [&ids](const std::string& piece) {
    if (!piece.empty()) ids.push_back(static_cast<uint32_t>(platform::AtoI(piece)));
  };
  size_t start = 0;
  // An empty separator is found at every position without moving start, so the loop would not end;
  // the whole text is one piece instead.
  if (!separator.empty()) {
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
      append(text.substr(start, found - start));
      start = found + separator.size();
    }
  }
  append(text.substr(start));
}

std::string BuildCompIdArrayString(const std::vector<uint32_t>& ids, const std::string& separator) {
  platform::StringArray texts;
  texts.reserve(ids.size());
  // Ids above 0x7FFFFFFF come out negative: 0xFFFFFFFF is written "-1".
  for (const uint32_t id : ids) texts.push_back(platform::Format("%d", static_cast<int32_t>(id)));
  return BuildStringFromArray(texts, separator);
}

std::string BuildStringFromArray(const platform::StringArray& texts, const std::string& separator) {
  return platform::Join(texts, separator);
}
