/*
 * Fills a list with the formats on offer. The roster and competition calls differ only in the file
 * pattern; both go through AllNewFileFormats, which empties the list, puts the built-in format
 * first and appends one per definition file.
 */
#include "engine/interchange/formats/FFFactory.h"

#include <filesystem>

#include "platform/sys/FileSearch.h"

int CTavrixFFFactory::NewFileFormatRos(int, std::unique_ptr<CTavrixFF>&) { return 0; }

int CTavrixFFFactory::NewFileFormatComp(int, std::unique_ptr<CTavrixFF>&) { return 0; }

int CTavrixFFFactory::AllNewFileFormatsRos(CTavrixFFList& formats) { return AllNewFileFormats(formats, "*.ffr"); }

int CTavrixFFFactory::AllNewFileFormatsComp(CTavrixFFList& formats) { return AllNewFileFormats(formats, "*.ffc"); }

int CTavrixFFFactory::DeleteFileFormats(CTavrixFFList& formats) {
  formats.clear();
  return 1;
}

int CTavrixFFFactory::DeleteFileFormats(std::unique_ptr<CTavrixFF>& format) {
  format.reset();
  return 1;
}

void CTavrixFFFactory::AppendDefinitionFormats(CTavrixFFList& formats, const std::string& pattern,
                                               const FormatMaker& make) {
  std::error_code error;
  // The error_code form reports failure without throwing; if the current folder cannot be read,
  // the list keeps just the built-in format.
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return;
  for (const std::filesystem::path& file : platform::FindFiles(folder, pattern)) formats.push_back(make(file.string()));
}

int CTavrixFFFactory::AllNewFileFormats(CTavrixFFList& formats, const std::string& pattern) {
  // The steps below only append, so a refill without this would list the formats twice.
  DeleteFileFormats(formats);
  const auto make = [](const std::string& key) { return std::make_unique<CTavrixFF>(key); };
  formats.push_back(make(pattern == "*.ffc" ? "txt" : ""));
  AppendDefinitionFormats(formats, pattern, make);
  // Two matching files give 3, with the built-in format at index 0.
  return static_cast<int>(formats.size());
}
