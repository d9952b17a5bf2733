#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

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

// Holds its caller inside ShowMessage until released, then writes a member.
class HoldingPrompt : public IPrompt {
 public:
  MessageAnswer ShowMessage(const std::string& text, const std::string&, uint32_t) override {
    entered.set_value();
    release.get_future().wait();
    shown = text;
    return IDRETRY;
  }
  bool PostToMainWindow(uint32_t, uintptr_t, intptr_t) override { return false; }

  std::promise<void> entered;
  std::promise<void> release;
  std::string shown;
};

TEST(Prompt, APromptInUseOutlivesTheInstallationOfAnother) {
  auto holding = std::make_shared<HoldingPrompt>();
  const std::weak_ptr<HoldingPrompt> watched = holding;
  InstallPrompt(holding);
  std::future<void> entered = holding->entered.get_future();
  std::promise<void>& release = holding->release;
  MessageAnswer answer = IDOK;
  std::thread worker([&] { answer = ShowMessage("Keep going?", {}, MB_RETRYCANCEL); });
  entered.wait();
  holding.reset();
  EXPECT_FALSE(IsPromptUnattended());
  InstallPrompt(nullptr);
  EXPECT_TRUE(IsPromptUnattended());
  EXPECT_FALSE(watched.expired()) << "the worker still uses it";
  release.set_value();
  worker.join();
  EXPECT_EQ(answer, IDRETRY);
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace platform
