/*
 * Escapes a text by running a fixed list of replacements over a copy, one after another.
 */
#include "engine/database/teams/RecordXml.h"

#include "platform/text/Text.h"

namespace record_xml {

std::string Escape(std::string_view text) {
  // "&" has to stay first: placed later, it would escape the "&" of references already inserted
  // and turn "&lt;" into "&amp;lt;".
  static constexpr std::string_view kReplacements[][2] = {
      {"&", "&amp;"}, {">", "&gt;"},       {"<", "&lt;"},    {"'", "&apos;"},
      {"\xE2\x80\x98", "&apos;"},  // the left single quotation mark
      {"\"", "&quot;"}, {"%", "&#37;"},
  };
  std::string escaped(text);
  for (const auto& [from, to] : kReplacements) platform::ReplaceAll(escaped, from, to);
  return escaped;
}

}  // namespace record_xml
