/*
 * Checks the prompt functions that need no window: the default answers, the lifetime of an
 * installed prompt, and the routing of text questions. Callers use the free functions, which pass
 * the question to whatever prompt or text dialog is installed. That installation is shared by the
 * whole program, so the tests put it back before they end.
 */
#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/ui/PromptRecorder.h"
#include "platform/ui/TextQuestion.h"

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
    // Touches the object after the wait, so it must still be alive although another prompt was
    // installed in the meantime.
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
  // The future and the reference are taken while the test still owns the prompt; after the reset
  // below it has no pointer left to reach them through.
  std::future<void> entered = holding->entered.get_future();
  std::promise<void>& release = holding->release;
  MessageAnswer answer = IDOK;
  std::thread worker([&] { answer = ShowMessage("Keep going?", {}, MB_RETRYCANCEL); });
  entered.wait();
  holding.reset();
  EXPECT_FALSE(IsPromptUnattended());
  // With the test's own pointer gone, this drops the installed one too. Only the worker's running
  // call can now keep the object alive, and it must do so until the join.
  InstallPrompt(nullptr);
  EXPECT_TRUE(IsPromptUnattended());
  EXPECT_FALSE(watched.expired()) << "the worker still uses it";
  release.set_value();
  worker.join();
  EXPECT_EQ(answer, IDRETRY);
  EXPECT_TRUE(watched.expired());
}

// An attended prompt that leaves text questions to the installed dialog.
class AttendedPrompt : public IPrompt {
 public:
  MessageAnswer ShowMessage(const std::string&, const std::string&, uint32_t) override { return IDOK; }
  bool PostToMainWindow(uint32_t, uintptr_t, intptr_t) override { return false; }
};

TEST(Prompt, TextQuestionGoesToTheInstalledDialogOnlyWhenSomebodyCanAnswer) {
  const STextQuestion question{"Caption", "Prompt", false};
  int dialogs = 0;
  TextDialogRunner previous = InstallTextDialog([&](const STextQuestion& asked, std::string& text) {
    ++dialogs;
    EXPECT_EQ(asked.m_sCaption, "Caption");
    EXPECT_FALSE(asked.m_bCancelAllowed);
    text += " typed";
    return ETextAnswer::kOk;
  });
  std::string text = "offered";
  InstallPrompt(nullptr);
  // A dialog is installed, yet without an attended prompt it must not be asked, and the offered
  // text stays as it was.
  EXPECT_EQ(AskText(question, text), ETextAnswer::kUnattended);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(text, "offered");

  InstallPrompt(std::make_shared<AttendedPrompt>());
  EXPECT_EQ(AskText(question, text), ETextAnswer::kOk);
  EXPECT_EQ(text, "offered typed");
  InstallTextDialog(nullptr);
  EXPECT_EQ(AskText(question, text), ETextAnswer::kUnattended) << "no dialog installed";
  EXPECT_EQ(dialogs, 1);
  InstallPrompt(nullptr);
  // Restores the runner that was installed before; the one above captured this test's local
  // counter.
  InstallTextDialog(std::move(previous));
}

TEST(Prompt, RecorderAnswersTextQuestionsFromItsScriptThenUnattended) {
  ScopedPromptRecorder prompt;
  // Answers are used up in the order they were scripted: the first question gets the date, the
  // second the cancel, and the third finds none left.
  prompt->AnswerText("09/05/2012");
  prompt->CancelText();
  std::string text = "13/45/2012";
  EXPECT_EQ(AskText({"Date", "Format", false}, text), ETextAnswer::kOk);
  EXPECT_EQ(text, "09/05/2012");
  EXPECT_EQ(AskText({"Time", "Format", true}, text), ETextAnswer::kCancel);
  EXPECT_EQ(AskText({"Again", "Format", true}, text), ETextAnswer::kUnattended);
  EXPECT_EQ(text, "09/05/2012") << "kept after Cancel and unattended";
  ASSERT_EQ(prompt->m_questions.size(), 3u);
  EXPECT_EQ(prompt->m_questions[0].caption, "Date");
  EXPECT_EQ(prompt->m_questions[0].text, "13/45/2012") << "the text offered";
  EXPECT_FALSE(prompt->m_questions[0].cancelAllowed);
  EXPECT_EQ(prompt->m_questions[1].text, "09/05/2012");
  EXPECT_TRUE(prompt->m_boxes.empty());
}

}  // namespace
}  // namespace platform
