// The style sheet "style.css" of the report index pages: the sections,
// subsections, links, games table, legend and bottom block they write.
#pragma once

#include <string_view>

extern const std::string_view kReportIndexStyleSheet;
