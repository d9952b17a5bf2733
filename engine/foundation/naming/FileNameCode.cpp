/*
 * Reduces outside text to characters that can't form a separator or an extension: "A&M St."
 * becomes "AMSt".
 */
#include "engine/foundation/naming/FileNameCode.h"

#include <algorithm>
#include <cctype>

#include "platform/text/Text.h"

std::string naming::FileNameCode(std::string_view text) {
  std::string code = platform::Trim(text);
  code.erase(std::remove_if(code.begin(), code.end(),
                            [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '-'; }),
             code.end());
  return code;
}
