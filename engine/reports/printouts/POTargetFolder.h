// The folder the print-outs are written to, as the user chose it or by default.
#pragma once

#include <string>

class UTavrixPOTargetFolder {
 public:
  // The program's "Application Path", else the TEMP environment variable, else "./".
  static std::string Default();
  // The folder with a "/" at its end.
  static std::string WithSeparator(const std::string& folder);
};
