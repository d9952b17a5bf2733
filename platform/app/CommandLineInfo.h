// The parsed command line of the program: what the shell asked it to do at
// start (a new document, or open the file named on the command line).
#pragma once

#include <string>

namespace platform {

class CCommandLineInfo {
 public:
  enum EShellCommand { FileNew, FileOpen, FileNothing };

  virtual ~CCommandLineInfo() = default;

  // Called for each argument in order. A switch ("/x" or "-x") arrives without
  // its switch character and with isFlag set; isLast marks the last argument.
  // The first plain argument is the file to open. Switches are ignored: the
  // program has no print, DDE or automation start.
  virtual void ParseParam(const char* param, int isFlag, int isLast);

  EShellCommand m_nShellCommand = FileNew;
  std::string m_strFileName;
};

}  // namespace platform
