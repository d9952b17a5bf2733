// The main frame's "&Ventora" menu: each command's action runs its
// central-service handler, and the menu's opening refreshes every item's
// state and rebuilds the "Ventora Season" sub-menu, whose items run their
// profiles directly (they never pass through the frame's command routing,
// so a profile cannot take a frame command's number). The menu object is a
// child of the frame.
#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "engine/shell/ventora/VentoraCommands.h"
#include "engine/shell/ventora/VentoraWindows.h"

class CTavrixMainFrame;
class QAction;
class QMenu;

class CTavrixVentoraMenu : public QObject, private ITavrixVentoraWindows {
 public:
  using Handler = void (CTavrixVentoraCommands::*)();
  using Update = STavrixCommandState (CTavrixVentoraCommands::*)() const;

  static constexpr const char kMenuTitle[] = "&Ventora";
  static constexpr const char kSeasonMenuTitle[] = "Ventora Season";
  static constexpr const char kSeasonMenuName[] = "VentoraSeason";
  // Where the "Ventora Season" sub-menu stands in the "&Ventora" menu.
  static constexpr int kSeasonMenuPosition = 2;

  // Adds the "&Ventora" menu to the frame's menu bar.
  explicit CTavrixVentoraMenu(CTavrixMainFrame& frame);

  // Appends a command: its action carries the id as object name and data.
  QAction* AddCommand(uint32_t id, const char* text, Handler handler, Update update);
  void AddSeparator();
  // Brings every item's state up to date and rebuilds the "Ventora Season"
  // sub-menu; the menu does it each time it opens.
  void UpdateItems();
  // Rebuilds the "Ventora Season" sub-menu of the frame's "&Ventora" menu: an
  // item per listed profile (object name "VentoraSeason<command>", data the
  // command), or the sub-menu greyed when none is listed.
  void ConfigureVentoraSeasonMenuItem();

  CTavrixVentoraCommands& GetCommands() { return m_commands; }
  QMenu* GetMenu() const { return m_pMenu; }

 private:
  struct SItem {
    QAction* action;
    Update update;
  };

  // ITavrixVentoraWindows
  int AskForText(const std::string& caption, const std::string& prompt, std::string& text) override;
  void ShowHideMessageCenter() override;

  CTavrixMainFrame& m_frame;
  CTavrixVentoraCommands m_commands;
  QMenu* m_pMenu;
  std::vector<SItem> m_items;
};
