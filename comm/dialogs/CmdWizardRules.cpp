/*
 * Computes the command wizard's page buttons, parameter text, verify text and prefill test from
 * their arguments alone, keeping no state between calls.
 */
#include "comm/dialogs/CmdWizardRules.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace comm_dialogs {

SWizardButtons CmdWizardButtons(int index, int pageCount) {
  SWizardButtons buttons;
  buttons.m_bBack = index > 0;
  // The index test keeps a one-page wizard on Next: index 0 of 1 gives no Finish, while index 2 of
  // 3 gives Back and Finish.
  buttons.m_bFinish = index != 0 && index == pageCount - 1;
  buttons.m_bNext = !buttons.m_bFinish;
  return buttons;
}

std::string JoinParams(const std::vector<std::string>& params) {
  std::string text;
  for (size_t i = 0; i < params.size(); ++i) text += (i ? " " : "") + params[i];
  return text;
}

std::string VerifyText(const std::string& command) {
  std::string text = command;
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

bool IsInitAvailable(const CVxCommCmd& command, int minParams, const std::string& name) {
  std::string first;
  return command.GetParam(first, 0) && command.GetParamsCount() >= minParams &&
         platform::CompareNoCase(first, name) == 0;
}

}  // namespace comm_dialogs
