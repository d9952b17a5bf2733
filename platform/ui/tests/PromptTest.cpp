#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Prompt, UnattendedAnswerIsTheDefaultButton) {
  struct Case { uint32_t buttons; MessageAnswer answer; };
  for (Case c : {Case{MB_OK, IDOK}, Case{MB_YESNO, IDYES}, Case{MB_YESNO | MB_DEFBUTTON2, IDNO},
                 Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                 Case{MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, IDCANCEL},
                 Case{MB_ABORTRETRYIGNORE, IDABORT},
                 Case{MB_OKCANCEL | MB_DEFBUTTON3, IDOK}})  // no third button: the first
    EXPECT_EQ(DefaultAnswer(c.buttons), c.answer) << c.buttons;
}

}  // namespace
}  // namespace platform
