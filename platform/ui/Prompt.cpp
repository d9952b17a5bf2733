/*
 * Routes message boxes, posted messages and tasks from free functions to one process-wide IPrompt,
 * at first an unattended one. The mutex guards only the shared pointer: Prompt() hands out a copy
 * and the call on it runs unlocked, so a box waiting for its answer does not keep other threads
 * from fetching the prompt.
 */
#include "platform/ui/Prompt.h"

#include <cstdio>
#include <mutex>

namespace platform {

std::vector<MessageAnswer> ButtonAnswers(uint32_t buttons) {
  switch (buttons & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

MessageAnswer DefaultAnswer(uint32_t buttons) {
  const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
  // The shift turns MB_DEFBUTTON2 (0x100) into index 1, so MB_YESNO with it gives IDNO. An index
  // past the last button falls back to the first.
  const size_t index = (buttons & MB_DEFMASK) >> 8;
  return index < answers.size() ? answers[index] : answers.front();
}

ETextAnswer IPrompt::AskText(const STextQuestion& question, std::string& text) {
  if (IsUnattended()) return ETextAnswer::kUnattended;
  return RunTextDialog(question, text);
}

namespace {

// Answers every box with its default button; posted messages go nowhere.
class UnattendedPrompt : public IPrompt {
 public:
  MessageAnswer ShowMessage(const std::string&, const std::string&, uint32_t buttons) override {
    return DefaultAnswer(buttons);
  }
  bool PostToMainWindow(uint32_t, uintptr_t, intptr_t) override { return false; }
  bool IsUnattended() const override { return true; }
};

std::mutex g_mutex;
std::shared_ptr<IPrompt>& Installed() {
  static std::shared_ptr<IPrompt> prompt = std::make_shared<UnattendedPrompt>();
  return prompt;
}

}  // namespace

std::shared_ptr<IPrompt> InstallPrompt(std::shared_ptr<IPrompt> prompt) {
  std::lock_guard lock(g_mutex);
  if (!prompt) prompt = std::make_shared<UnattendedPrompt>();
  // After the swap the parameter holds the previous prompt, which is returned to the caller rather
  // than released under the lock.
  Installed().swap(prompt);
  return prompt;
}

std::shared_ptr<IPrompt> Prompt() {
  std::lock_guard lock(g_mutex);
  return Installed();
}

bool IsPromptUnattended() { return Prompt()->IsUnattended(); }

MessageAnswer ShowMessage(const std::string& text, const std::string& caption, uint32_t buttons) {
  std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
  return Prompt()->ShowMessage(text, caption, buttons);
}

bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return Prompt()->PostToMainWindow(message, wParam, lParam);
}

bool PostToUiThread(std::function<void()> task) { return Prompt()->PostToUiThread(std::move(task)); }

void ShowMessageOnUiThread(const std::string& text, const std::string& caption, uint32_t buttons) {
  // The strings are captured by value because the task may run after the caller's own are gone.
  // When the post is refused, the box is shown on the calling thread.
  if (!PostToUiThread([text, caption, buttons] { ShowMessage(text, caption, buttons); }))
    ShowMessage(text, caption, buttons);
}

}  // namespace platform
