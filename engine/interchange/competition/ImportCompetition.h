// The work of "Import Competition" without its window: the seasons, file
// types and import-folder files it offers, opening the chosen season and
// listing its competitions, importing the chosen file by its type's route
// (the application's native or XML import, or the format's own), importing a
// season statistics page from a URL, changing the import folder, and the
// merge. An imported file gets ".bak" appended, so it drops out of the list.
// The window implements ITavrixImportCompetitionView, moves the user's
// choices in and shows what the view is told.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/interchange/competition/ImportFormats.h"
#include "platform/text/Text.h"

class ITavrixImportCompetitionView {
 public:
  virtual ~ITavrixImportCompetitionView() = default;
  // The season list and the one selected (-1: none).
  virtual void ShowSeasons(const platform::StringArray& seasons, int selected) = 0;
  // The file types as "<name> (*.<ext>)" with their format's index, and the
  // entry selected (-1: none).
  virtual void ShowFileTypes(const std::vector<std::pair<std::string, int>>& types, int selected) = 0;
  virtual void ShowFiles(const platform::StringArray& names) = 0;
  // The selected season's competitions, in date order.
  virtual void ShowCompetitions(const std::vector<CTavrixDBCompRec>& competitions) = 0;
  // "Import File" enabled; "Import From URL" shown and enabled.
  virtual void ShowButtons(bool importFile, bool urlShown, bool urlEnabled) = 0;
  // The folder the user picks, starting at `folder`; empty when cancelled.
  virtual std::string ChooseFolder(const std::string& folder) = 0;
  // Runs the merge dialog; false when the program has none to run.
  virtual bool RunMerge() = 0;
};

class CTavrixImportCompetition {
 public:
  // The season is selected when it is listed (case ignored).
  CTavrixImportCompetition(ITavrixImportCompetitionView& view, std::string season);
  CTavrixImportCompetition(const CTavrixImportCompetition&) = delete;
  CTavrixImportCompetition& operator=(const CTavrixImportCompetition&) = delete;

  // Fills the view: seasons, file types (the native one selected), files,
  // the season's competitions and the buttons.
  void Initialize();
  // The user's choices, by list position (-1: none) and file name (empty: none).
  void SelectSeason(int index);
  void SelectFileType(int entry);
  void SelectFile(const std::string& name);

  // "Import File": without a season, says a season must be chosen.
  void ImportFile();
  // "Import From URL": asks the address (kept as the setting), fetches the
  // page into a file and imports it through the selected type.
  void ImportFromUrl();
  // "Change Import Directory...": the folder chosen is stored and listed.
  void ChangeFolder();
  // "Merge...": runs the merge, then opens and lists the dialog's season again.
  void Merge();
  // When the window closes: choosing a season opened it, so the open game's
  // seasons are opened again.
  void Close();

  const std::string& GetSeason() const { return m_sSeason; }
  const std::string& GetImportFolder() const { return m_sImportFolder; }

 private:
  // The selected file type's format index; -1 when none is selected.
  int SelectedFormat() const;
  // Imports the file by the format's route; the import's result.
  int ImportByRoute(int format, const std::string& path, bool& native);
  void ShowFiles();
  void ShowCompetitions();
  void ShowButtons();

  ITavrixImportCompetitionView& m_view;
  CTavrixImportFormats m_formats;
  platform::StringArray m_aSeasons;
  std::vector<std::pair<std::string, int>> m_aTypes;
  std::string m_sSeason;
  bool m_bSeasonChosen = false;
  int m_nType = -1;
  std::string m_sFile;
  std::string m_sImportFolder;
};
