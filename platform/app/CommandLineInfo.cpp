/*
 * Lets the first plain argument name the file, and settles the shell command only at the last
 * argument.
 */
#include "platform/app/CommandLineInfo.h"

namespace platform {

void CCommandLineInfo::ParseParam(const char* param, int isFlag, int isLast) {
  if (!isFlag && m_strFileName.empty()) m_strFileName = param;
  if (isLast && m_nShellCommand == FileNew && !m_strFileName.empty()) m_nShellCommand = FileOpen;
}

}  // namespace platform
