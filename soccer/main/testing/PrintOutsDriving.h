// Steps of the season print-outs dialog as a user takes them in the started
// program: Ctrl+P on the main window, the report folder chosen in the folder
// browser.
#pragma once

#include <filesystem>

class CMainFrame;
class QWidget;

namespace program_testing {

// Shows and activates the main window and presses Ctrl+P on it; false when it
// never became active.
bool PressCtrlP(CMainFrame& frame);

// Clicks the dialog's folder button (6212) and chooses the folder in the
// browser it opens.
void ChooseReportFolder(QWidget& dialog, const std::filesystem::path& folder);

// The rules file of the open game's season, which the reports read: two periods.
void WriteOpenSeasonRules();

}  // namespace program_testing
