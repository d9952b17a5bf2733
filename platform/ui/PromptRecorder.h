// A prompt for tests: keeps every message box and posted message, and answers
// boxes from a script (the first button once the script is used up).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/Prompt.h"

namespace platform {

class PromptRecorder : public IPrompt {
 public:
  struct Box {
    std::string text;
    std::string caption;
    uint32_t buttons;
  };
  struct Posted {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
  };

  MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                            uint32_t buttons) override;
  bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  void Answer(MessageAnswer answer) { m_script.push_back(answer); }
  std::vector<std::string> Texts() const;
  void Clear();

  std::vector<Box> m_boxes;
  std::vector<Posted> m_posted;

 private:
  std::deque<MessageAnswer> m_script;
};

// Installs a fresh recorder for the life of a test and restores the previous prompt.
class ScopedPromptRecorder {
 public:
  ScopedPromptRecorder();
  ~ScopedPromptRecorder();
  ScopedPromptRecorder(const ScopedPromptRecorder&) = delete;
  ScopedPromptRecorder& operator=(const ScopedPromptRecorder&) = delete;
  PromptRecorder* operator->() const { return m_recorder.get(); }
  PromptRecorder& operator*() const { return *m_recorder; }

 private:
  std::shared_ptr<PromptRecorder> m_recorder;
  std::shared_ptr<IPrompt> m_previous;
};

}  // namespace platform
