// The team editor's roster formats: the list the format box shows, and the
// import and export of a team's roster through them.
#include "engine/admin/teams/TeamEditor.h"

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/formats/FormatChooser.h"

using platform::Format;

void CTavrixTeamEditor::LoadFormats() {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (CTavrixFFFactory* factory = app ? app->GetFactoryPtr() : nullptr) {
    factory->AllNewFileFormatsRos(m_formats);
  } else {
    CTavrixFFFactory().AllNewFileFormatsRos(m_formats);
  }
}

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
  file.CloseFile();
  // The built-in format reads native files only.
  if (m_formats.size() < 2) return 0;
  size_t chosen = 1;
  if (m_formats.size() >= 3) {
    const std::string extension = path.size() > 3 ? path.substr(path.size() - 3) : path;
    const int index = ITavrixFormatChooser::AskFormat(STavrixFormatChoice::FromFormats(m_formats, extension));
    if (index < 0) return kImportCancelled;
    chosen = static_cast<size_t>(index) + 1;
    if (chosen >= m_formats.size()) return 0;
  }
  m_formats[chosen]->SetImpPath(path);
  return m_formats[chosen]->ImportRosterFile();
}

std::string CTavrixTeamEditor::GetExportFileName(size_t format) const {
  if (format >= m_formats.size()) return {};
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
