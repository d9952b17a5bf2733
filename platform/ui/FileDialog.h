// The open and save file dialogs, asked for by core code: the program
// installs the window; without one every dialog is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The flags of a file dialog, with the values of the original platform.
inline constexpr uint32_t OFN_READONLY = 0x1;
inline constexpr uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr uint32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr uint32_t OFN_FILEMUSTEXIST = 0x1000;

struct SFileDialog {
  bool m_bOpen = true;         // an open dialog (the file must exist), else a save dialog
  std::string m_sDefaultExt;   // added to a name typed without one
  std::string m_sFileName;     // the name offered first
  std::string m_sFilter;       // "Text|*.txt|All Files (*.*)|*.*||"
  std::string m_sFolder;       // where it starts; empty: the dialog's own choice
  // A save dialog asks before replacing a file only with OFN_OVERWRITEPROMPT.
  uint32_t m_ulFlags = OFN_OVERWRITEPROMPT;
};

// The chosen path, or nothing when cancelled.
using FileDialogRunner = std::function<std::optional<std::string>(const SFileDialog& dialog)>;

// Returns the runner it replaces.
FileDialogRunner InstallFileDialog(FileDialogRunner runner);
std::optional<std::string> RunFileDialog(const SFileDialog& dialog);

}  // namespace platform
