// The prompt of the running program: real message boxes, and messages posted
// to the main window delivered on the user-interface thread. While a box is
// open, posted messages are held (a box may open in the middle of a play, and
// a message delivered then would refresh what the play is changing); they are
// delivered in order from the event loop once the last box has closed.
#pragma once

#include <QObject>
#include <cstdint>
#include <deque>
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
  // An unattended prompt (no display) shows no box: each takes its default
  // answer; posted messages are still delivered.
  explicit QtPrompt(bool unattended = false);
  ~QtPrompt() override;
  QtPrompt(const QtPrompt&) = delete;
  QtPrompt& operator=(const QtPrompt&) = delete;

  // Callable from any thread; a box asked for on a worker thread is shown on
  // the user-interface thread while the worker waits for the answer.
  MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                            uint32_t buttons) override;
  // Callable from any thread; messages arrive in the order posted.
  bool PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) override;
  // Callable from any thread; an error in the task is shown.
  bool PostToUiThread(std::function<void()> task) override;

  bool IsUnattended() const override { return m_bUnattended; }

  // An empty receiver unregisters; messages still pending are then dropped.
  void SetMainWindowReceiver(MainWindowReceiver receiver);

 private:
  // The posted messages and their delivery, shared with the deliveries queued
  // in the event loop: a prompt released last on a worker thread leaves them
  // something valid to find.
  struct SDelivery {
    struct SPosted {
      uint32_t message;
      uintptr_t wParam;
      intptr_t lParam;
    };
    // Queues a delivery unless one is queued or running; call with the lock held.
    void Schedule(const std::shared_ptr<SDelivery>& self);
    // Delivers the pending messages in order until a box opens.
    void DeliverPending();

    QObject* m_pContext = nullptr;  // the prompt's, on the user-interface thread
    std::mutex m_mutex;
    std::shared_ptr<const MainWindowReceiver> m_receiver;
    std::deque<SPosted> m_pending;
    bool m_bScheduled = false;
    int m_nOpenBoxes = 0;
  };

  MessageAnswer ShowOnUiThread(const std::string& text, const std::string& caption,
                               uint32_t buttons);
  void OpenBox();
  void CloseBox();

  const bool m_bUnattended;
  std::unique_ptr<QObject> m_uiThreadContext;  // lives on the user-interface thread
  const std::shared_ptr<SDelivery> m_delivery;
};

// Makes a QtPrompt the process-wide prompt and lets waits on the calling
// (user-interface) thread process Qt's events (SetMessagePump), so that a
// worker's box is shown while that thread waits for the worker. Call after
// creating the QApplication. The Qt file dialogs, the progress window and
// the desktop's address opener are installed with it.
std::shared_ptr<QtPrompt> InstallQtPrompt(bool unattended = false);

}  // namespace platform
