// The main window base of every sport program: the persistent frame with the
// frame core (change hub, status timers, closing), the quick-display, freeze
// and Twitter bars, the view slots (one per entry mode, the welcome page in
// slot 11) and the command table whose actions carry their command ids as
// object names. Posted messages and the other programs' messages reach it
// through the Qt prompt and the message bus; the sport frame derives from it.
#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/foundation/app/TavrixMainWindow.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/PersistentFrame.h"
#include "platform/sys/WindowMessageBus.h"

class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace platform {
class QtPrompt;
}

class CTavrixMainFrame : public CPersistentFrame, public ITavrixMainWindow, protected ITavrixFrameWindow {
 public:
  static constexpr uint32_t kQuickDisplayToolbar = 5142;
  static constexpr uint32_t kFreezeToolbar = 5159;
  static constexpr uint32_t kFreezeCommand = 46011;
  static constexpr uint32_t kTwitterBar = 5150;
  static constexpr uint32_t kExitCommand = 57665;
  static constexpr size_t kViewSlots = 12;

  // ports: the frame's ports to the interface program; null sends nothing.
  explicit CTavrixMainFrame(ITavrixInterfacePorts* ports = nullptr);
  ~CTavrixMainFrame() override;

  // Creates the bars, starts the timers and shows the welcome page: 0, or -1
  // when the frame cannot be made.
  virtual int OnCreate();

  // The change hub; TRUE when the message is consumed.
  virtual int PreTranslateMessage(const MSG& message);
  // Runs a command of the frame's table; false when the frame has none for it.
  virtual bool OnCommand(uint32_t id);

  // Each starts the webcast-status timer; no webcast menu is built yet.
  virtual int AddWebCastMenu();
  virtual int AddWebCastPdaMenu();
  // Shows or hides the play-by-play bars with the window; the sport's frame has them.
  virtual void ShowPlayByPlayDlgBars(int) {}

  void SetVerifyExit(int verify) { m_core.SetVerifyExit(verify); }
  CTavrixFrameCore& GetCore() { return m_core; }
  QWidget* GetView() const { return m_pActiveView; }
  QWidget* GetViewWelcome() const { return m_views[CTavrixFrameCore::kWelcomeView]; }
  void SetViewWelcome(QWidget* view);
  // The command's action, wherever the frame shows it; null when none.
  QAction* FindCommand(uint32_t id) const;
  // A timer of the frame by id (5019 status, 5020 webcast status).
  const QTimer& GetTimer(uint32_t id) const;

  // ITavrixMainWindow
  void ShowWindow(int showCommand) override { ActivateFrame(showCommand); }
  void UpdateWindow() override;
  bool SetIconFromFile(const std::filesystem::path& iconFile) override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenWithShell(const std::filesystem::path& file) override;
  // The play-by-play document opens games through the open-game commands.
  bool OpenDocumentFile(const std::filesystem::path& file) override;
  // The frame has no interface-program menu items yet.
  void SetConfigureInterfaceCheck() override {}

 protected:
  // Adds a menu of the frame and an action carrying its command id.
  QMenu* AddMenu(const char* title);
  QAction* AddCommand(QMenu* menu, uint32_t id, const char* text);

  // ITavrixFrameWindow
  void RelayToActiveView(const MSG& message) override;
  void ReloadQuickDisplay() override {}
  void SwitchToView(int mode) override;

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QToolBar* AddBar(uint32_t id, const char* title);
  void ToggleFreeze();
  void ReceivePosted(uint32_t message, uintptr_t wParam, intptr_t lParam);

  CTavrixFrameCore m_core;
  QTimer m_statusTimer;
  QTimer m_webCastStatusTimer;
  QToolBar* m_pQuickDisplayToolbar = nullptr;
  QToolBar* m_pFreezeToolbar = nullptr;
  QToolBar* m_pTwitterBar = nullptr;
  QStackedWidget* m_pViewStack = nullptr;
  std::array<QWidget*, kViewSlots> m_views{};
  QWidget* m_pActiveView = nullptr;
  // The prompt that delivers the posted messages, while the frame is registered.
  std::weak_ptr<platform::QtPrompt> m_receiverPrompt;
  platform::CWindowMessageBus m_bus;
};
