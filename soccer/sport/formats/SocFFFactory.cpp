/*
 * Rebuilds a list of file formats for a pattern, built-in ones first and definition files after
 * them, with one lambda creating both sorts from a key.
 */
#include "soccer/sport/formats/SocFFFactory.h"

#include <memory>

int CVXSocFFFactory::AllNewFileFormats(CTavrixFFList& formats, const std::string& pattern) {
  DeleteFileFormats(formats);
  const auto make = [](const std::string& key) { return std::make_unique<CVXSocFF>(key); };
  if (pattern == "*.ffc") {
    for (const char* key : {"txt", "xml", "txt2", "pack"}) formats.push_back(make(key));
  } else {
    formats.push_back(make(""));
  }
  AppendDefinitionFormats(formats, pattern, make);
  return static_cast<int>(formats.size());
}
