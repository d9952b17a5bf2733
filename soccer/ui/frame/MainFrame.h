// The soccer program's main window: the engine's main frame with the soccer
// tweets, the engine's view factory and the soccer rules installed as the
// engine's rules, the soccer menus "&File" and "&Help", and the window title.
// Its commands go to the application's command map.
#pragma once

#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "soccer/sport/formats/SocRules.h"
#include "soccer/sport/tweets/SocTwitter.h"

class CMainFrame : public CTavrixMainFrame {
 public:
  CMainFrame();
  ~CMainFrame() override;

  int OnCreate() override;
  bool OnCommand(uint32_t id) override;
  CVXSocTwitter* GetTwitterConnection() { return &m_twitterTemplates; }

 private:
  void AddMenus();
  void OnUpdateFrameTitle();

  CTavrixTwitter m_twitter;
  CVXSocTwitter m_twitterTemplates{m_twitter};
  CVXSocRules m_rules;  // the engine's rules while the frame exists
  std::unique_ptr<CTavrixViewFactory> m_pViewFactory;
};
