// The base of the soccer entry views (box score, play by play): a form view
// with the two commands every soccer entry view offers, Print In Game and
// Balance. The main frame hands each command to the view in front first:
// a derived view answers its own commands and passes the rest to this class.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/shell/frame/core/CommandState.h"
#include "engine/shell/views/TavrixView.h"
#include "soccer/ui/view/SocFrameBars.h"

class CVXSocView : public CTavrixView {
 public:
  // The placeholder form: an empty view.
  static constexpr int IDD = 103;
  enum : uint32_t {
    ID_FILE_PRINT_IN_GAME = 57607,
    ID_GAME_BALANCE = 32777,
  };

  CVXSocView() : CVXSocView(IDD) {}
  explicit CVXSocView(int dialogId);

  // Runs a command of the view's table; false when the view has none for it,
  // so the frame's tables are asked next.
  virtual bool OnCommand(uint32_t id);
  // The command's state when the view handles it; empty otherwise.
  virtual std::optional<STavrixCommandState> GetCommandState(uint32_t id) const;

  // The bars of the main window that shows the view; null outside one.
  IVXSocFrameBars* GetFrameBars() const { return dynamic_cast<IVXSocFrameBars*>(window()); }

 protected:
  // The game report selection (not built yet: its stand-in).
  void OnFilePrintInGame();
  // The balance sheet of the open game: home page, then visitor page.
  void OnGameBalance();
};
