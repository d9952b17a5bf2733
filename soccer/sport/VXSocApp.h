// The soccer program's application: it starts the engine with the soccer
// names (sport code, abbreviation, interface program, rule names), keeps the
// small command map of the Help and File menus, and answers the engine's
// sport hooks for soccer. A hook that needs a soccer window which a later
// part of the program brings shows the engine's stand-in for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/app/TavrixApp.h"

class CVXSocApp : public CTavrixApp {
 public:
  static constexpr const char kTitle[] = "Tavrix Soccer";
  // Commands of the application's own command map.
  enum : uint32_t {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_APP_ABOUT = 57664,
    ID_HELP_USERS_MANUAL = 32801,
    ID_HELP_QUICK_START = 32805,
  };
  static constexpr const char kQuickStartGuide[] = "Tavrix_Soccer_Quick_Start_Guide.pdf";

  CVXSocApp();

  // The program's start-up; 1 when the main window is shown.
  int InitInstance() override;

  // The About box, the two manuals, and the stand-ins of the new and open
  // game commands.
  int OnCmdMsg(uint32_t command) override;

  // "Box score: Game Totals", "Box score: Period by Period" and
  // "Play-by-play: Simple mode", with the entry modes 0, 1, 2.
  int ListEntryModes(ListEntries& entries) override;
  int LoadEntryModeStrings(platform::StringArray& names) override;
  // "F", "MF", "D", "G".
  int GetRosterPositions(platform::StringArray& positions) override;
  // The full game dialog: new (mode 0) or edit (mode 1); its result. The
  // dialog's window module installs it; without one, the stand-in.
  int DoDlgGameFull(int mode, const std::string& season, uint32_t compId,
                    platform::IMainWindow* parent) override;
  using GameDialog = int (*)(int mode, const std::string& season, uint32_t compId, platform::IMainWindow* parent);
  static void SetGameDialog(GameDialog dialog) { s_pfnGameDialog = dialog; }
  static GameDialog GetGameDialog() { return s_pfnGameDialog; }
  // The season print-outs dialog, installed by its window module; without
  // one, the stand-in.
  using PrintOutsDialog = void (*)();
  static void SetPrintOutsDialog(PrintOutsDialog dialog) { s_pfnPrintOutsDialog = dialog; }
  static PrintOutsDialog GetPrintOutsDialog() { return s_pfnPrintOutsDialog; }
  // The 32 columns of a soccer player's career statistics.
  void GetCareerColumnArray(CTavrixColumnArray& columns) override;
  // A forfeited game is won 1-0 in the first period by the side that did not
  // forfeit (kind 1 the home side forfeits, 2 the visitor), with nothing in
  // later periods, and gives 1. When the forfeiting side already trails, only
  // the later periods are emptied and it gives 0; kind 0 changes nothing.
  int UpdateCompForfeitScores(int forfeitKind, int status, std::vector<uint32_t>& homeScores,
                              std::vector<uint32_t>& visitorScores,
                              const std::string& season) override;
  // The plain and the packed competition file at the path, written by the
  // installed soccer interchange (VXSocInterchange.h); 1, or 0.
  int ExportTavrixCompetitionFile(const std::filesystem::path& path, TCompID compId) override;
  int ExportTavrixPackedCompetitionFile(const std::filesystem::path& path, TCompID compId) override;
  // The import of a competition file through the installed soccer
  // interchange: the new competition's id, or 0.
  int ImportCompetitionFile(const std::filesystem::path& path) override;
  int ImportCompetitionFileXML(const std::filesystem::path& path, int option) override;
  // The season-to-date files (team: format 1 the season XML file, the quiet
  // flag silences its closing question; conference: native only), the
  // MaxPreps file of the team's game and the league statistics queries,
  // through the installed soccer interchange; 0 without it.
  int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID teamId, int format,
                                       int quiet) override;
  int ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t id, int format) override;
  int ExportMaxPrepsCompetitionFile(const std::filesystem::path& path, TCompID compId, TTmID teamId) override;
  int Process3Xml(int kind, std::string& text) override;
  // The team career file of the season, through the installed soccer interchange; 0 without it.
  int ExportTavrixTeamCareerFile(const std::string& season, TTmID teamId) override;
  // The season print-outs dialog.
  void PrintSportSpecificSeasonReports() override;
  void ConfigureSportSpecificGame(const std::string& season, uint32_t compId) override;
  void AddNewSportSpecificGame(const std::string& season) override;

 private:
  static inline GameDialog s_pfnGameDialog = nullptr;
  static inline PrintOutsDialog s_pfnPrintOutsDialog = nullptr;
};
