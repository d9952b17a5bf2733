// The soccer main window's command resources: the menu bar (menus in order,
// items with their texts, separators and the items checked at first), the
// toolbar's buttons and gaps, the accelerator table and the status-bar
// prompts. The frame builds its actions from them.
#pragma once

#include <cstdint>
#include <span>

#include <QKeySequence>

namespace soccer_commands {

// A menu item; id 0 is a separator.
struct SMenuItem {
  uint32_t id;
  const char* text;
  bool checked = false;  // checked in the resource, until the menu first opens
};

struct SMenu {
  const char* title;
  std::span<const SMenuItem> items;
};

// The menus before and after "&Ventora", which has a table of its own.
std::span<const SMenu> MenusBeforeVentora();
std::span<const SMenu> MenusAfterVentora();

// The toolbar's commands in order; 0 is a gap.
std::span<const uint32_t> Toolbar();

struct SAccelerator {
  QKeySequence key;
  uint32_t id;
};
std::span<const SAccelerator> Accelerators();
// Copy, cut, paste and undo: their keys stay with the focused widget.
bool IsEditCommand(uint32_t id);

// The command's prompt: the status text, "\n", the tool tip; null when none.
const char* Prompt(uint32_t id);

}  // namespace soccer_commands
