// Loading the open game's play-by-play file into the document, starting an
// empty one, the offer to restore a file found for a box-score game, and the
// digest that tells whether the file is the one the statistics were
// committed with.
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/database/activecomp/ActiveComp.h"
#include "engine/database/activecomp/PbpDigests.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

// The longest text of a file error shown.
constexpr size_t kMaxErrorText = 255;

void Tell(const std::string& text) { platform::ShowMessage(text, {}, platform::MB_OK); }

// A file of no bytes: started and never written, a game without plays yet.
bool IsEmptyFile(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) == 0 && !error;
}

// Keeps a file that is already there as "<name>.bak", so that a new empty
// file never replaces a game's plays. Raises the file error of a failed move.
void KeepAsBackup(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  fs::rename(file, fs::path(file.string() + ".bak"), error);
  if (error) platform::CFileException::ThrowErrno(error.value(), file.string());
}

// Creates the file empty, for reading and writing, and closes it.
void CreateEmptyFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_CREAT | O_EXCL | O_RDWR, 0666);
  if (fd < 0) platform::CFileException::ThrowErrno(errno, file.string());
  ::close(fd);
}

}  // namespace

int CTavrixDBActiveComp::LoadPlaybyPlay() {
  const fs::path file = GTavrixNameGenerator::GetPbpFilePath(
      GetOpenCompIDValue(), GTavrixNameGenerator::GetSeasonPath(m_open.GetOpenSeason()));
  switch (m_open.GetStatus()) {
    case CS_COMPLETE:
    case CS_INCOMPLETE: {
      std::error_code error;
      if (!fs::exists(file, error)) {
        if (m_pDocument) m_pDocument->DeleteContents();
        Tell("Play By Play File Not Found! Will Open In Box Mode.");
        SaveEntryMode(EM_BOX_BY_PERIOD);
        return 1;
      }
      if (!m_pDocument) return 0;
      if (IsEmptyFile(file)) {
        m_pDocument->DeleteContents();
        CheckFileAgainstStats();
        return 1;
      }
      try {
        m_pDocument->OnOpenDocument(file);
      } catch (const platform::CFileException& failure) {
        if (failure.m_cause == platform::CFileException::fileNotFound) {
          Tell("Play By Play File Not Found! Will Open In Box Game By Game Mode.");
          SaveEntryMode(EM_BOX_BY_PERIOD);
        }
        Tell(platform::FirstCharacters(failure.GetErrorMessage(), kMaxErrorText));
        return 0;
      }
      m_pDocument->RefreshVolatileData();
      CheckFileAgainstStats();
      return 1;
    }
    case CS_NOT_STARTED:
      ForgetFileDigest();
      m_open.SetStatus(CS_INCOMPLETE);
      m_open.SetRecord();
      if (m_pDocument) m_pDocument->DeleteContents();
      KeepAsBackup(file);
      CreateEmptyFile(file);
      return 1;
    default:
      return 0;
  }
}

void CTavrixDBActiveComp::OfferPlaybyPlayRestore() {
  const fs::path folder = GTavrixNameGenerator::GetSeasonPath(m_open.GetOpenSeason());
  if (!CTavrixFileManager().CheckPbpFileExists(folder, GetOpenCompIDValue())) return;
  const platform::MessageAnswer answer = platform::ShowMessage(
      "A Play-by-Play File Has Been Found For This Competition!\nWould You Like To Try And Restore It?", {},
      platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  if (answer != platform::IDYES) return;
  const uint8_t boxMode = m_open.GetEntryMode();
  SaveEntryMode(EM_PLAY_BY_PLAY);
  if (LoadPlaybyPlay()) {
    Tell("Play-by-Play Loaded Successfully!");
    return;
  }
  Tell("Unable To Successfuly Load The Play-by-Play File!\nThe Competition Will Be Opened In Box Mode.");
  SaveEntryMode(boxMode);
}

void CTavrixDBActiveComp::CheckFileAgainstStats() {
  m_bFileAheadOfStats = 0;
  if (!m_bDigests || !m_pDocument) return;
  const std::optional<std::string> recorded = CTavrixPbpDigests::Get(m_db, GetOpenCompIDValue());
  m_bFileAheadOfStats = recorded ? *recorded != m_pDocument->GetFileDigest() : m_pDocument->NumberOfItems() > 0;
}

int CTavrixDBActiveComp::TakeFileAheadOfStats() {
  const int ahead = m_bFileAheadOfStats;
  m_bFileAheadOfStats = 0;
  return ahead;
}

int CTavrixDBActiveComp::IsFileRecordedWithStats() {
  if (!m_bDigests || !m_pDocument || !IsCompOpen()) return 0;
  return CTavrixPbpDigests::Get(m_db, GetOpenCompIDValue()) == m_pDocument->GetFileDigest();
}

void CTavrixDBActiveComp::RecordFileDigest(const std::string& digest) {
  if (!m_bDigests || !IsCompOpen()) return;
  try {
    CTavrixPbpDigests::Set(m_db, GetOpenCompIDValue(), digest);
  } catch (const platform::CException&) {
    // The row keeps the digest of an older file: the next opening rebuilds
    // the statistics from this one, which loses nothing.
  }
}

void CTavrixDBActiveComp::ForgetFileDigest() {
  if (m_bDigests) CTavrixPbpDigests::Remove(m_db, GetOpenCompIDValue());
}
