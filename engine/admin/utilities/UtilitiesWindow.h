// What the utilities page asks of its window.
#pragma once

#include <optional>
#include <string>

class ITavrixUtilitiesWindow {
 public:
  virtual ~ITavrixUtilitiesWindow() = default;
  // The folder browser with its title, starting at a folder; nothing when
  // cancelled.
  virtual std::optional<std::string> BrowseForFolder(const std::string& title, const std::string& start) = 0;
  // The transfer status line.
  virtual void SetTransferStatus(const std::string& text) = 0;
};
