/*
 * Passes straight through to FirstCharacters, so both cut at the same place.
 */
#include "platform/sys/TextLimits.h"

#include "platform/text/Text.h"

namespace platform {

std::string LimitCharacters(std::string_view text, size_t maxCharacters) {
  return FirstCharacters(text, maxCharacters);
}

}  // namespace platform
