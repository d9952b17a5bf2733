// One competition or roster file format of the soccer program: a built-in
// format chosen by its key, or a format defined by a "*.ffc" or "*.ffr" file.
#pragma once

#include <string>

class CVXSocFF {
 public:
  // "" the built-in roster format, "txt", "xml", "txt2" and "pack" the
  // built-in competition formats; any other key is the path of a definition
  // file, which the data-interchange engine reads into name and extension.
  explicit CVXSocFF(const std::string& key);
  virtual ~CVXSocFF() = default;

  std::string m_sDefinitionPath;
  std::string m_sFormatName;
  std::string m_sFileExt;
};
