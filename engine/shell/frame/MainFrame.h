// The main window base of every sport program: the persistent frame with the
// frame core (change hub, status timers, opening and closing a game, webcast
// commands, closing), its ports and webcast clients, the quick-display,
// freeze and Twitter bars, the webcast menus, the view area (one view per
// entry mode, the welcome page in slot 11) and the command table whose
// actions carry their command ids as object names; a menu's items are
// enabled and checked as the commands' states say when it opens. Posted
// messages and the other programs' messages reach it through the Qt prompt
// and the message bus; the sport frame derives from it.
#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>

#include "engine/foundation/app/TavrixMainWindow.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"
#include "engine/playbyplay/search/ViewModeWindow.h"
#include "engine/shell/frame/PersistentFrame.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/core/FramePorts.h"
#include "engine/shell/ventora/seasons/MessageProfileIds.h"
#include "platform/sys/WindowMessageBus.h"

class CTavrixView;
class CTavrixViewArea;
class CTavrixViewFactory;
class QAction;
class QMenu;
class QToolBar;
class CTavrixDlgBarTwitter;
class CTavrixRTDFreezeToolbar;

namespace platform {
class QtPrompt;
}

class CTavrixMainFrame : public CPersistentFrame,
                         public ITavrixMainWindow,
                         public ITavrixViewModeWindow,
                         public ITavrixFrameWindow {
 public:
  static constexpr uint32_t kFreezeCommand = 46011;
  static constexpr uint32_t kTwitterBar = 5150;
  static constexpr uint32_t kExitCommand = 57665;
  // Publishes the webcast clients (white-branded when the program is) and
  // registers for the posted and the other programs' messages.
  CTavrixMainFrame();
  ~CTavrixMainFrame() override;

  // Creates the bars, starts the timers and shows the welcome page: 0, or -1
  // when the frame cannot be made.
  virtual int OnCreate();

  // The change hub; TRUE when the message is consumed.
  virtual int PreTranslateMessage(const MSG& message);
  // Runs a command of the frame's table; false when the frame has none for it.
  virtual bool OnCommand(uint32_t id);
  // Whether the command is offered and checked now.
  virtual STavrixCommandState GetCommandState(uint32_t id) const;
  // Runs the command as its menu item, button or key does: only while its
  // state says it is enabled.
  void RunCommand(uint32_t id);

  // ITavrixFrameHooks
  // Each writes the title again afterwards: the game status is part of it.
  int OpenCompetition(int showDialog) override;
  void CloseCompetition() override;
  int GetGameOpen() const override { return m_core.GetGameOpen(); }
  void ConfigureSystemPreferences() override;
  void ClearTempDatabaseTables() override;
  // Each starts the webcast-status timer, then inserts its menu before "Help".
  int AddWebCastPdaMenu() override;
  int AddWebCastMenu() override;
  void ConfigureConferences() override;
  void ConfigureRosters(const platform::StringArray& positions) override;
  void ConfigureTeams() override;
  void ConfigurePlayerMessages() override;
  void ConfigBtnColors() override;
  void ConfigBtnColorsTeam() override;
  void CareerReports() override;
  void ConfigMessaging() override;
  void FileZovazSync() override;
  void FileTavrixSync() override;
  void FileExport() override;
  void FileImport() override;
  void FileImportSeasonXML() override;
  void FileExportSeasonToDate() override;
  void ConfigureQuick() override;
  void ConfigStartTriggering() override;

  // Empty, or the status the webcast publishes ("In Progress", "Pregame", ...).
  const std::string& GetGameStatus() { return m_core.GetWebCast().GetGameStatus(); }
  // The final-upload wait's clock (null: the steady clock); for tests.
  void SetWaitClock(ITavrixWaitClock* clock) { m_core.GetWebCast().SetWaitClock(clock); }

  // The league ids the message centre asks the central service about.
  const std::string& GetProfileIdsForMessages() const { return m_messageProfileIds.GetProfileIdsForMessages(); }
  void UpdateProfileIdsForMessages() { m_messageProfileIds.UpdateProfileIdsForMessages(); }

  void SetVerifyExit(int verify) { m_core.SetVerifyExit(verify); }
  CTavrixFrameCore& GetCore() { return m_core; }
  // The frame's ports; their channel settings are the live links' to give.
  CTavrixFramePorts& GetPorts() { return m_ports; }
  // The sport frame's view factory (not owned); views are made through it.
  void SetViewFactory(CTavrixViewFactory* factory);
  CTavrixView* GetView() const;
  CTavrixView* GetViewWelcome() const;
  void SetViewWelcome(CTavrixView* view);
  // 1 when the view in front is of the open game's entry mode.
  int IsViewEntryMode() const;
  // The frame's layout, then the view in front lays itself out (OnRecalc(0, 330)).
  void RecalcLayout();
  // The command's action, wherever the frame shows it; null when none.
  QAction* FindCommand(uint32_t id) const;
  // A timer of the frame by id (5019 status, 5020 webcast status, 5044 chart generator).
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

  // ITavrixFrameWindow
  void RelayToActiveView(const MSG& message) override;
  // The quick-display toolbar's buttons are built again, then the frame is laid out.
  void ReloadQuickDisplay() override;
  void SwitchToView(int mode) override;
  void DestroyGameViews() override;
  int GetViewMode() const override;
  void CommitActiveViewEdit() override;
  void RefreshWelcomePage() override;
  void RunChartTimer(bool run) override;
  int RunSelectCompDialog() override;
  void RunCstvIdsDialog() override;
  void ShowWebCastPropertyPage(CTavrixWebCastClientBase& client) override;
  void ToggleFreeze() override;
  // The engine's frame keeps the title it has; the sport's frame writes its own.
  void UpdateFrameTitle() override {}

 protected:
  // A menu of the frame with a separator for each item of id 0; or an action
  // of a menu or bar carrying its command id.
  struct SMenuItem {
    uint32_t id;  // 0: a separator
    const char* text;
  };
  QMenu* AddMenu(const char* title);
  QMenu* AddMenu(const char* title, std::initializer_list<SMenuItem> items);
  void AddItems(QMenu* menu, std::initializer_list<SMenuItem> items);
  QAction* AddCommand(QWidget* owner, uint32_t id, const char* text);
  // The menu popup built by AddWebCastMenu; null when none was built.
  QMenu* GetWebCastMenu() const { return m_pWebCastMenu; }
  CTavrixDlgBarTwitter* GetTwitterBar() const { return m_pTwitterBar; }
  QToolBar* GetQuickDisplayToolbar() const { return m_pQuickDisplayToolbar; }
  // Sets each action's enabled and checked states as its command's state says.
  void UpdateCommandStates(const QWidget* owner) const;

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Inserts a webcast menu before the menu bar's first "Help" menu (not when
  // it is the first); null when there is none to insert before.
  QMenu* InsertBeforeHelp(const char* title, std::initializer_list<SMenuItem> items);
  // Sets each item's enabled and checked states whenever the menu opens.
  void FollowCommandStates(QMenu* menu);
  void ReceivePosted(uint32_t message, uintptr_t wParam, intptr_t lParam);

  CTavrixFramePorts m_ports;
  CTavrixWebCastClients m_webCasts;
  CTavrixFrameCore m_core;
  CTavrixMessageProfileIds m_messageProfileIds;
  QTimer m_statusTimer;
  QTimer m_webCastStatusTimer;
  QTimer m_chartTimer;
  CTavrixQuickDisplayToolbar* m_pQuickDisplayToolbar = nullptr;
  CTavrixRTDFreezeToolbar* m_pFreezeToolbar = nullptr;
  CTavrixDlgBarTwitter* m_pTwitterBar = nullptr;
  CTavrixViewArea* m_pViewArea = nullptr;
  QMenu* m_pWebCastMenu = nullptr;
  QMenu* m_pWebCastPdaMenu = nullptr;
  // The prompt that delivers the posted messages, while the frame is registered.
  std::weak_ptr<platform::QtPrompt> m_receiverPrompt;
  platform::CWindowMessageBus m_bus;
};
