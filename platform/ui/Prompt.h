// How core code reaches the user: message boxes and messages posted to the
// main window. The program installs a Qt implementation; tests install the
// recorder of PromptRecorder.h. Without any implementation, a message is
// written to standard error and answered with the default button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextQuestion.h"

namespace platform {

// Buttons and icons of a message box, with the Windows numbers.
enum MessageButtons : uint32_t {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_TYPEMASK = 0xF,
  MB_ICONMASK = 0xF0,
  MB_DEFMASK = 0xF00,
};

// The answer a message box gives, with the Windows numbers.
enum MessageAnswer : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDABORT = 3,
  IDRETRY = 4,
  IDIGNORE = 5,
  IDYES = 6,
  IDNO = 7,
};

// The answers of a box's buttons in the order the box shows them.
std::vector<MessageAnswer> ButtonAnswers(uint32_t buttons);
// The default button of a box (the first unless MB_DEFBUTTON2 or 3 names
// another that the box has): what an unattended answer gives.
MessageAnswer DefaultAnswer(uint32_t buttons);

class IPrompt {
 public:
  virtual ~IPrompt() = default;
  virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                    uint32_t buttons) = 0;
  // Delivered later on the user-interface thread; false when nobody receives it.
  virtual bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
  // Runs the task later on the user-interface thread; false (the task
  // dropped) when there is none.
  virtual bool PostToUiThread(std::function<void()>) { return false; }
  // True when nobody is there to answer: every box takes its default answer.
  virtual bool IsUnattended() const { return false; }
  // A one-line text question (TextQuestion.h): unattended when nobody is
  // there to answer, else the installed text dialog's answer.
  virtual ETextAnswer AskText(const STextQuestion& question, std::string& text);
};

// Installs the process-wide prompt (null: the unattended one); returns the
// previous one.
std::shared_ptr<IPrompt> InstallPrompt(std::shared_ptr<IPrompt> prompt);
// The installed prompt, kept alive for the caller even when another prompt is
// installed meanwhile.
std::shared_ptr<IPrompt> Prompt();
// True while no prompt is installed, or the installed one is unattended: every
// box takes its default answer and nobody could answer a dialog.
bool IsPromptUnattended();

// Shows a message box. Every message is also written to standard error, so a
// start without a display still tells what happened.
MessageAnswer ShowMessage(const std::string& text, const std::string& caption = {},
                          uint32_t buttons = MB_OK);
bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam);
bool PostToUiThread(std::function<void()> task);
// A box a worker thread raises without waiting for its answer: shown on the
// user-interface thread, or at once when there is none.
void ShowMessageOnUiThread(const std::string& text, const std::string& caption = {},
                           uint32_t buttons = MB_OK);

}  // namespace platform
