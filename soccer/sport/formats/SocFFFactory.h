// The soccer program's lists of file formats for the data-interchange dialogs.
#pragma once

#include <string>

#include "engine/interchange/formats/FFFactory.h"
#include "soccer/sport/formats/SocFF.h"

class CVXSocFFFactory : public CTavrixFFFactory {
 public:
  // Replaces the list: the built-in competition formats for the pattern
  // "*.ffc" (compared case-sensitively), the built-in roster format for any
  // other, then one format per file of the current folder matching the
  // pattern, in name order without regard to case. The number of formats in the list.
  int AllNewFileFormats(CTavrixFFList& formats, const std::string& pattern) override;
};
