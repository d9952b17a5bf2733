// The rules of the command wizard without a window: which buttons a page
// gets, the command text its verify page shows, and whether an existing
// command can prefill the pages.
#pragma once

#include <string>
#include <vector>

#include "comm/trans/CommCmd.h"

namespace comm_dialogs {

struct SWizardButtons {
  bool m_bBack = false;
  bool m_bNext = false;
  bool m_bFinish = false;
};

// Back after the first page; Finish on the last page (unless it is the
// first); Next otherwise.
SWizardButtons CmdWizardButtons(int index, int pageCount);
// The parameters joined by single blanks.
std::string JoinParams(const std::vector<std::string>& params);
// The verify page's text: the command with its tabs shown as blanks.
std::string VerifyText(const std::string& command);
// Whether the command has at least minParams parameters and its first is the
// wizard's command name (ignoring case).
bool IsInitAvailable(const CVxCommCmd& command, int minParams, const std::string& name);

}  // namespace comm_dialogs
