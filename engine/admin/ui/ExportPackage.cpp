/*
 * Offers the file formats, keeps the user's choices in the settings and writes the export files.
 * LoadFormats has to run before a game file can be exported, since Export finds the chosen format
 * by name in the list it fills. Export goes through all the checks before it writes reports, then
 * the game file, then the XML file, and it stores the choices only when everything has succeeded.
 */
#include "engine/admin/ui/ExportPackage.h"

#include <filesystem>
#include <fstream>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/archive/SaveLeftovers.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace fs = std::filesystem;

namespace {

// Returns 0 so that Export can show the message, set the focus and leave in a single return
// statement.
int Refuse(const char* message, CTavrixExportPackage::EFocus target, CTavrixExportPackage::EFocus& focus) {
  platform::ShowMessage(message);
  focus = target;
  return 0;
}

// Whether a file can be made under the name's folder: a file of the probe's
// own is made and removed, so a file of exactly that name stays untouched.
bool CanCreateFileAt(const std::string& name) {
  const fs::path probe = platform::TemporaryPathFor(fs::path(name));
  {
    // The inner scope closes the stream before the removal, as Windows doesn't normally remove a
    // file that is still open.
    std::ofstream file(probe, std::ios::binary);
    if (!file) return false;
  }
  std::error_code ignored;
  fs::remove(probe, ignored);
  return true;
}

// A prefix names files in the chosen folder only: no folder of its own, no
// way up out of it.
bool StaysInFolder(const std::string& prefix) {
  // Two dots in a row are refused anywhere in the prefix: "week.1" passes, "week..1" does not.
  return prefix.find_first_of("/\\") == std::string::npos && prefix.find("..") == std::string::npos;
}

bool Written(const std::string& path) {
  // With an error code, a path that can't be examined counts as not written instead of throwing.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

CTavrixExportPackage::~CTavrixExportPackage() { CTavrixFFFactory::DeleteFileFormats(m_aFormats); }

std::vector<CTavrixExportPackage::SFormatEntry> CTavrixExportPackage::LoadFormats() {
  // The formats of an earlier call are released first, so pointers obtained from Format before
  // this call must not be used after it. Without an application or factory the list stays empty.
  CTavrixFFFactory::DeleteFileFormats(m_aFormats);
  const CTavrixApp* app = GTavrixAppClient::GetApp();
  if (CTavrixFFFactory* factory = app ? app->GetFactoryPtr() : nullptr) factory->AllNewFileFormatsComp(m_aFormats);
  const bool playByPlay = GTavrixActiveCompClient::GetEntryMode() == EM_PLAY_BY_PLAY;
  std::vector<SFormatEntry> entries;
  for (const auto& format : m_aFormats) {
    const std::string name = format->GetFFName();
    if (name.find("Tavrix") == std::string::npos) continue;
    // "Tavrix Pbp" also contains "Tavrix" and so passes the test above; this second test drops it
    // unless the game is entered play by play.
    if (name.find("Tavrix Pbp") != std::string::npos && !playByPlay) continue;
    const std::string extension = format->GetFileExt();
    entries.push_back({extension.empty() ? name : platform::Format("%s (*.%s)", name.c_str(), extension.c_str()), name});
  }
  return entries;
}

CTavrixExportPackage::SChoices CTavrixExportPackage::LoadChoices() {
  CVxRegistry registry;
  SChoices choices;
  registry.GetExportPackageReports(&choices.m_bReports);
  registry.GetExportPackageSelectedReports(choices.m_aReports);
  registry.GetExportPackageGameFile(&choices.m_bGameFile);
  registry.GetExportPackageSelectedFileFormat(choices.m_sFormat);
  registry.GetExportPackageXml(&choices.m_bXml);
  registry.GetExportPackagePath(choices.m_sLocation);
  registry.GetExportPackageFilename(choices.m_sPrefix);
  return choices;
}

void CTavrixExportPackage::SaveChoices(const SChoices& choices) {
  CVxRegistry registry;
  registry.SetExportPackageReports(choices.m_bReports);
  registry.SetExportPackageSelectedReports(choices.m_aReports);
  registry.SetExportPackageGameFile(choices.m_bGameFile);
  registry.SetExportPackageSelectedFileFormat(choices.m_sFormat);
  registry.SetExportPackageXml(choices.m_bXml);
  registry.SetExportPackagePath(choices.m_sLocation);
  registry.SetExportPackageFilename(choices.m_sPrefix);
}

// Needs an exact, case-sensitive match and gives null when there is none. The list keeps
// ownership, so the caller must not delete the result.
CTavrixFF* CTavrixExportPackage::Format(const std::string& name) const {
  for (const auto& format : m_aFormats)
    if (format->GetFFName() == name) return format.get();
  return nullptr;
}

int CTavrixExportPackage::Export(const SChoices& choices,
                                 const std::function<void(const std::string&, const std::string&)>& writeReports,
                                 EFocus& focus) {
  const platform::CWaitCursor wait;
  focus = kNoFocus;
  // Looked up even when no game file is wanted; a null format matters only if m_bGameFile is set,
  // and the check below refuses that case.
  CTavrixFF* format = Format(choices.m_sFormat);
  if (choices.m_bReports && choices.m_aReports.empty())
    return Refuse("Please select at least one report to export.", kReportList, focus);
  if (choices.m_bGameFile && !format) return Refuse("Please select a game file type to export.", kFormatList, focus);
  if (!choices.m_bReports && !choices.m_bGameFile && !choices.m_bXml)
    return Refuse("There must be at least one option enabled to export.", kNoFocus, focus);
  const std::string location = platform::Trim(choices.m_sLocation);
  if (location.empty()) return Refuse("Please select the location to export.", kBrowse, focus);
  const std::string prefix = platform::Trim(choices.m_sPrefix);
  if (prefix.empty()) return Refuse("Please enter a filename.", kPrefix, focus);
  // Joined without adding a separator, which is why the location must end in one: "C:\out\" and
  // "wk1" give "C:\out\wk1", and the XML file becomes "C:\out\wk1Xml.xml".
  const std::string name = location + prefix;
  // The prefix is tested first, so no probe file is ever made for a prefix that points out of the
  // folder.
  if (!StaysInFolder(prefix) || !CanCreateFileAt(name)) return Refuse("Invalid path and filename combination.", kNoFocus, focus);

  // The reports return no result and come first, so they stay on disk even if the game or XML file
  // then fails.
  if (choices.m_bReports && writeReports) writeReports(location, prefix);
  const auto failed = [](const std::string& path) {
    platform::ShowMessage("Export File FAILED!!!\n" + path);
    return 0;
  };
  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  const uint32_t compId = GTavrixActiveCompClient::GetOpenCompIDValue();
  if (choices.m_bGameFile) {
    const std::string path = name + "GameFile." + format->GetFileExt();
    const int exported = format->ExportCompetitionFile(path, compId, season, 0);
    // Dropped before the result is looked at, so the format's sections are released after a failed
    // export too.
    format->DeleteSections();
    if (!exported || !Written(path)) return failed(path);
  }
  if (choices.m_bXml) {
    const std::string path = name + "Xml.xml";
    CTavrixImportExportFile file;
    if (!file.ExportTavrixCompetitionFileXML(path, season, compId) || !Written(path)) return failed(path);
  }
  // Stores the trimmed location and prefix, the values the files were really written with.
  SChoices stored = choices;
  stored.m_sPrefix = prefix;
  stored.m_sLocation = location;
  SaveChoices(stored);
  platform::ShowMessage("Successfully exported!");
  return 1;
}
