// The team editor's roster formats: the list the format box shows, and the
// import and export of a team's roster through them.
#include "engine/admin/teams/TeamEditor.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/formats/FormatChooser.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "platform/ui/Prompt.h"

using platform::Format;

// Falls back to a temporary factory when there is no application or it has no factory. That
// temporary is gone at the end of its statement, while the formats stay in m_formats.
void CTavrixTeamEditor::LoadFormats() {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (CTavrixFFFactory* factory = app ? app->GetFactoryPtr() : nullptr) {
    factory->AllNewFileFormatsRos(m_formats);
  } else {
    CTavrixFFFactory().AllNewFileFormatsRos(m_formats);
  }
}

// Builds pairs of description and pattern separated by "|", closed by "||". With the extensions
// "abc" and "xyz", `all` grows to "*.abc; *.xyz; ".
std::string CTavrixTeamEditor::GetImportFilter() const {
  std::string filter;
  std::string all;
  for (const auto& format : m_formats) {
    const std::string ext = format->GetFileExt();
    filter += Format("%s Roster Files (*.%s)|*.%s|", format->GetFFName().c_str(), ext.c_str(), ext.c_str());
    all += Format("*.%s; ", ext.c_str());
  }
  return filter + Format("All Roster Files (%s)|%s|", all.c_str(), all.c_str()) + "All Files (*.*)|*.*||";
}

int CTavrixTeamEditor::ImportRosterFile(const std::string& path) {
  CTavrixImportExportFile file;
  file.SetImpRosPath(path);
  if (file.IsTavrixRosterFile()) return file.ImportTavrixRosterFile();
  // The native test and the native import share one file object. It is closed here before a format
  // gets the same path.
  file.CloseFile();
  // The built-in format reads native files only.
  if (m_formats.size() < 2) return 0;
  size_t chosen = 1;
  // With exactly two formats there is nothing to ask, so index 1 is used.
  if (m_formats.size() >= 3) {
    // The last three characters stand for the extension: "team.xml" gives "xml". A path of three
    // characters or fewer is passed whole, which keeps the subtraction from wrapping.
    const std::string extension = path.size() > 3 ? path.substr(path.size() - 3) : path;
    const int index = ITavrixFormatChooser::AskFormat(STavrixFormatChoice::FromFormats(m_formats, extension));
    if (index < 0) return kImportCancelled;
    // The chooser's answers leave out the built-in format, so answer 0 means m_formats[1]. With
    // three formats, an answer of 2 becomes 3 and is refused below.
    chosen = static_cast<size_t>(index) + 1;
    if (chosen >= m_formats.size()) return 0;
  }
  // The import call takes no path, so the path must be set first.
  m_formats[chosen]->SetImpPath(path);
  return m_formats[chosen]->ImportRosterFile();
}

std::string CTavrixTeamEditor::GetExportFileName(size_t format) const {
  if (format >= m_formats.size()) return {};
  // The format works on a copy, so what it does to the record does not reach m_record.
  return m_formats[format]->GetRosFileName(CTavrixDBTeamRec(m_record));
}

std::string CTavrixTeamEditor::GetExportFilter(size_t format) const {
  const std::string ext = format < m_formats.size() ? m_formats[format]->GetFileExt() : std::string();
  return "Roster Files (*." + ext + ")|*." + ext + "|All Files (*.*)|*.*||";
}

int CTavrixTeamEditor::ExportRosterFile(size_t format, const std::string& path) {
  if (format >= m_formats.size()) return 0;
  m_formats[format]->SetExpPath(path);
  return m_formats[format]->ExportRosterFile(CTavrixDBTeamRec(m_record));
}

namespace {

// The folder of a chosen file, with its separator.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

}  // namespace

std::string CTavrixTeamEditor::GetImportFolder() {
  std::string folder;
  CVxRegistry().GetImportTeamFolder(folder);
  return folder;
}

std::string CTavrixTeamEditor::GetExportFolder() {
  std::string folder;
  CVxRegistry().GetExportTeamFolder(folder);
  return folder;
}

int CTavrixTeamEditor::ImportChosenRosterFile(const std::string& path) {
  if (path.empty()) {
    platform::ShowMessage("Team Import FAILED!");
    return 0;
  }
  // "/a/b/team.xml" gives "/a/b/"; a path without a slash gives an empty folder, because npos + 1
  // is 0. The folder is stored before the import, so a failed or cancelled one is remembered too.
  std::string folder = FolderOf(path);
  CVxRegistry().SetImportTeamFolder(folder);
  const int imported = ImportRosterFile(path);
  // Must come before the message: kImportCancelled is -1, which would count as true there and
  // announce a success.
  if (imported == kImportCancelled) return 0;
  platform::ShowMessage(imported ? "Team Successfully Imported!" : "Team Import FAILED!!!");
  // Also reached after a failed import, so the teams are listed again in that case too.
  return 1;
}

int CTavrixTeamEditor::CheckExport(const std::vector<uint32_t>& selected, int format) const {
  // The size is tested first, so front() is not called on an empty selection.
  if (selected.size() != 1 || !TTmID(selected.front()).IsValid()) {
    platform::ShowMessage("Please Select a Team.");
    return 0;
  }
  if (m_formats.empty()) {
    platform::ShowMessage("No file formats are available");
    return 0;
  }
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (format < 0 || static_cast<size_t>(format) >= m_formats.size()) {
    platform::ShowMessage("Please select a file format");
    return 0;
  }
  return 1;
}

void CTavrixTeamEditor::ExportChosenRosterFile(size_t format, const std::string& path) {
  std::string folder = FolderOf(path);
  CVxRegistry().SetExportTeamFolder(folder);
  if (!ExportRosterFile(format, path)) platform::ShowMessage("Export Failed");
}

void CTavrixTeamEditor::WriteSeasonXml() { CTavrixFrameGame::OutputSeasonXml(); }
