// A test frame's window commands (configure, file, webcast menus, System
// Preferences) that do nothing: the webcast menus add none. A double derives
// from it over the frame interface it stands for and overrides what it records.
#pragma once

#include "engine/shell/frame/core/FrameHooks.h"

namespace frame_testing {

template <class Frame>
class TIgnoredFrameCommands : public Frame {
 public:
  void ConfigureSystemPreferences() override {}
  void ClearTempDatabaseTables() override {}
  int AddWebCastPdaMenu() override { return 0; }
  int AddWebCastMenu() override { return 0; }
  void ConfigureConferences() override {}
  void ConfigureRosters(const platform::StringArray&) override {}
  void ConfigureTeams() override {}
  void ConfigurePlayerMessages() override {}
  void ConfigBtnColors() override {}
  void ConfigBtnColorsTeam() override {}
  void CareerReports() override {}
  void ConfigMessaging() override {}
  void FileZovazSync() override {}
  void FileTavrixSync() override {}
  void FileExport() override {}
  void FileImport() override {}
  void FileImportSeasonXML() override {}
  void FileExportSeasonToDate() override {}
  void ConfigureQuick() override {}
  void ConfigStartTriggering() override {}
};

}  // namespace frame_testing
