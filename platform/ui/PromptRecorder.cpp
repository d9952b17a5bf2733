/*
 * Stands in for the user by recording boxes, questions, posted messages and tasks, and by
 * answering from two queues of scripted replies, first in, first out. Posted tasks wait until
 * RunPostedTasks is called. ScopedPromptRecorder installs a recorder for its own lifetime and then
 * puts the previous prompt back.
 */
#include "platform/ui/PromptRecorder.h"

namespace platform {

MessageAnswer PromptRecorder::ShowMessage(const std::string& text, const std::string& caption,
                                          uint32_t buttons) {
  std::lock_guard lock(m_mutex);
  m_boxes.push_back({text, caption, buttons});
  if (m_script.empty()) return DefaultAnswer(buttons);
  MessageAnswer answer = m_script.front();
  m_script.pop_front();
  return answer;
}

ETextAnswer PromptRecorder::AskText(const STextQuestion& question, std::string& text) {
  // Recorded before any answer is stored, so the entry holds the text the question offered.
  m_questions.push_back({question.m_sCaption, question.m_sPrompt, text, question.m_bCancelAllowed});
  if (m_textScript.empty()) return ETextAnswer::kUnattended;
  std::optional<std::string> answer = std::move(m_textScript.front());
  m_textScript.pop_front();
  // A scripted nullopt plays the Cancel button and leaves the caller's text unchanged.
  if (!answer) return ETextAnswer::kCancel;
  text = std::move(*answer);
  return ETextAnswer::kOk;
}

bool PromptRecorder::PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard lock(m_mutex);
  m_posted.push_back({message, wParam, lParam});
  return true;
}

bool PromptRecorder::PostToUiThread(std::function<void()> task) {
  std::lock_guard lock(m_mutex);
  m_tasks.push_back(std::move(task));
  return true;
}

size_t PromptRecorder::RunPostedTasks() {
  std::deque<std::function<void()>> tasks;
  {
    std::lock_guard lock(m_mutex);
    // The tasks are taken out under the lock but run without it, since a task may show a box or
    // post again, which locks m_mutex. Tasks posted meanwhile wait for the next call and are not
    // counted.
    tasks.swap(m_tasks);
  }
  for (const std::function<void()>& task : tasks) task();
  return tasks.size();
}

std::vector<PromptRecorder::Posted> PromptRecorder::PostedSoFar() const {
  std::lock_guard lock(m_mutex);
  return m_posted;
}

std::vector<PromptRecorder::Box> PromptRecorder::BoxesSoFar() const {
  std::lock_guard lock(m_mutex);
  return m_boxes;
}

std::vector<std::string> PromptRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const Box& box : m_boxes) texts.push_back(box.text);
  return texts;
}

void PromptRecorder::Clear() {
  std::lock_guard lock(m_mutex);
  m_tasks.clear();
  m_boxes.clear();
  m_questions.clear();
  m_posted.clear();
  m_script.clear();
  m_textScript.clear();
}

// m_previous is initialised from m_recorder, so the class must declare m_recorder first.
ScopedPromptRecorder::ScopedPromptRecorder()
    : m_recorder(std::make_shared<PromptRecorder>()), m_previous(InstallPrompt(m_recorder)) {}

ScopedPromptRecorder::~ScopedPromptRecorder() { InstallPrompt(m_previous); }

}  // namespace platform
