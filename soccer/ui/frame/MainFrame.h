// The soccer program's main window: the engine's main frame with the soccer
// tweets, the engine's view factory and the soccer rules installed as the
// engine's rules, the soccer menus "&File", "&Configure", "&View" and "&Help",
// and the window title, which shows the game status while a game is open.
// Commands the frame has no handler for go to the application's command map.
#pragma once

#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "soccer/sport/formats/SocRules.h"
#include "soccer/sport/tweets/SocTwitter.h"

class CMainFrame : public CTavrixMainFrame {
 public:
  // The soccer menu's commands.
  enum : uint32_t {
    ID_FILE_CLOSE = 32787,
    ID_CONFIGURE_SEASON = 32771,
    ID_CONFIGURE_TEAMS = 32772,
    ID_CONFIGURE_ROSTERS = 32773,
    ID_CONFIGURE_CONFERENCES = 32786,
    ID_CONFIGURE_BUTTON_COLORS = 32829,
    ID_CONFIGURE_MESSAGING = 32807,
    ID_CONFIGURE_QUICK_DISPLAY = 32834,
    ID_FILE_CAREER_REPORTS = 32806,
    ID_FILE_IMPORT = 32783,
    ID_FILE_EXPORT = 32784,
    ID_FILE_EXPORT_SEASON_TO_DATE = 32802,
  };

  CMainFrame();
  ~CMainFrame() override;

  int OnCreate() override;
  bool OnCommand(uint32_t id) override;
  STavrixCommandState GetCommandState(uint32_t id) const override;
  CTavrixTwitter* GetTwitterConnection() override { return &m_twitter; }
  // "Tavrix Soccer" (or the white-branding title), then " - " and the game
  // status while there is one.
  void UpdateFrameTitle() override;

 private:
  void AddMenus();

  CTavrixTwitter m_twitter;
  CVXSocTwitter m_twitterTemplates{m_twitter};
  CVXSocRules m_rules;  // the engine's rules while the frame exists
  std::unique_ptr<CTavrixViewFactory> m_pViewFactory;
};
