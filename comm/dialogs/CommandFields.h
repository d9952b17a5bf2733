// The work of the command dialog: a command's first five parameters as
// fields, and the write-back that keeps the parameters the dialog does not
// show and drops the ones left empty or blank.
#pragma once

#include <array>
#include <string>

#include "comm/trans/CommCmd.h"

class CVxCommCommandFields {
 public:
  static constexpr int kShownParams = 5;
  using Fields = std::array<std::string, kShownParams>;

  // The caller's command is assigned only by Apply.
  explicit CVxCommCommandFields(CVxCommCmd& command) : m_command(command) {}

  Fields GetFields() const;
  // The typed fields, then the parameters after the fifth; empty and blank
  // ones are removed, the others kept as typed.
  void Apply(const Fields& typed);

 private:
  CVxCommCmd& m_command;
};
