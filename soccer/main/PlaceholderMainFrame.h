// The soccer program's main window until the soccer main frame with its views
// and menus exists: an empty window with the program's title.
#pragma once

#include <QMainWindow>
#include <string>

#include "engine/foundation/app/TavrixMainWindow.h"

class CPlaceholderMainFrame : public QMainWindow, public ITavrixMainWindow {
 public:
  explicit CPlaceholderMainFrame(const std::string& title);

  void ShowWindow(int showCommand) override;
  void UpdateWindow() override;
  bool SetIconFromFile(const std::filesystem::path& iconFile) override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenWithShell(const std::filesystem::path& file) override;
  // No document yet: the play-by-play document arrives with the main frame.
  bool OpenDocumentFile(const std::filesystem::path& file) override;
  // The frame has no interface-program menu yet, so no check marks to set.
  void SetConfigureInterfaceCheck() override {}
};
