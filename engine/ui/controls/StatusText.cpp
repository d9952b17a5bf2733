/*
 * Trims a status log from the front, so the newest characters survive.
 */
#include "engine/ui/controls/StatusText.h"

namespace status_text {

namespace {

std::u16string Newest(const std::u16string& text, uint32_t keep) {
  return text.size() > keep ? text.substr(text.size() - keep) : text;
}

}  // namespace

bool PrepareAppend(const std::u16string& shown, std::u16string& text, uint32_t limit) {
  // A limit of 100 keeps 75; reaching exactly 100 already counts as full.
  const uint32_t keep = limit * 3 / 4;
  if (text.size() >= keep) text = Newest(text, keep);
  if (shown.size() + text.size() < limit) return false;
  text = Newest(shown + text, keep);
  return true;
}

}  // namespace status_text
