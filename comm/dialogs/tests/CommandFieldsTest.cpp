/*
 * Checks that a command's parameters pass through the five edit fields and back. Each case builds
 * a command, compares the fields shown, applies typed texts and reads the stored parameters again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/dialogs/CommandFields.h"

namespace {

CVxCommCmd Command(const std::vector<std::string>& params) {
  CVxCommCmd command;
  for (const std::string& param : params) command.AddParam(param, -1);
  return command;
}

std::vector<std::string> Params(const CVxCommCmd& command) {
  std::vector<std::string> params(static_cast<size_t>(command.GetParamsCount()));
  for (int i = 0; i < command.GetParamsCount(); ++i) command.GetParam(params[static_cast<size_t>(i)], i);
  return params;
}

TEST(CommandFieldsTest, FiveFieldsShownTheRestKeptBlanksDropped) {
  struct Case {
    std::vector<std::string> params;
    CVxCommCommandFields::Fields typed;
    std::vector<std::string> stored;
  };
  // Seven parameters show that the sixth and seventh survive. A field of blanks and tabs is
  // dropped, while blanks around real text stay, and "y " typed in the fifth field closes up to
  // become the third parameter.
  const Case cases[] = {
      {{"SET", "a"}, {"SET", "a", "", "", ""}, {"SET", "a"}},
      {{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5", "6", "7"}},
      {{"SET", "a", "b"}, {"SET", "a", "  \t", "", ""}, {"SET", "a"}},
      {{"SET"}, {"SET", " x", "", "", "y "}, {"SET", " x", "y "}},
  };
  for (const Case& c : cases) {
    CVxCommCmd command = Command(c.params);
    CVxCommCommandFields fields(command);
    const CVxCommCommandFields::Fields shown = fields.GetFields();
    // Fields beyond the parameters must be empty.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], i < c.params.size() ? c.params[i] : "");
    fields.Apply(c.typed);
    EXPECT_EQ(Params(command), c.stored);
  }
}

}  // namespace
