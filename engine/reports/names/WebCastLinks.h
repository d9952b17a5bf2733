// The season's webcast links page: every competition marked as a webcast,
// grouped by month and day, with its result or start time and its link.
#pragma once

#include <string>

class CTavrixStringGeneratorHTML;

namespace webcast_links {

// The page, "" when no season is open; with the flag the user is told when
// no competition is a webcast.
std::string BuildPage(int showMessage);

// Cells of the page; "" without a generator.
std::string TableHeading(const CTavrixStringGeneratorHTML* generator, const std::string& text,
                         const std::string& align);
std::string Cell(const CTavrixStringGeneratorHTML* generator, const std::string& text, const std::string& align);
std::string BoldCell(const CTavrixStringGeneratorHTML* generator, const std::string& text, const std::string& align,
                     int rowSpan, int colSpan);

}  // namespace webcast_links
