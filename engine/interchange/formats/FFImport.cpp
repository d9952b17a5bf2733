// Importing a roster file through a roster definition.
#include <filesystem>
#include <system_error>

#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"

namespace {

namespace fs = std::filesystem;

// A roster file holds text: control characters other than TAB, line ends,
// form feed and the old end-of-file mark make it a file of another kind.
bool IsText(const std::string& bytes) {
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 && code != '\t' && code != '\n' && code != '\r' && code != '\f' && code != 0x1A) return false;
  }
  return true;
}

// The roster file's text, UTF-8 when it is, else read as Windows-1252; false
// after a message when it cannot be imported.
bool ReadRosterFile(const std::string& path, std::string& text) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || !fs::is_regular_file(path, error)) {
    platform::ShowMessage("Unable to open roster file " + path);
    return false;
  }
  if (size > CTavrixFF::kMaxRosterFileBytes) {
    platform::ShowMessage(platform::Format("The roster file %s is larger than %d MB", path.c_str(),
                                           static_cast<int>(CTavrixFF::kMaxRosterFileBytes >> 20)));
    return false;
  }
  std::vector<uint8_t> bytes;
  try {
    bytes = platform::ReadFileBytes(path);
  } catch (const platform::CException&) {
    platform::ShowMessage("Unable to open roster file " + path);
    return false;
  }
  const std::string raw(bytes.begin(), bytes.end());
  if (platform::Trim(raw).empty()) {
    platform::ShowMessage("The roster file " + path + " is empty");
    return false;
  }
  if (!IsText(raw)) {
    platform::ShowMessage("The roster file " + path + " is not a text file");
    return false;
  }
  text = platform::EnsureUtf8(raw);
  return true;
}

}  // namespace

int CTavrixFF::ImportRosterFile() {
  if (!InitFF()) {
    platform::ShowMessage(platform::Format("Error Initializing %s", m_sFFFileName.c_str()));
    return 0;
  }
  std::string file;
  if (!ReadRosterFile(m_sImpPath, file)) return 0;
  const auto failed = [this](const char* message, size_t section) {
    platform::ShowMessage(platform::Format(message, static_cast<int>(section), m_sFFFileName.c_str()));
    return 0;
  };
  // What each section stored stays when a later one stops the import; a
  // database error undoes the whole import.
  try {
    CTavrixSeasonTransaction season;
    const auto missingColumns = std::make_shared<platform::StringArray>();
    size_t from = 0;
    int result = 1;
    for (size_t index = 0; index < m_aSections.size() && result; ++index) {
      CTavrixFFSection& section = *m_aSections[index];
      section.m_pMissingColumns = missingColumns;
      std::string importText;
      section.ReadSection(file, from, importText);
      const TTmID team(ResolveTeam(section));
      if (!team.IsValid()) {
        result = failed("Error Resolving Team for Section %d of %s", index);
        break;
      }
      section.SetMasterValue(team);
      if (section.GetSection(importText) < 0) {
        result = failed("Error Reading Section %d of %s", index);
      } else if (!section.ResolvePlayers()) {
        result = failed("Error Resolving Players in Section %d of %s", index);
      } else if (!section.UpdateDatabase()) {
        result = 0;
      }
    }
    season.Commit();
    return result;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 0;
}

uint32_t CTavrixFF::ResolveTeam(CTavrixFFSection& section) {
  const std::string fileName = fs::path(m_sImpPath).filename().string();
  CTavrixDBTeamRec team;
  team.m_sLocation = fileName;
  team.m_sNickname = fileName;
  team.m_sAbbrev = platform::FirstCharacters(fileName, 4);
  std::vector<CTavrixDBTeamRec> candidates;
  const platform::StringArray byLocation = {"LOCATION"};
  CTavrixDBTeamRec::GetArray(candidates, 0, &byLocation, -1);
  const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolveTeam(
      candidates, JoinResolveItem(team.m_sLocation, team.m_sNickname, team.m_sAbbrev), 0);
  if (answer.m_nModalResult != platform::IDOK) return 0;
  if (answer.m_eChoice == eResolveImportAddNew) {
    if (!team.AddRecord()) return 0;
    section.SetNewTeamFlag(1);
    return team.m_ulTmID;
  }
  if (answer.m_eChoice == eResolveImportSelect || answer.m_eChoice == eResolveImportSelectAndUpdate)
    return answer.m_ulSelected;
  return 0;
}
