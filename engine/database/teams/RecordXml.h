// The escaping of texts in the XML elements of the team and player records.
#pragma once

#include <string>
#include <string_view>

namespace record_xml {

// Replaces, in this order, "&", ">", "<", "'", the left single quotation
// mark, the double quote and "%" by their references (both quotation marks
// by "&apos;").
std::string Escape(std::string_view text);

}  // namespace record_xml
