// The prompt of the running program: real message boxes, and messages posted
// to the main window delivered on the user-interface thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/ui/Prompt.h"

namespace platform {

// What the main frame registers to receive posted messages.
using MainWindowReceiver = std::function<void(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

class QtPrompt : public IPrompt {
 public:
  // Construct on the user-interface thread once the QApplication exists.
  QtPrompt();
  ~QtPrompt() override;
  QtPrompt(const QtPrompt&) = delete;
  QtPrompt& operator=(const QtPrompt&) = delete;

  // Callable from any thread; a box asked for on a worker thread is shown on
  // the user-interface thread while the worker waits for the answer.
  MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                            uint32_t buttons) override;
  // Callable from any thread; messages from one thread arrive in the order posted.
  bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  // An empty receiver unregisters; messages still pending are then dropped.
  void SetMainWindowReceiver(MainWindowReceiver receiver);

 private:
  MessageAnswer ShowOnUiThread(const std::string& text, const std::string& caption,
                               uint32_t buttons);
  void Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam);

  std::unique_ptr<QObject> m_uiThreadContext;  // lives on the user-interface thread
  std::mutex m_mutex;
  std::shared_ptr<const MainWindowReceiver> m_receiver;
};

// Makes a QtPrompt the process-wide prompt; call after creating the QApplication.
std::shared_ptr<QtPrompt> InstallQtPrompt();

}  // namespace platform
