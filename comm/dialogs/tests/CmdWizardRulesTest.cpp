/*
 * Checks the command wizard's rules without a window: which buttons a page offers, how parameters
 * are joined and shown, and when a command can prefill the pages.
 */
#include <gtest/gtest.h>

#include "comm/dialogs/CmdWizardRules.h"

namespace {

using comm_dialogs::CmdWizardButtons;

TEST(CmdWizardRulesTest, ButtonsTextsAndPrefill) {
  struct Case {
    int index;
    int count;
    bool back, next, finish;
  };
  // Finish appears on the last page in place of Next, except that a first page which is also the
  // only one still offers Next.
  for (const Case c : {Case{0, 4, false, true, false}, Case{1, 4, true, true, false}, Case{2, 4, true, true, false},
                       Case{3, 4, true, false, true}, Case{0, 1, false, true, false}}) {
    const comm_dialogs::SWizardButtons buttons = CmdWizardButtons(c.index, c.count);
    EXPECT_EQ(buttons.m_bBack, c.back) << c.index << "/" << c.count;
    EXPECT_EQ(buttons.m_bNext, c.next) << c.index << "/" << c.count;
    EXPECT_EQ(buttons.m_bFinish, c.finish) << c.index << "/" << c.count;
  }
  EXPECT_EQ(comm_dialogs::JoinParams({"SET", "a b", "c"}), "SET a b c");
  EXPECT_EQ(comm_dialogs::VerifyText("SET\ta"), "SET a");

  CVxCommCmd command;
  command.AddParam("set", -1);
  // One parameter is too few for a count of 2. With the second one added, "set" matches "SET"
  // regardless of case.
  EXPECT_FALSE(comm_dialogs::IsInitAvailable(command, 2, "SET"));
  command.AddParam("a", -1);
  EXPECT_TRUE(comm_dialogs::IsInitAvailable(command, 2, "SET"));
  EXPECT_FALSE(comm_dialogs::IsInitAvailable(command, 2, "GO"));
  EXPECT_FALSE(comm_dialogs::IsInitAvailable(CVxCommCmd(), 0, ""));
}

}  // namespace
