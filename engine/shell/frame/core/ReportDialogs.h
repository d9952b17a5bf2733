// The report dialogs the frame core opens from its menus without depending on
// their module: the program installs them here at start.
#pragma once

class GTavrixReportDialogs {
 public:
  using Runner = void (*)();

  static void SetWebCastLinksDialog(Runner runner) { s_pfnWebCastLinks = runner; }
  // "Build Webcast Links"; without one installed, the "not available" stand-in.
  static void RunWebCastLinksDialog();

 private:
  static inline Runner s_pfnWebCastLinks = nullptr;
};
