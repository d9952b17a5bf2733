/*
 * Shows a command's leading parameters as fixed fields and rebuilds the whole command from the
 * edited fields plus its remaining parameters.
 */
#include "comm/dialogs/CommandFields.h"

#include <algorithm>
#include <cctype>

CVxCommCommandFields::Fields CVxCommCommandFields::GetFields() const {
  Fields fields;
  for (int i = 0; i < kShownParams; ++i) m_command.GetParam(fields[static_cast<size_t>(i)], i);
  return fields;
}

void CVxCommCommandFields::Apply(const Fields& typed) {
  CVxCommCmd written;
  const auto add = [&written](const std::string& text) {
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (!blank) written.AddParam(text, -1);
  };
  for (const std::string& text : typed) add(text);
  // The tail is read from the old command, so m_command must stay untouched until this loop ends.
  for (int i = kShownParams; i < m_command.GetParamsCount(); ++i) {
    std::string text;
    m_command.GetParam(text, i);
    add(text);
  }
  m_command = written;
}
