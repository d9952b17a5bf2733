// The engine's reader and writer of stat files: native files (competitions,
// packed competitions, season-to-date files, rosters) and the XML files of
// the interchange. Each sport derives its own class and overrides the sport's
// virtual operations. A caller builds one object for one operation (an
// export, an import) and lets it go afterwards.
//
// The class is laid out in blocks, one for each group of operations, each
// defined in its own file (ImportExportFile<Group>.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/InterchangeFile.h"
#include "platform/text/Text.h"

class CTavrixDBGenericRecordset;
namespace platform {
class COleVariant;
}

// The kind of a team in a league import.
enum eQelTeamType : int32_t {
  kQelTeamNone = 0,
  kQelTeamReporting = 1,
  kQelTeamConference = 2,
  kQelTeamNonConference = 3,
  kQelTeamNonReporting = 4,
};

// The kind of a native file, as its header check finds it.
enum eTavrixFileFormat : int32_t {
  kTavrixFileOther = 0,
  kTavrixFileCompetition = 100,
  kTavrixFileTeamSeasonToDate = 101,
  kTavrixFileConfSeasonToDate = 102,
  kTavrixFileTooOld = 103,
  kTavrixFilePacked = 108,
};

// One team of an import.
class CTavrixImportTeam {
 public:
  virtual ~CTavrixImportTeam() = default;

  uint32_t m_nImportId = 0;    // the TMID written in the file
  uint32_t m_nDatabaseId = 0;  // the TMID of this season it was resolved to; 0 until then
  int m_bAdded = 0;            // 1 when the import created the team
  eQelTeamType m_eTeamType = kQelTeamNone;
};

class CTavrixImportExportFile {
 public:
  // The header's kind words.
  static constexpr const char kKindCompetitions[] = "COMPETITIONS";
  static constexpr const char kKindSeason[] = "SEASON";
  static constexpr const char kKindConference[] = "CONFERENCE";
  static constexpr const char kKindPlayByPlay[] = "PLAYBYPLAY";
  static constexpr const char kKindRosters[] = "ROSTERS";
  // The header's notice field.
  static constexpr const char kNotice[] = "Tavrix native stat file";
  // The byte between the text part of a packed file and its play-by-play.
  static constexpr char kPackedSeparator = 7;
  // The temporary files in the common data folder.
  static constexpr const char kStreamFileName[] = "tavrix_stream.txt";
  static constexpr const char kPackedFileName[] = "tavrix_packed_file.pbx";
  static constexpr const char kPbpStreamFileName[] = "tavrix_pbp_stream.txt";

  // ===== The object: construction, state, virtual operations, helpers (ImportExportFile.cpp)
 public:
  CTavrixImportExportFile();
  CTavrixImportExportFile(const CTavrixImportExportFile&) = delete;
  CTavrixImportExportFile& operator=(const CTavrixImportExportFile&) = delete;
  // A file still open goes with the object: a write never closed is dropped.
  virtual ~CTavrixImportExportFile() = default;

  // Empties the import state between two imports with one object; keeps
  // m_sPath, m_sBuffer and m_aIgnoredFields.
  void Reset();
  void SetImpRosPath(const std::string& path) { m_sPath = path; }
  // Closes m_file; a file being written then replaces the file at its path
  // (raising CFileException when it cannot).
  void CloseFile() { m_file.Close(); }

  // Further competition or roster formats a sport recognises: 0 here.
  virtual int IsOtherKnownCompetitionFile() { return 0; }
  virtual int ImportOtherKnownCompetitionFile() { return 0; }
  virtual int IsOtherKnownRosterFile() { return 0; }
  virtual int ImportOtherKnownRosterFile() { return 0; }
  // Reads the play-by-play part of a packed file: 0 here.
  virtual int ImportTavrixSerializedPlayByPlay() { return 0; }
  // The sport's regulation period count: 4 here.
  virtual int GetPeriodsForRegulation() { return 4; }

  // Position + 1 of the first equal element, 0 when absent.
  static int ContainsValue(const uint32_t& value, const std::vector<uint32_t>& values);
  static int ContainsValue(const std::string& value, const platform::StringArray& values,
                           int caseSensitive);
  // The player id stored for the name in the visitor's map (team 1) or the
  // home team's; a name not there is entered with 0.
  int GetPlayerId(int team, const std::string& name);

 protected:
  // Splits a column formula into operand-and-operator tokens; 0 for an
  // unclosed "(".
  static int ParseFields(const std::string& formula, platform::StringArray& out);
  // The period number of a 0-based period index: overtime periods of a
  // two- or three-period sport are numbered from 5.
  int GetPeriod(int index);
  int GetPeriod(const std::string& period);

  // ===== Native reading (ImportExportFileRead.cpp)
 public:
  // Reads m_file from its position up to the terminator (not kept); 1 when
  // it came, 0 at the end. Bytes of skipChars and NUL bytes are dropped.
  int ReadUntilChar(std::string& out, char terminator, const std::string& skipChars);
  // Loads the open m_file into m_sections; 0 when it is no complete native
  // file (no header, or the file ends inside a record or section header).
  int LoadEntireFile();
  // Loads a native text through the stream file of the common data folder.
  int LoadEntireStream(const std::string& nativeText);
  // The kind of the open m_file's header, from its position.
  eTavrixFileFormat IsTavrixFile();
  eTavrixFileFormat IsTavrixFile(const std::string& path);
  // Opens m_sPath and checks a roster header; the file stays open.
  int IsTavrixRosterFile();

 protected:
  // Splits a packed file (m_sPath, or the packed temporary file when
  // fromBuffer is set): the text before the BEL to out, the rest into the
  // play-by-play stream file. 0 without a BEL.
  int UnpackTavrixPackedFile(std::string& out, int fromBuffer);
  // Reads on to the first section header: true when it is TEAMS.
  bool FirstSectionIsTeams();

  // ===== Native writing and competition export (ImportExportFileWrite.cpp, ImportExportFileExport.cpp)
 public:
  // Export of one competition: the header, TEAMS and ROSTERS; to the file at
  // the path (left open for the sport's sections, written when closed) when
  // toFile is set, else appended to m_sBuffer. 1, or 0 on failure.
  virtual int ExportTavrixCompetitionFile(const std::string& path, TCompID compId, int toFile);
  // The packed header and TEAMS, appended to m_sBuffer; the sport writes
  // the file. 1, or 0 for a missing competition.
  virtual int ExportTavrixPackedCompetitionFile(const std::string& path, TCompID compId, int toFile);

  static std::string AppendCRLF(int cr, int lf);
  std::string BuildExportFileHeader(const std::string& kind);
  std::string BuildExportTableHeader(CTavrixDBGenericRecordset& recordset, const std::string& tableName);
  std::string BuildExportTeamHeader(CTavrixDBGenericRecordset& recordset);
  std::string BuildExportRosterHeader(CTavrixDBGenericRecordset& recordset);
  std::string BuildExportRecordsetData(CTavrixDBGenericRecordset& recordset);
  // The text a record line carries for a database value: the variant's text
  // (bytes in decimal, reals rounded, a time alone empty), with a TAB made a
  // blank and "]" left out, so that the value stays one field of its record.
  static std::string BuildExportValueText(const platform::COleVariant& value);

 protected:
  // The section of a query's rows: its header line and its record lines.
  std::string BuildExportSection(const std::string& sql, const std::string& tableName);
  // The ROSTERS query of a competition: the active players of both teams and
  // every player with statistics in it, ordered by team.
  static std::string BuildCompetitionRostersQuery(uint32_t homeTeam, uint32_t visitorTeam,
                                                  uint32_t compId);

  // ===== Competition import and team and player resolution

  // ===== Import saving of sections

  // ===== Import Into check and competition matching

  // ===== XML files

  // ===== Data members, in the order of the object
 public:
  std::string m_sVersion;  // version text of the last native header examined
  std::string m_sPath;     // path of the file to read
  CTavrixInterchangeFile m_file;
  int m_bGenderAsked = 0;  // 1 once the team-gender question was asked
  CTavrixImportExportFileSections m_sections;
  char m_chSeparator = '\t';
  std::string m_sSeparator = "\t";
  // Entry 0 the first TEAMS row, entry 1 the second.
  std::vector<std::unique_ptr<CTavrixImportTeam>> m_aImportTeams;
  uint32_t m_nTeamId = 0;
  uint32_t m_nConferenceId = 0;
  uint32_t m_nImportTeamId = 0;
  std::vector<uint32_t> m_aCompIds;        // competitions the import created, first the imported one
  std::vector<uint32_t> m_aHeaderTeamIds;  // the first is written in the header's id field
  int m_nCompsImported = 0;
  int m_nVisitorTeamRow = -1;
  int m_nHomeTeamRow = -1;
  platform::StringArray m_aIgnoredFields;  // columns the database lacks, met in this import
  platform::StringArray m_aScXmlPositions;
  // -- XML members

  std::string m_sBuffer;  // the text in-memory exports append to
  std::map<std::string, int32_t> m_mapVisitorPlayers;
  std::map<std::string, int32_t> m_mapHomePlayers;
  int m_bScXmlError = 0;
};
