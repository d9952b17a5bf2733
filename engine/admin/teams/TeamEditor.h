// The team editor without its window: the season in use, the current team and
// its record, and the rules of saving, adding, deleting and assigning teams
// to conferences. The dialog moves the field values; every check, question
// and write is made here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/admin/teams/TeamFields.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/ListEntry.h"
#include "engine/foundation/types/TmID.h"
#include "engine/interchange/formats/FFFactory.h"

class CTavrixTeamEditor {
 public:
  // Reads the setting "Show Disabled Teams".
  CTavrixTeamEditor();
  // Puts the open game's season back as the open season database.
  virtual ~CTavrixTeamEditor();
  CTavrixTeamEditor(const CTavrixTeamEditor&) = delete;
  CTavrixTeamEditor& operator=(const CTavrixTeamEditor&) = delete;

  // The season in use; empty when none is chosen.
  const std::string& GetSeason() const { return m_sSeason; }
  // Makes the season the one in use and opens its database; false, doing
  // nothing, when it already is. The current team and the cached
  // conferences go.
  bool ChooseSeason(const std::string& season);
  void ClearSeason();
  // "Configure Teams - Season %s has %d Teams", or "Configure Teams - please
  // select a season" without a season.
  std::string GetCaption(int teamsListed) const;

  // The setting "Show Disabled Teams": with it the list holds every team,
  // else only active ones.
  int GetShowDisabled() const { return m_bShowDisabled; }
  void SetShowDisabled(int show);
  // The season's teams as the list shows them, by LOCATION.
  ListEntries GetTeamEntries() const;

  // Makes the team current and reads its record: its id, or 0 (no current
  // team) when it cannot be read.
  TTmID LoadTeam(TTmID team);
  void ClearCurrent();
  TTmID GetCurrentTeam() const { return TTmID(m_record.m_ulTmID); }
  const CTavrixDBTeamRec& GetRecord() const { return m_record; }

  // True when a team is current and any field differs from its record.
  bool ShouldSaveTeam(const STavrixTeamFields& fields) const;
  // Writes the fields to the current team: asks "Save Information to Updated
  // Team?" unless `unasked`; completes and trims the fields (a required
  // Location, Print Name and Abbreviation from it within `limits`, empty
  // texts one blank), clears a league id the edit made stale, and writes the
  // team with its games' league ids in one transaction. The fields then hold
  // what was stored. 1 when written, 0 when declined or failed, -1 without
  // a current team.
  int SaveTeam(STavrixTeamFields& fields, const std::map<int, int>& limits, bool unasked);
  // The Location of the team saved last; empty when none was saved.
  std::string m_strLastSavedLocation;

  // A new team of the season with its pseudo-player: "Add New Team", "Add New
  // Team", "Add"; the non-reporting team "Add New Team...", team code
  // "99999", college id 1718. Both take the season's default gender and
  // become current; 0 when the row was not added.
  TTmID AddNewTeam();
  TTmID CreateNonReportingTeam();
  // Adds the chosen schools, skipping each whose TEAMCODE and COLLEGEID equal
  // those of a listed team; the last school added becomes current (its id,
  // else 0).
  TTmID AddSchools(std::vector<CTavrixDBTeamRec> schools, const std::vector<uint32_t>& listedTeams);

  // True for an invalid id and for a team playing in a game of the season,
  // which with the flag is explained in a warning.
  virtual int CheckTeamHasGames(TTmID team, int showMessage) const;
  // Deletes one team with its players after the checks and the question;
  // 1 when deleted.
  int DeleteTeam(TTmID team);
  // Deletes the teams that may be, after one question, and says when some
  // were kept; the number deleted, -1 when the user declined.
  int DeleteTeams(const std::vector<uint32_t>& teams);
  // The team's players' rows of PLR_MESSAGES and SEASON_TOTALS, then the
  // ROSTERS rows; 0 after a database error (shown), the earlier deletes kept.
  static int SqlDeletePlayersFromTeam(TTmID team);
  // Every game of the open season with the team that has a league id loses it.
  static int ResetAllCompetitionLeagueIds(TTmID team);

  // ----- Roster formats (TeamEditorFormats.cpp)
  // ImportRosterFile's answer when the user cancelled the format chooser.
  static constexpr int kImportCancelled = -1;
  // Replaces the formats by the roster formats of the application's factory
  // (the engine's when it has none): the built-in format first.
  void LoadFormats();
  const CTavrixFFList& GetFormats() const { return m_formats; }
  // The open-file filter: each format's files, all of them, all files.
  std::string GetImportFilter() const;
  // Imports the roster file at the path into the season: a native roster
  // file through the native import, another through the second format, or
  // with three or more formats the one the format chooser gives. 1 when
  // imported, 0 when not, kImportCancelled when the chooser was cancelled.
  int ImportRosterFile(const std::string& path);
  // The current team's proposed file name in the format, and the save-file
  // filter of the format's files.
  std::string GetExportFileName(size_t format) const;
  std::string GetExportFilter(size_t format) const;
  // Writes the current team's roster to the path in the format: 1, or 0
  // after the format's message.
  int ExportRosterFile(size_t format, const std::string& path);

  // The folders Import and Export start their file dialogs in ("Import Team
  // Folder", "Export Team Folder").
  static std::string GetImportFolder();
  static std::string GetExportFolder();
  // Import after its file dialog (an empty path: the dialog was cancelled,
  // which says the import failed): keeps the file's folder, imports the file
  // and says how it went. 1 when the season's teams are to be listed again.
  int ImportChosenRosterFile(const std::string& path);
  // Export's checks before its file dialog: one valid team selected and a
  // format chosen of those there are; 0 after the message that says what is
  // missing.
  int CheckExport(const std::vector<uint32_t>& selected, int format) const;
  // Export after its file dialog: keeps the file's folder and writes the
  // roster, saying when it failed.
  void ExportChosenRosterFile(size_t format, const std::string& path);
  // Close: the season's XML file for the other programs.
  static void WriteSeasonXml();

  // The Female box after a click: asks before the team's gender leaves the
  // season's default, and answers the state the box is to show.
  int ConfirmFemale(int checked) const;

  // The season's conferences, read on first use.
  const std::vector<CTavrixConference>& GetConferences();
  // Adds the team to the conference at the index or removes it, and stores
  // the conference at once.
  int ToggleConference(size_t index, TTmID team);

  // Runs the work (another editor) and opens the season database that was
  // open before again when the work left another one open.
  static void RunKeepingOpenSeason(const std::function<void()>& work);

 private:
  bool IsTeamOfOpenGame(TTmID team) const;
  TTmID AddTeam(CTavrixDBTeamRec team);

  std::string m_sSeason;
  CTavrixDBTeamRec m_record;
  int m_bShowDisabled = 0;
  std::optional<std::vector<CTavrixConference>> m_conferences;
  CTavrixFFList m_formats;
};
