// The lists of file formats the user chooses from: the built-in format
// first, then one format for every definition file of the current folder. A
// sport program derives its own factory for its own formats; the
// application owns the one the program installs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/interchange/formats/FF.h"

// A list owns its formats; a list cannot be copied, so no list frees a
// format another holds.
using CTavrixFFList = std::vector<std::unique_ptr<CTavrixFF>>;

class CTavrixFFFactory {
 public:
  virtual ~CTavrixFFFactory() = default;

  // Make nothing here: 0.
  virtual int NewFileFormatRos(int index, std::unique_ptr<CTavrixFF>& format);
  virtual int NewFileFormatComp(int index, std::unique_ptr<CTavrixFF>& format);
  // The roster formats ("*.ffr") and the competition formats ("*.ffc"),
  // through AllNewFileFormats; the number of formats in the list.
  virtual int AllNewFileFormatsRos(CTavrixFFList& formats);
  virtual int AllNewFileFormatsComp(CTavrixFFList& formats);

  // Free the formats of the list and empty it, or free one format: 1.
  static int DeleteFileFormats(CTavrixFFList& formats);
  static int DeleteFileFormats(std::unique_ptr<CTavrixFF>& format);

 protected:
  using FormatMaker = std::function<std::unique_ptr<CTavrixFF>(const std::string& key)>;
  // Appends a format made from the full path of every file of the current
  // folder that matches the pattern, in name order without regard to case.
  static void AppendDefinitionFormats(CTavrixFFList& formats, const std::string& pattern, const FormatMaker& make);

 private:
  // Replaces the list: the built-in competition format for the pattern
  // "*.ffc" (exactly), the built-in roster format for any other, then the
  // definition files found. The number of formats in the list.
  virtual int AllNewFileFormats(CTavrixFFList& formats, const std::string& pattern);
};
