#include "platform/ui/Prompt.h"

#include <cstdio>
#include <mutex>

namespace platform {

MessageAnswer DefaultAnswer(uint32_t buttons) {
  static const MessageAnswer kButtons[][3] = {
      {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL}};
  const uint32_t type = buttons & MB_TYPEMASK;
  const uint32_t index = (buttons & MB_DEFMASK) >> 8;
  if (type > MB_RETRYCANCEL || index > 2) return IDOK;
  return kButtons[type][index];
}

namespace {

// Answers every box with its first button; posted messages go nowhere.
class UnattendedPrompt : public IPrompt {
 public:
  MessageAnswer ShowMessage(const std::string&, const std::string&, uint32_t buttons) override {
    return DefaultAnswer(buttons);
  }
  bool PostToMainWindow(uint32_t, uintptr_t, intptr_t) override { return false; }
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
  Installed().swap(prompt);
  return prompt;
}

IPrompt& Prompt() {
  std::lock_guard lock(g_mutex);
  return *Installed();
}

MessageAnswer ShowMessage(const std::string& text, const std::string& caption, uint32_t buttons) {
  std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
  return Prompt().ShowMessage(text, caption, buttons);
}

bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return Prompt().PostToMainWindow(message, wParam, lParam);
}

}  // namespace platform
