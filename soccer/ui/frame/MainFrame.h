// The soccer program's main window: the engine's main frame with the soccer
// toolbar, the game-in-progress bar, the soccer tweets, record factory, file
// manager, view factory and rules (installed as the engine's rules), the
// soccer menus, toolbar and accelerators, the "Game Status" entries of the
// Webcast menu and the window title, which shows the game status while a
// game is open. A command goes to the view in front first, then to the
// frame's own table, the engine frame's, and the application's; it runs only
// while its state is enabled, and an id none of them handles is disabled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/shell/frame/MainFrame.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/formats/SocRules.h"
#include "soccer/sport/tweets/SocTwitter.h"
#include "soccer/ui/frame/SocCommandTables.h"
#include "soccer/ui/frame/SocFileManager.h"
#include "soccer/ui/frame/SocViewFactory.h"
#include "soccer/ui/view/SocFrameBars.h"

class CVXSocDlgBarGameInProgress;
class CVXSocView;

class CMainFrame : public CTavrixMainFrame, public IVXSocFrameBars {
 public:
  // The frame's own commands.
  enum : uint32_t {
    ID_CONFIGURE_RULES = 12,
    ID_CONFIGURE_SEASON = 32771,
    ID_CONFIGURE_TEAMS = 32772,
    ID_CONFIGURE_ROSTERS = 32773,
    ID_CONFIGURE_GAMES = 32774,
    ID_FILE_PRINT_SEASON = 32775,
    ID_FILE_IMPORT = 32783,
    ID_FILE_EXPORT = 32784,
    ID_CONFIGURE_CONFERENCES = 32786,
    ID_FILE_CLOSE = 32787,
    ID_CONFIGURE_AUTO_TIMING = 32788,
    ID_CONFIGURE_AUTO_START_INTERFACE = 32789,
    ID_FILE_EXPORT_SEASON_TO_DATE = 32802,
    ID_FILE_ZOVAZ_SYNC = 32803,
    ID_FILE_LEAGUE_SYNC = 32804,
    ID_FILE_CAREER_REPORTS = 32806,
    ID_CONFIGURE_MESSAGING = 32807,
    ID_GAME_EXPORT_XML = 32823,
    ID_CONFIGURE_BUTTON_COLORS = 32829,
    ID_VIEW_QUICK_DISPLAY_TOOLBAR = 32833,
    ID_CONFIGURE_QUICK_DISPLAY = 32834,
    ID_GAME_SHOOTOUT = 32836,
    ID_CONFIGURE_OUTPUT_SEASON_XML = 32856,
    ID_VIEW_TOOLBAR = 59392,
  };
  // The views' Game Finished command, run by SetCompetitionAsFinished.
  static constexpr uint32_t kGameFinishedCommand = 32776;
  static constexpr uint32_t kToolbarId = 105;
  static constexpr uint32_t kGameInProgressBarId = 150;

  CMainFrame();
  ~CMainFrame() override;

  // The engine frame, then the soccer toolbar and the hidden game-in-progress
  // bar, and gives the engine's Twitter bar to the tweets: 0, or -1 when the
  // engine frame fails.
  int OnCreate() override;
  bool OnCommand(uint32_t id) override;
  STavrixCommandState GetCommandState(uint32_t id) const override;

  // "Tavrix Soccer" (or the white-branding title), then " - " and the game
  // status while there is one.
  void UpdateFrameTitle() override;
  // The check marks of Auto Timing and Auto Start Interface, as the settings say.
  void SetConfigureInterfaceCheck() override;
  CVXSocTwitter* GetTwitterConnection() override { return &m_twitter; }
  // The retrieve-games dialog for the central game, with a soccer importer.
  void VentoraRetrieveGameFileStep1(uint32_t profileId, uint32_t centralCompId) override;
  // With 1 the bars' stored layout, then the game-in-progress and Twitter
  // bars unless their settings say not; with 0 both bars hidden.
  void ShowPlayByPlayDlgBars(int show) override;
  void AutoRebuildStats() override;
  // The view in front runs its Game Finished command while the open game is
  // not finished.
  void SetCompetitionAsFinished() override;
  // The game's Base64 export text for the central service (packed for a
  // play-by-play game); "" for an invalid id or a missing archive.
  std::string GetTavrixCompetitionFile(uint32_t compId) override;
  // The engine's Webcast menu, then a separator and the soccer "Game Status"
  // popup: 1, or 0 with nothing added when the engine built no menu.
  int AddWebCastMenu() override;

  CVXSocRules& GetSocRules() { return m_rules; }
  QToolBar* GetToolbar() const { return m_pToolbar; }
  // IVXSocFrameBars
  CVXSocDlgBarGameInProgress* GetGameInProgressBar() const override { return m_pGameInProgressBar; }
  bool IsGameInProgressBarShown() const override;
  void ShowGameInProgressBar(bool show) override;

  // The frame's bar that holds the game-in-progress bar.
  QToolBar* GetGameInProgressDock() const { return m_pGameInProgressDock; }

 private:
  void AddMenus();
  void AddMenuTable(const soccer_commands::SMenu& table);
  void AddToolbar();
  void AddAccelerators();
  // An action of the frame's menus or toolbar with its prompt.
  QAction* AddSocCommand(QWidget* owner, uint32_t id, const char* text);
  // The soccer view in front; null when the welcome page or no view is.
  CVXSocView* GetSocView() const;
  // The frame's own table; false when the id is none of its commands.
  bool RunFrameCommand(uint32_t id);
  bool IsFrameCommand(uint32_t id) const;
  STavrixCommandState GetFrameCommandState(uint32_t id) const;
  // Whether the engine frame or the application handles the id.
  static bool IsEngineOrAppCommand(uint32_t id);
  void CloseGame();
  // Switches to a box-score or play-by-play view unless it is in front.
  void SwitchEntryView(int mode);
  void ToggleAutoTiming();
  void ToggleAutoStartInterface();
  void SetCheck(uint32_t id, bool checked);

  QToolBar* m_pToolbar = nullptr;
  QToolBar* m_pGameInProgressDock = nullptr;
  CVXSocDlgBarGameInProgress* m_pGameInProgressBar = nullptr;
  CVXSocTwitter m_twitter;
  CVXSocRecordFactory m_recordFactory;
  CVXSocFileManager m_fileManager;
  CVXSocRules m_rules;  // the engine's rules while the frame exists
  std::unique_ptr<CVXSocViewFactory> m_pViewFactory;
};
