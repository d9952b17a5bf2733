// A prompt for tests: keeps every message box, text question and posted
// message, and answers boxes from a script (the default button once the script
// is used up) and text questions from another (unattended once used up).
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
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
  struct Question {
    std::string caption;
    std::string prompt;
    std::string text;  // the text offered
    bool cancelAllowed;
  };
  struct Posted {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
  };

  MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                            uint32_t buttons) override;
  bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  // Kept until RunPostedTasks: the thread that calls it is the user-interface thread.
  bool PostToUiThread(std::function<void()> task) override;
  ETextAnswer AskText(const STextQuestion& question, std::string& text) override;

  void Answer(MessageAnswer answer) { m_script.push_back(answer); }
  // The next text question is answered OK with `text`, or Cancel.
  void AnswerText(std::string text) { m_textScript.emplace_back(std::move(text)); }
  void CancelText() { m_textScript.emplace_back(std::nullopt); }
  std::vector<std::string> Texts() const;
  void Clear();
  // Runs the tasks posted so far, in order; their number.
  size_t RunPostedTasks();
  // Copies safe while other threads post or raise boxes.
  std::vector<Posted> PostedSoFar() const;
  std::vector<Box> BoxesSoFar() const;

  std::vector<Box> m_boxes;
  std::vector<Question> m_questions;
  std::vector<Posted> m_posted;

 private:
  std::deque<MessageAnswer> m_script;
  std::deque<std::optional<std::string>> m_textScript;  // nullopt: Cancel
  mutable std::mutex m_mutex;  // boxes, posted messages and tasks of other threads
  std::deque<std::function<void()>> m_tasks;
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
