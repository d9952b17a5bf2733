/*
 * Recognises native text files by their header and loads their sections and records into
 * m_sections. Everything rests on ReadUntilChar, which consumes m_file up to a terminator, so the
 * calls must follow the order of the text: header, then first section, then the rest. The format
 * checks read just the header and the first section's name and keep the version in m_sVersion,
 * while LoadEntireFile rewinds and can therefore follow a check on the same open file. Text held
 * in memory is first written to a file in the common folder and read from there. A packed file is
 * split into its leading text and a play-by-play file.
 */
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/archive/AtomicFile.h"
#include "platform/ui/Prompt.h"

namespace {

// The bytes a section header or a record cannot hold: LF, CR, "<", ">",
// "{", "}", "[", "]".
const std::string kRecordSkipSet = platform::Format("%c%c%c%c%c%c%c%c", 10, 13, 60, 62, 123, 125, 91, 93);
// For reads whose callers still have to find the opening "<" or "{" in the text; kRecordSkipSet
// would drop those characters.
const std::string kLineEnds = "\r\n";
constexpr char kTeamsSection[] = "TEAMS";

// The two leading fields of a header text (after its "<"): the sport
// abbreviation and the version. False when the text lacks either TAB.
bool SplitHeaderFields(const std::string& header, std::string& abbrev, std::string& version) {
  // With AB, TAB, 3, TAB the TABs are at 2 and 4, giving "AB" and "3". When a TAB is missing
  // neither output is touched.
  const size_t first = header.find('\t');
  if (first == std::string::npos) return false;
  const size_t second = header.find('\t', first + 1);
  if (second == std::string::npos) return false;
  abbrev = header.substr(0, first);
  version = header.substr(first + 1, second - first - 1);
  return true;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  platform::ReplaceFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

// Returns 1 with the text before the terminator, which is consumed but not stored, or 0 when the
// data ends first, leaving the partial text in out. NUL bytes are dropped whatever the skip set.
int CTavrixImportExportFile::ReadUntilChar(std::string& out, char terminator, const std::string& skipChars) {
  out.clear();
  char byte = 0;
  while (m_file.ReadByte(byte)) {
    // Must come before the skip test: ">", "}" and "]" are themselves in kRecordSkipSet and would
    // otherwise never end a read.
    if (byte == terminator) return 1;
    if (byte == '\0' || skipChars.find(byte) != std::string::npos) continue;
    out += byte;
  }
  return 0;
}

// Bytes between the bracketed units are ignored. Data ending inside a unit gives 0, though the
// sections already added stay in m_sections; ending between units is success.
int CTavrixImportExportFile::LoadEntireFile() {
  m_file.SeekToBegin();
  std::string text;
  // Reads past the file header, whose text is not needed here, so that the loop starts behind it.
  if (!ReadUntilChar(text, '>', kRecordSkipSet)) return 0;
  int section = 0;
  char byte = 0;
  while (m_file.ReadByte(byte)) {
    if (byte == '{') {
      if (!ReadUntilChar(text, '}', kRecordSkipSet)) return 0;
      // The returned number receives the records that follow, until the next "{" replaces it.
      section = m_sections.AddSectionHeader(text, m_chSeparator);
    } else if (byte == '[') {
      if (!ReadUntilChar(text, ']', kRecordSkipSet)) return 0;
      m_sections.AddSectionData(section, text, m_chSeparator);
    }
  }
  return 1;
}

int CTavrixImportExportFile::LoadEntireStream(const std::string& nativeText) {
  const std::filesystem::path stream = GTavrixNameGenerator::GetCommonTavrixAppPath() / kStreamFileName;
  WriteBytes(stream, nativeText);
  // From here on the object's path names the stream file, not a file chosen earlier.
  m_sPath = stream.string();
  if (!m_file.OpenRead(stream)) return 0;
  const int result = LoadEntireFile();
  m_file.Abort();
  return result;
}

// Expects m_file open at its start and leaves it behind the first section header.
eTavrixFileFormat CTavrixImportExportFile::IsTavrixFile() {
  std::string header;
  if (!ReadUntilChar(header, '>', kLineEnds)) return kTavrixFileOther;
  const size_t open = header.find('<');
  if (open == std::string::npos) return kTavrixFileOther;
  header.erase(0, open + 1);

  eTavrixFileFormat kind = kTavrixFileOther;
  // Searches the whole header text, not one field, and the first kind found in this order wins.
  if (header.find(kKindCompetitions) != std::string::npos) {
    kind = kTavrixFileCompetition;
  } else if (header.find(kKindSeason) != std::string::npos) {
    kind = kTavrixFileTeamSeasonToDate;
  } else if (header.find(kKindConference) != std::string::npos) {
    kind = kTavrixFileConfSeasonToDate;
  } else if (header.find(kKindPlayByPlay) != std::string::npos) {
    kind = kTavrixFilePacked;
  } else {
    return kTavrixFileOther;
  }

  std::string abbrev;
  if (!SplitHeaderFields(header, abbrev, m_sVersion)) return kTavrixFileOther;
  // Applies to the two season-to-date kinds only: version 2 is too old, 3 goes on. It precedes the
  // sport test, so an old file is reported as such without the message below.
  if ((kind == kTavrixFileTeamSeasonToDate || kind == kTavrixFileConfSeasonToDate) &&
      platform::AtoI(m_sVersion) < 3)
    return kTavrixFileTooOld;
  const std::string program = GTavrixNameGenerator::GetSportAbbrev();
  if (!platform::EqualsNoCase(abbrev, program)) {
    platform::ShowMessage(platform::Format("You are trying to import data from a different sport.\n"
                                           "Files created with %s can NOT be imported into %s.\n"
                                           "Import FAILED!!!",
                                           abbrev.c_str(), program.c_str()));
    return kTavrixFileOther;
  }
  return FirstSectionIsTeams() ? kind : kTavrixFileOther;
}

eTavrixFileFormat CTavrixImportExportFile::IsTavrixFile(const std::string& path) {
  if (!m_file.OpenRead(path)) return kTavrixFileOther;
  const eTavrixFileFormat kind = IsTavrixFile();
  m_file.Abort();
  return kind;
}

// Unlike the other check, a different sport can be accepted here. On success m_file stays open,
// ready for LoadEntireFile.
int CTavrixImportExportFile::IsTavrixRosterFile() {
  if (!m_file.OpenRead(m_sPath)) return 0;
  std::string header;
  if (!ReadUntilChar(header, '>', kLineEnds)) return 0;
  const size_t open = header.find('<');
  if (open == std::string::npos) return 0;
  header.erase(0, open + 1);
  std::string abbrev;
  if (header.find(kKindRosters) == std::string::npos || !SplitHeaderFields(header, abbrev, m_sVersion))
    return 0;
  const std::string program = GTavrixNameGenerator::GetSportAbbrev();
  // The question appears only when the sports differ; No is the default button, and anything but
  // Yes refuses the file.
  if (!platform::EqualsNoCase(abbrev, program) &&
      platform::ShowMessage(platform::Format("You are trying to import a roster from a different sport.\n"
                                             "The roster file was created with %s.\n"
                                             "Do you still wish to import it into %s?\n\n"
                                             "Press YES to Continue.  NO to Abort.",
                                             abbrev.c_str(), program.c_str()),
                            {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
          platform::IDYES)
    return 0;
  return FirstSectionIsTeams() ? 1 : 0;
}

bool CTavrixImportExportFile::FirstSectionIsTeams() {
  std::string section;
  // Continues right behind the file header. For "{TEAMS" and a TAB, the brace is at 0 and the TAB
  // at 6, so five characters from 1 are compared.
  if (!ReadUntilChar(section, '}', kLineEnds)) return false;
  const size_t open = section.find('{');
  if (open == std::string::npos) return false;
  const size_t tab = section.find('\t', open + 1);
  if (tab == std::string::npos) return false;
  return platform::EqualsNoCase(section.substr(open + 1, tab - open - 1), kTeamsSection);
}

int CTavrixImportExportFile::UnpackTavrixPackedFile(std::string& out, int fromBuffer) {
  const std::filesystem::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  const std::filesystem::path path = fromBuffer ? common / kPackedFileName : std::filesystem::path(m_sPath);
  if (!m_file.OpenRead(path)) return 0;
  std::string text;
  // Without the separator nothing is appended to out and no play-by-play file is written.
  if (!ReadUntilChar(text, kPackedSeparator, {})) {
    m_file.Abort();
    return 0;
  }
  out += text;
  // Starts just after the separator, which ReadUntilChar consumed, and is copied before Abort
  // gives up the file.
  const std::string pbp(m_file.GetRemainder());
  m_file.Abort();
  WriteBytes(common / kPbpStreamFileName, pbp);
  return 1;
}
