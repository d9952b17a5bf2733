/*
 * Drives the import of competition files into a season and tells the view what to show after each
 * choice. Initialize must run first, since it fills the season and type lists that the selection
 * methods index. The chosen season, type and file are kept here, and the buttons are worked out
 * from them, so ShowButtons follows the changes to any of the three. ImportFile picks a route by
 * format, while ImportFromUrl goes straight to the format's own import. Listing competitions opens
 * the chosen season for the whole program, which Close undoes.
 */
#include "engine/interchange/competition/ImportCompetition.h"

#include <algorithm>

#include "engine/centralsync/service/IsapiPost.h"
#include "engine/centralsync/service/StreamFile.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/competition/ImportSteps.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TextQuestion.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr char kSeasonMissing[] = "You must select a season to import the file into.";
constexpr char kImportFailed[] = "Import File FAILED!!!";

// The whole name must match, with case ignored; this decides whether the URL import is offered.
bool IsSeasonStatsFormat(const std::string& name) { return platform::ToUpper(name) == "ST CSV"; }

}  // namespace

CTavrixImportCompetition::CTavrixImportCompetition(ITavrixImportCompetitionView& view, std::string season)
    : m_view(view), m_sSeason(std::move(season)) {}

void CTavrixImportCompetition::Initialize() {
  m_aSeasons = GetSeasonDBNames();
  int selected = -1;
  // An empty season name skips the search, so nothing is selected.
  for (size_t i = 0; i < m_aSeasons.size() && !m_sSeason.empty(); ++i) {
    if (platform::EqualsNoCase(m_aSeasons[i], m_sSeason)) {
      selected = static_cast<int>(i);
      break;
    }
  }
  m_bSeasonChosen = selected >= 0;
  // Takes the spelling of the list, which may differ in case from the name passed in. When no
  // season matches, the name passed in stays and m_bSeasonChosen alone says that it is not a
  // choice.
  if (m_bSeasonChosen) m_sSeason = m_aSeasons[static_cast<size_t>(selected)];
  m_view.ShowSeasons(m_aSeasons, selected);

  m_sImportFolder = LoadImportCompetitionFolder();
  m_aTypes = m_formats.Entries();
  // The first entry is the fallback when the native type is not found below.
  m_nType = m_aTypes.empty() ? -1 : 0;
  // The native type is selected when listed.
  const std::string native = m_formats.Name(0);
  for (size_t i = 0; i < m_aTypes.size(); ++i) {
    // A search within the text rather than a comparison, because the entry also holds the
    // extension, as in "name (*.ext)".
    if (platform::ToUpper(m_aTypes[i].first).find(platform::ToUpper(native)) != std::string::npos) {
      m_nType = static_cast<int>(i);
      break;
    }
  }
  m_view.ShowFileTypes(m_aTypes, m_nType);
  ShowFiles();
  if (m_bSeasonChosen) ShowCompetitions();
  ShowButtons();
}

void CTavrixImportCompetition::SelectSeason(int index) {
  // A position outside the list keeps the earlier season, unlike SelectFileType, where it clears
  // the choice.
  if (index < 0 || index >= static_cast<int>(m_aSeasons.size())) return;
  m_sSeason = m_aSeasons[static_cast<size_t>(index)];
  m_bSeasonChosen = true;
  ShowCompetitions();
  ShowButtons();
}

void CTavrixImportCompetition::SelectFileType(int entry) {
  m_nType = entry >= 0 && entry < static_cast<int>(m_aTypes.size()) ? entry : -1;
  ShowFiles();
  ShowButtons();
}

void CTavrixImportCompetition::SelectFile(const std::string& name) {
  m_sFile = name;
  ShowButtons();
}

// Entries leaves some formats out, so a list position is not a format index. The pair's second
// value gives the index that m_formats expects.
int CTavrixImportCompetition::SelectedFormat() const {
  return m_nType < 0 ? -1 : m_aTypes[static_cast<size_t>(m_nType)].second;
}

void CTavrixImportCompetition::ShowFiles() {
  // With no type selected, the files of format 0 are listed; "dat" serves when there are no
  // formats at all. SelectedFormat itself still gives -1, so ImportFile does nothing in that
  // state.
  const int format = std::max(SelectedFormat(), 0);
  const std::string extension = format < m_formats.Count() ? m_formats.Extension(format) : "dat";
  // A new list has no selection.
  m_sFile.clear();
  m_view.ShowFiles(ListImportFiles(m_sImportFolder, extension));
}

void CTavrixImportCompetition::ShowCompetitions() {
  // Opened on each call, even when the season is unchanged, because GetArray reads whichever
  // season is open and an import or merge may have changed its records.
  GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions, "DATE");
  m_view.ShowCompetitions(competitions);
}

void CTavrixImportCompetition::ShowButtons() {
  // With no type selected the index is -1, Name gives an empty string and the URL button stays
  // hidden.
  const bool url = IsSeasonStatsFormat(m_formats.Name(SelectedFormat()));
  m_view.ShowButtons(m_bSeasonChosen && !m_sFile.empty(), url, url && m_bSeasonChosen);
}

// Gives 0 on failure and, on the native and XML routes, also when there is no application. The
// native flag is set for the caller because a native result can be negative and still mean
// success. Each route shows its own failure message, so the caller adds none.
int CTavrixImportCompetition::ImportByRoute(int format, const std::string& path, bool& native) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  native = false;
  switch (ImportRouteOf(format, m_formats.Name(format))) {
    case ETavrixImportRoute::kNative: {
      native = true;
      const int result = app ? app->ImportCompetitionFile(path) : 0;
      // Looks at the file itself, not its type in the list, and must do so before ImportFile
      // renames it. An unsupported file gets its own message ahead of the general one.
      const eTavrixFileFormat kind = CTavrixImportExportFile().IsTavrixFile(path);
      if (kind == kTavrixFileOther) platform::ShowMessage("Import File FAILED!!!\nUnsupported File Format.");
      platform::ShowMessage(NativeImportMessage(path, result, kind));
      return result;
    }
    case ETavrixImportRoute::kXml: {
      const int result = app ? app->ImportCompetitionFileXML(path, 0) : 0;
      if (!result) platform::ShowMessage("Import XML File FAILED!!!");
      return result;
    }
    case ETavrixImportRoute::kFormat:
      break;
  }
  // This route alone is handed the season's name; the two above pass the application just the
  // path.
  const int result = m_formats.ImportCompetitionFile(format, path, m_sSeason);
  if (!result) platform::ShowMessage(kImportFailed);
  return result;
}

void CTavrixImportCompetition::ImportFile() {
  if (!m_bSeasonChosen) {
    platform::ShowMessage(kSeasonMissing);
    return;
  }
  const int format = SelectedFormat();
  if (format < 0 || m_sFile.empty()) return;
  const std::string path = WithTrailingSeparator(m_sImportFolder) + m_sFile;
  const platform::CWaitCursor wait;
  bool native = false;
  const int result = ImportByRoute(format, path, native);
  // A failed import keeps the file's name and the selection, so the user can try again.
  if (!result) return;
  // Renamed before the files are listed again, otherwise the imported file would still be offered.
  MarkFileImported(path);
  ShowFiles();
  // A native import with a positive result leaves the shown competitions as they are; other
  // successful imports read them again.
  if (!native || result <= 0) ShowCompetitions();
  ShowButtons();
  if (GTavrixNameGenerator::GetSportCode() == "BA" && IsSeasonStatsFormat(m_formats.Name(format)))
    platform::ShowMessage("Successfully Imported data file!");
}

void CTavrixImportCompetition::ImportFromUrl() {
  if (!m_bSeasonChosen) {
    platform::ShowMessage(kSeasonMissing);
    return;
  }
  const int format = SelectedFormat();
  if (format < 0) return;
  CVxRegistry registry;
  std::string url;
  // The stored address is the question's starting text, and the answer comes back in the same
  // string.
  registry.GetBAPointStreakUrlSeasonImportCSV(url);
  const platform::STextQuestion question{"Import Season Stats From PointStreak. This may take 10-15 seconds.",
                                         "Enter the URL for the season stats provided by PointStreak.", true};
  if (platform::AskText(question, url) != platform::ETextAnswer::kOk) return;
  // Stored before the fetch, so the address is kept even when the import fails.
  registry.SetBAPointStreakUrlSeasonImportCSV(url);
  const platform::CWaitCursor wait;
  const std::string reply = SendIsapiPost(url, "", {}, kIsapiVerbGet);
  std::string file;
  SaveStreamToFile(file, reply, 1);
  // The file comes from the reply, not from the import folder, so it is not renamed and the file
  // list is left alone.
  if (m_formats.ImportCompetitionFile(format, file, m_sSeason)) {
    ShowCompetitions();
  } else {
    platform::ShowMessage(kImportFailed);
  }
}

void CTavrixImportCompetition::ChangeFolder() {
  const std::string folder = m_view.ChooseFolder(m_sImportFolder);
  if (folder.empty()) return;
  m_sImportFolder = WithTrailingSeparator(folder);
  // Listing the new folder clears the selected file, so the buttons have to be updated after it.
  ShowFiles();
  ShowButtons();
  CVxRegistry().SetImportCompFolder(m_sImportFolder);
}

void CTavrixImportCompetition::Merge() {
  if (!m_view.RunMerge()) {
    GTavrixNotAvailable::Show("Merge");
    return;
  }
  // The merge may leave another season open; the dialog's own is opened again before anything is
  // listed.
  if (m_sSeason != GTavrixSeasonDBClient::GetOpenSeasonName())
    GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  if (m_bSeasonChosen) ShowCompetitions();
  ShowButtons();
}

// The destructor does not do this, so the window must call it.
void CTavrixImportCompetition::Close() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }
