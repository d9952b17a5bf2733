// A main window that answers the entry mode of its active view as the test sets it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/foundation/app/TavrixMainWindow.h"
#include "engine/playbyplay/search/ViewModeWindow.h"

namespace search_testing {

class CViewModeMainWindow : public ITavrixMainWindow, public ITavrixViewModeWindow {
 public:
  void ShowWindow(int) override {}
  void UpdateWindow() override {}
  bool SetIconFromFile(const std::filesystem::path&) override { return false; }
  bool SetClipboardText(const std::string&) override { return false; }
  bool OpenWithShell(const std::filesystem::path&) override { return false; }
  bool OpenDocumentFile(const std::filesystem::path&) override { return false; }
  void SetConfigureInterfaceCheck() override {}
  int GetViewMode() const override { return m_nViewMode; }

  int m_nViewMode = -1;
};

}  // namespace search_testing
