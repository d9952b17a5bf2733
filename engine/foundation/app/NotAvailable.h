// Stands in for a window that a later part of the program brings: one shared
// dialog tells the user "<name> is not available yet." and closes. Core code
// asks for it here; the user-interface program installs the dialog.
#pragma once

#include <string>

namespace platform {
class IMainWindow;
}

class GTavrixNotAvailable {
 public:
  // Shows the stand-in for the named window over `parent` (null: the main
  // window) and returns the dialog's result.
  using Shower = int (*)(const std::string& name, platform::IMainWindow* parent);

  static void SetShower(Shower shower) { s_pfnShower = shower; }
  static Shower GetShower() { return s_pfnShower; }

  // The installed dialog's result; IDCANCEL, as its Close button gives, when
  // none is installed.
  static int Show(const std::string& name, platform::IMainWindow* parent = nullptr);
  static std::string Text(const std::string& name) { return name + " is not available yet."; }

 private:
  static inline Shower s_pfnShower = nullptr;
};
