// The soccer program's main window: the engine's main frame with the soccer
// rules installed as the engine's rules, the soccer menus "&File" and
// "&Help", and the window title.
#pragma once

#include "engine/shell/frame/MainFrame.h"
#include "soccer/sport/formats/SocRules.h"

class CMainFrame : public CTavrixMainFrame {
 public:
  static constexpr uint32_t kNewGame = 57600;
  static constexpr uint32_t kOpenGame = 57601;
  static constexpr uint32_t kUsersManual = 32801;
  static constexpr uint32_t kQuickStartGuide = 32805;
  static constexpr uint32_t kAbout = 57664;

  CMainFrame();
  ~CMainFrame() override;

  int OnCreate() override;
  bool OnCommand(uint32_t id) override;

 private:
  void AddMenus();
  void OnUpdateFrameTitle();

  CVXSocRules m_rules;  // the engine's rules while the frame exists
};
