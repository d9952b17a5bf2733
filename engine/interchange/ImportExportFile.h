// The engine's reader and writer of stat files: native files (competitions,
// packed competitions, season-to-date files, rosters) and the XML files of
// the interchange. Each sport derives its own class and overrides the sport's
// virtual operations. A caller builds one object for one operation (an
// export, an import) and lets it go afterwards.
//
// The class is laid out in blocks, one for each group of operations, each
// defined in its own file (ImportExportFile<Group>.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/lists/CareerSeasonMap.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/InterchangeFile.h"
#include "engine/reports/POColumnArray.h"
#include "platform/text/Text.h"
#include "platform/ui/TextQuestion.h"
#include "platform/xml/XmlDocument.h"

class CTavrixDBCompRec;
class CTavrixDBGenericRecordset;
class CTavrixDBPlayerRec;
class CTavrixDBTeamRec;
class CTavrixLeagueSchoolCodes;
class CTavrixRecordSet;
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

  // ===== Competition import and team and player resolution (ImportExportFileImport.cpp, ImportExportFileResolve.cpp)
 public:
  // Imports the file at the path by the kind its header gives: the new
  // competition's id, or 0 (season-to-date files are not imported here).
  int ImportCompetitionFile(const std::string& path);
  // Imports a native competition from the open m_file, or from the text when
  // it is not empty: the new competition's id, or 0. One season transaction:
  // teams and players it made stay when a later step stops it; the game is
  // kept whole or not at all; a database error undoes everything and is
  // shown.
  int ImportTavrixCompetitionFile(int saveSections, const std::string& nativeText);
  // The same for a packed competition, from the file at m_sPath or from the
  // buffer, with its play-by-play as the sport reads it.
  int ImportTavrixCompetitionPackedFile(const char* buffer, int length);
  // Resolves the team and players of the roster file left open by
  // IsTavrixRosterFile (nothing else is written): 1, or 0.
  int ImportTavrixRosterFile();
  // Resolves TEAMS record 0 or 1 to a season team, by its LOCATION, NICKNAME
  // and ABBREV or through the chooser: 1, or 0 when the import must stop.
  int ResolveRosterTeam(int index);
  // Resolves every ROSTERS record to a player of its team: 1, or 0 when the
  // import must stop.
  int ResolveRosterPlayers();
  // Asks the chooser which player the file's player is: 1 when resolved
  // (the chosen player leaves the list), 0 when cancelled.
  int ResolveRosterPlayersDialog(const CTavrixDBPlayerRec& filePlayer, std::vector<CTavrixDBPlayerRec>& players,
                                 int section, int record);
  // Overwrite the player's or team's row from the file's record for it.
  int UpdatePlayerFields(const TPlrID& player);
  int UpdateTeamFields(const TTmID& team);
  // The season TMID the import resolved a file TMID to; 0 when none.
  uint32_t GetMasterTMIDFromImportTMID(uint32_t importId) const;
  uint32_t GetMasterTMIDFromImportTMID(const std::string& importId) const;
  uint32_t GetMasterValueFromImportValue(const std::string& sectionName, const std::string& column,
                                         uint32_t importValue) const;
  uint32_t GetMasterValueFromImportValue(const std::string& sectionName, const std::string& column,
                                         const std::string& importValue) const;

 protected:
  // Takes the first player of the list whose NUMBER, FIRSTNAME and LASTNAME
  // equal the file's (any case) as the record's player: 1, or 0 for none.
  int AutoResolvePlayers(std::vector<CTavrixDBPlayerRec>& players, const CTavrixDBPlayerRec& filePlayer, int record);
  // A new ROSTERS row " new imported player "; id 0 when it was not added.
  TPlrID AddNewImportPlayer();

 private:
  // The file's ROSTERS record as a player: NUMBER, names and TMID.
  CTavrixDBPlayerRec FilePlayer(int record) const;
  // Loads and resolves the file, then saves the game in one savepoint, with
  // `completeGame` (may be empty) run last inside it.
  int ImportCompetitionTables(int saveSections, const std::string& nativeText,
                              const std::function<void()>& completeGame);

  // ===== Import saving of sections (ImportExportFileSave.cpp, ImportExportFileFields.cpp)
 public:
  // Appends every record of the section to the open record set, its ids
  // translated (a record whose ids do not translate is left out); with
  // keepIds the new key of each row becomes its record's master value. 1, or
  // 0 when a date or time question found nobody to answer (the import ends).
  int AddEntireSection(const std::string& sectionName, CTavrixDBGenericRecordset& rows, const std::string& keyColumn,
                       int keepIds);
  // Overwrites the row with that key from the file's record whose master
  // value is id: 1 when the file has a record for it; 0 when it has none,
  // the table has no such row, or a question found nobody to answer.
  int UpdateSingleDBRecord(const std::string& table, const std::string& keyColumn, uint32_t id);
  // The same on a record set standing on the row.
  int UpdateSingleDBRecordFromSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                                      const std::string& keyColumn);
  // Appends the baseball columns of files before version 4.22 to m_aIgnoredFields.
  void AddBaseballFieldsIgnoreBA422();
  // The master values of the section's records in order: 1, or 0 (out
  // untouched) for an unknown section.
  int GetMasterIdsFromSection(const std::string& sectionName, std::vector<uint32_t>& out) const;
  // Asks for a date in the form MM/DD/YYYY, offering `replacement`, without
  // Cancel: 1 with the typed text in `replacement`, 0 when nobody can answer.
  static int PromptForNewDate(const std::string& failed, std::string& replacement);

 protected:
  // The row of the file's first COMPETITIONS record, written at once with
  // its values; its id becomes m_aCompIds and the record's master value. 1,
  // or 0 (no section, or an unanswered question: no row is left).
  int SaveNewCompetition();
  // All records of the section as new rows of its table: 1 when saved or
  // when the section is TEAMS, ROSTERS or COMPETITIONS; 0 for a bad index,
  // a table it does not save, or an unanswered question.
  int SaveGenericSection(int section);
  // A new player for the ROSTERS record (AddNewImportPlayer), its id the
  // record's master value, filled from the file: UpdateSingleDBRecord's result.
  int SaveNewPlayer(int section, int record);
  // Writes one record's values into the current (new or edited) row: 1, or
  // 0 when an id column does not translate or a question went unanswered.
  int SaveAllFieldsFromFile(CTavrixDBGenericRecordset& rows, const std::string& sectionName,
                            const std::string& keyColumn, const platform::StringArray& columns, int record);
  // A season statistics table: the name equal to one (exact), else holding one.
  static int IsSeasonSection(const std::string& name, int exact);

 private:
  enum class ERecordSave { kSaved, kSkipped, kEnded };
  ERecordSave SaveRecordFields(CTavrixDBGenericRecordset& rows, const std::string& sectionName,
                               const std::string& keyColumn, const platform::StringArray& columns, int record);
  // Reports a file column the database lacks, once per import.
  void ReportMissingColumn(const std::string& column);
  // Asks for another starting or ending time: 1 with it in `text`, 0 when nobody can answer.
  static int AskForTime(const std::string& column, std::string& text);

  // ===== Import Into check and competition matching (ImportExportFileImportInto.cpp)
 public:
  // Offers to merge the imported competition into a game of the same two
  // teams on the same day that the season holds, and merges it into the
  // one chosen.
  void ImportIntoCheck(uint32_t compId);

  // ===== Season-to-date and MaxPreps exports (ImportExportFileSeasonToDate*.cpp)
 public:
  // The key that names this program to the MaxPreps service, the first line
  // of every MaxPreps file.
  static constexpr char kMaxPrepsPartnerKey[] = "5c8e31a7-94d2-4f0b-a6e3-2b71d09c4f58";

  // The engine's part of a team file: every game of the team (in the
  // competition list), the team and its opponents (in the team list), the
  // code check, then the header of kind SEASON, TEAMS and ROSTERS in the
  // file, which stays open for the sport's sections. 1, or 0 after the
  // message (nothing is written then).
  virtual int ExportTavrixTeamSeasonToDateFile(const std::string& path, const TTmID& team);
  // The same for a conference file: the conference's started games, the
  // header of kind CONFERENCE with the conference's own team ids.
  virtual int ExportTavrixConfSeasonToDateFile(const std::string& path, uint32_t conferenceId);
  // Opens the file and writes the partner key line; the sport writes the
  // rest and closes it. 1, or 0 after the message.
  virtual int ExportMaxPrepsCompetitionFile(const std::string& path, TCompID compId, const TTmID& team);

  // The section header of an open statistics query: its columns without
  // their aggregate prefixes.
  std::string BuildExportTableHeader(CTavrixRecordSet& recordset, const std::string& tableName);
  // The record lines of an open statistics query; with teamPlayerIds the
  // column "<tableName>.PLRID" names the pseudo-player of the player's team.
  std::string BuildExportRecordsetData(CTavrixRecordSet& recordset, int teamPlayerIds, const std::string& tableName);
  // The record lines of a ROSTERS query for a season-to-date file: every
  // pseudo-player, and the players of the exported team (conference 0) or of
  // the conference, each with its player code in TEAMCODE.
  std::string BuildExportRecordsetDataPlrCode(CTavrixDBGenericRecordset& recordset, uint32_t conferenceId);

 protected:
  // The header, TEAMS and ROSTERS of the team list into the file opened at
  // the path: 1, or 0 after the message when it cannot be opened.
  int WriteSeasonToDateTeams(const std::string& path, const std::string& kind, uint32_t conferenceId);

  // ===== XML files (Xml*.cpp)
 public:
  // The XML file being written, which decides the root element's name.
  static constexpr int32_t kXmlKindSeason = 105;
  static constexpr int32_t kXmlKindCareer = 106;
  static constexpr int32_t kXmlKindGameByGame = 107;

  // Appends the inner array's columns, but those headed "INNER_ONLY", to the
  // outer array as an outer query reads them: by the inner query's alias,
  // with the outer aggregate and formula. Nothing for a null array.
  static void AddPoColumnsToOuter(CTavrixPOColumnArray* outer, const CTavrixPOColumnArray* inner);
  // Puts the encoding after every `version="1.0"` of the text.
  static void AddEncodingToXMLHeader(std::string& xml, const std::string& encoding);
  // The element's attribute (the default when it has none); with a
  // conversion ("*", "+", "-" or "/" and a number) the attribute's number
  // converted, written with the decimals.
  static std::string VxGetAttributeFromMap(platform::CXmlNode element, const std::string& name,
                                           const std::string& defaultValue, const std::string& conversion,
                                           int decimals);
  // The node's text; the default for a missing node, and for an empty text
  // after showing the message (when there is one).
  static std::string VxGetTextFromNode(platform::CXmlNode node, const std::string& defaultValue,
                                       const std::string& message);
  // First and last name of an SC XML player's name: "Last, First", "First
  // Last..." or a single word as the last name; trimmed, " " when empty.
  static void SplitScXmlName(const std::string& name, std::string& first, std::string& last);

  // The sport's XPath prefix of SC XML documents ("/so" for soccer).
  virtual std::string GetScXmlRootText();
  virtual std::string GetTotalScoreXPath();
  // 1 when a line score adds up to its total.
  virtual int ShowLinescoreAllPeriods(int32_t total, int32_t sumOfLine);
  // The sport stores the statistics of an SC XML season file: 0 here.
  virtual int SetSeasonXMLStats(platform::CXmlDocument& document, TTmID team, TCompID compId,
                                const std::string& season, std::vector<CTavrixDBPlayerRec>& players);

  // Imports a pair of SC XML season files (either path may be empty): both
  // teams and their players resolved or added, a competition between them
  // (with the default-game flag a second, play-by-play one), then the
  // sport's statistics of each file. 1, or 0; what was written stays.
  int ImportStatCrewXMLSeasonFile(const std::string& homePath, const std::string& guestPath,
                                  const std::string& season, TTmID& homeTeam, TTmID& guestTeam, TCompID& compId,
                                  int defaultGame);
  static int IsStatsCrewCompetitionFile(const std::string& path);

 protected:
  // Starts an empty document in m_pXmlDoc.
  int NewXmlDocument();
  // The root element's XPath for the sport code and m_nXmlKind.
  std::string GetNcaaSeasonXmlRootText() const;
  // The attribute name of a column header: the text after its first ".".
  std::string StripLeadingIdentifierFromHeading(const std::string& header) const;
  // Writes the record set's row as attributes of a new element of the name
  // appended to the parent (create set), of the first element the name
  // selects below it, or of the parent itself (no name); a row whose
  // printed columns all read 0 writes nothing. 1, or 0 with nothing written.
  int AddRecordToXml(platform::CXmlNode parent, CTavrixRecordSet* recordset, const CTavrixPOColumnArray* columns,
                     const std::string& element, int create);
  // Writes m_pXmlDoc in ISO-8859-1 in place of the file; 0 after the
  // export's message when it cannot be written.
  int SaveXmlToFile(const std::filesystem::path& path);
  // The same for any document, with CR LF line ends when crlf is set.
  static int SaveXmlDocumentToFile(const platform::CXmlDocument& document, const std::filesystem::path& path,
                                   int crlf);
  // Writes the program resource of that id and type ("HTML" or a name) to
  // the path; 0 without a message for a missing resource.
  int CreateFileFromResource(const std::filesystem::path& path, int resourceId, const std::string& type);

  // The first part of an SC XML game file's native text (header line, TEAMS,
  // ROSTERS) from the file at m_sPath, which stays loaded in m_pXmlDoc; ""
  // after the message when it does not load.
  std::string ImportStatCrewXMLCompetitionFile1();
  // "{" + the names joined by TAB + "}".
  static std::string BuildScXmlHeader(const platform::StringArray& names);
  std::string BuildScXmlTeam(int team);
  std::string BuildScXmlRoster(int team);
  void ReplaceScXmlBaPos(std::string& position, int numeric);
  std::string BuildScXmlPeriodString();
  std::string BuildScXmlPeriod();
  std::string BuildScXmlPeriodLinescore(const std::vector<uint32_t>& scores, int team);
  // OC, OFT and OE of the root element; untouched without it.
  void BuildScXmlOriginalValues(const std::string& rootName, std::string& oc, std::string& oft, std::string& oe);
  // The code of the program that wrote the file (upper-cases the source).
  static std::string GetXmlCompetitorValue(std::string& source);
  std::string GetXmlEntryMode(const std::string& rootName, int basketball, const std::string& oc);
  // A value of a native record from a file's text: it stays one value.
  static std::string RecordValueText(const std::string& text);
  // The XPath of team 1 (visiting) or 2 (home) of an SC XML game.
  std::string ScXmlTeamPath(int team);

 private:
  // A team's line-score text at the path below the team element; "0" when
  // missing, after the message "<side> <what> not found!" when empty.
  std::string ScXmlLineText(int team, const std::string& path, const char* what);
  // A season file's side (0 guest, 1 home): its team into the side's import
  // team entry, then the file's players (imported gets one record each).
  int ResolveSeasonFileTeam(int side, platform::CXmlDocument* document, const std::string& season,
                            std::vector<CTavrixDBTeamRec>& teams);
  int ResolveSeasonFilePlayers(int side, platform::CXmlDocument& document, const std::string& season,
                               std::vector<CTavrixDBPlayerRec>& imported);

  // ===== Season, career and game XML files (ImportExportFileXml*.cpp)
 public:
  // What a failed start of an XML document says.
  static constexpr const char kMsxmlNotInstalled[] =
      "MSXML not installed.\n\nPlease install the Tavrix WebCast. It can be downloaded from "
      "https://www.corvalen.com/downloads.";

  // The open game written as an XML game file from the webcast's live game
  // document; an empty path asks for one. 1 when the file was written.
  virtual int ExportTavrixCompetitionFileXML(const std::string& path, const std::string& season, uint32_t compId);
  // The career file's first stage: the exported season opened, a new
  // document from the sport's template with the header and team attributes.
  virtual int ExportTavrixTeamCareerFile(const std::string& season, const TTmID& team);
  // The second stage: players, every season of the career map and the
  // career totals, saved in the season's folder.
  virtual int ExportTavrixTeamCareerFile2(const std::string& season, const TTmID& team);
  // The sport writes one player element per row: 0 here.
  virtual int NcaaSeasonTotalsOutputStatsPlayers(CTavrixRecordSet* recordset);
  // The sport builds a season's (career flag 0) or the career's player
  // (players 1) or team statistics and hands them to AddSeasonToCareerXml or
  // AddSeasonTotalsToCareerXml: 0 here.
  virtual int FormatSQLCareerStatsXml(const tagCareerSeasonMap& season, int unused, int players,
                                      const std::string& teamFilter, int career);
  // The sport's attributes of a game element: nothing, 0 here.
  virtual int BuildXmlAttributesNcaaSeasonCompsSportSpecific(const CTavrixDBTeamRec& team,
                                                             const CTavrixDBCompRec& comp, platform::CXmlNode game);

  // The team season file's document without the sport's statistics: the
  // team's games and opponents, header, venue, team, games, periods, rules.
  // Quiet: no message, no prompt, no team-code check. 1, or 0.
  int ExportTavrixTeamSeasonToDateFileXml(TTmID team, int quiet);

  // The value of a formula over the accumulated values of the prefix: '*'
  // and '/' before '+' and '-', each step rounded to the decimals; 0 for a
  // malformed formula or a division by zero.
  static double Calculate(const std::string& formula, int decimals, const std::map<std::string, std::string>& values,
                          const std::string& prefix);
  // The header an "@" operand names (one trailing operator dropped); "" for
  // any other token.
  static std::string GetAttributeFromFormula(const std::string& token);

 protected:
  int BuildXmlHeaderAttributesNcaaSeason();
  int BuildXmlAttributesNcaaSeasonVenue(const CTavrixDBTeamRec& team, int quiet);
  int BuildXmlAttributesNcaaSeasonTeam(const CTavrixDBTeamRec& team, const std::vector<CTavrixDBCompRec>& comps,
                                       const std::string& sport, int quiet);
  int BuildXmlAttributesNcaaSeasonRules(const std::string& sport);
  // One game element per competition of the team, in date order.
  int BuildXmlAttributesNcaaSeasonComps(const CTavrixDBTeamRec& team, const std::vector<CTavrixDBCompRec>& comps);
  // The season's scoring by period, team and opponents.
  int BuildXmlAttributesNcaaSeasonPeriods(const std::string& sport);
  int BuildXmlAttributesTeamCareer(const CTavrixDBTeamRec& team);
  // A season's (or with `career` the career's) elements of every player or
  // of the team's totals from parallel arrays: record set, columns, element
  // name ("" for the season element itself) and create flag.
  int AddSeasonToCareerXml(const std::vector<CTavrixRecordSet*>& recordsets,
                           const std::vector<const CTavrixPOColumnArray*>& columns, const platform::StringArray& names,
                           const std::vector<uint8_t>& create, int career);
  int AddSeasonTotalsToCareerXml(const std::vector<CTavrixRecordSet*>& recordsets,
                                 const std::vector<const CTavrixPOColumnArray*>& columns,
                                 const platform::StringArray& names, const std::vector<uint8_t>& create, int career);
  // Adds the row's SUM, MIN and MAX columns into m_mapXmlValues under the prefix.
  int AddRecordToMap(CTavrixRecordSet* recordset, const CTavrixPOColumnArray* columns, const std::string& prefix);
  // Writes the accumulated values of the prefix as attributes (nothing when
  // all are zero); the target as AddRecordToXml finds it.
  int AddTotalsRecordToXml(platform::CXmlNode parent, CTavrixRecordSet* recordset,
                           const CTavrixPOColumnArray* columns, const std::string& element, int create,
                           const std::string& prefix);
  // The element a row's attributes go on: the parent (no name), a new child
  // of the name appended to it (create set), or the first node the name
  // selects below it; null when there is none.
  platform::CXmlNode FindXmlTarget(platform::CXmlNode parent, const std::string& element, int create);
  // A new document for the kind of XML file; 0 (after the message unless
  // quiet) when none can be made.
  int StartXmlExport(int32_t kind, int quiet);
  // Loads the sport's template into the document: 0 for none (a sport
  // without one) or one that does not load.
  int LoadXmlTemplate(const std::string& xmlTemplate);

 private:
  // The team's text (division or code) with trailing blanks removed; while
  // empty, the message and the question, and an answer stored in the team's
  // row. Nobody to answer leaves it empty.
  std::string AskTeamText(const CTavrixDBTeamRec& team, const std::string& value, const std::string& message,
                          const platform::STextQuestion& question, std::string CTavrixDBTeamRec::*field);
  // The career roster columns, in m_aCareerColumns.
  void AddCareerRosterColumns();
  // The condition on TMID that finds the team in any season, by its team
  // code or else its college id, and its gender; "" when it has neither.
  static std::string CareerTeamFilter(const CTavrixDBTeamRec& team);
  // A career column's value from the accumulated values; for the zero test
  // the pen-minutes and innings forms go through the calculator and FIRST
  // columns take the map alone.
  std::string CareerTotalText(CTavrixRecordSet* recordset, const CTavrixPOColumnArray& columns, int index,
                              const std::string& prefix, int forZeroTest) const;

  // ===== League import of season-to-date files: codes, teams, players, games, the log (ImportExportFileLeague*.cpp)
 public:
  // A game as the league matching compares it: its teams, its day
  // (yyyymmdd, -1 for no date), the hour it starts (-1 for none) and its
  // score summed over its periods.
  struct SLeagueGame {
    uint32_t m_nCompId = 0;
    uint32_t m_nHomeTeam = 0;
    uint32_t m_nVisitorTeam = 0;
    int32_t m_nDay = -1;
    int m_nStartHour = -1;
    int m_nHomeScore = 0;
    int m_nVisitorScore = 0;
  };

  // The export check of the teams of a season-to-date file, in order: every
  // team readable, with a valid league code (on the league's list when the
  // season has one), all of one gender, no code twice (the non-member code
  // aside). 1, or 0 after the message (a team that cannot be read: none).
  int VerifyGenderAndCode(const std::vector<uint32_t>& teamIds);
  // 1 when the team's code (its college id with useTeamCode 0) is on the
  // league's list, or is the non-member code "99999".
  static int ValidateTeamCode(const CTavrixDBTeamRec& team, const CTavrixLeagueSchoolCodes& schools, int useTeamCode);

  // The league imports of the file that ImportCompetitionFile opened: a
  // team's file, a conference's file. Minus the number of games added, 1
  // when none was added, 0 on failure (after its message). The statistics
  // sections are saved with the flag.
  int ImportTavrixTeamSeasonToDateFile(int save);
  int ImportTavrixConfSeasonToDateFile(int save);
  // Write the log section of the import just done into "ImpLog_<season>.txt"
  // of the common data folder, key by key.
  void UpdateLogFileTeamSeasonToDate();
  void UpdateLogFileConfSeasonToDate();
  static std::filesystem::path GetImportLogPath();

  // Maps every TEAMS record to a season team by its code, adding the teams
  // not found: 1, or 0.
  int ResolveRosterTeamsLeague();
  // Sets the conference team list (from the file's ids in a conference
  // import, else the default import conference's teams) and every team's kind.
  int ResolveTeamIdsLeague(const std::string& conferenceTeamIds);
  // Maps every ROSTERS record to a season player by its player code, adding
  // or overwriting players: 1, or 0.
  int ResolveRosterPlayersLeague();
  // Maps every COMPETITIONS record to a season game or a new one, then
  // deletes the games the file no longer has when "Delete To Date" is on.
  int ResolveCompetitionsLeague();
  int SaveNewCompetitionLeague(int section, int record);
  // Saves a section record by record by the league rules: 1, or 0 when a
  // question found nobody to answer.
  int AddEntireSectionLeague(const std::string& sectionName, CTavrixDBGenericRecordset& rows,
                             const std::string& keyColumn);
  // With record -1 deletes the rows the section replaces; else decides the
  // record: 1 save, 0 skip, 255 and 254 skip (competition, other tables).
  int DeleteStatsToUpdateLeague(int section, int record);
  // The season's rows of the record's game and team (a player's team) in the
  // record's table, deleted when their number is at most the limit and not
  // 0: their number, -1 when the record does not map.
  int GetNumRecordsInMasterMDBAndDelete(int section, int record, int deleteLimit);
  // The database ids of the teams of kind 3 and of kind 4, joined by ",".
  std::string GetNonConferenceTeamsAsString() const;
  std::string GetNonReportingTeamsAsString() const;

 protected:
  // The setting "Use Team Code": teams known by TEAMCODE (1) or COLLEGEID (0).
  static int UseTeamCodeMode();
  // The code of a team no member of the league: TEAMCODE 99999 as a number,
  // or college id 1718.
  static int IsNonMemberCode(const std::string& teamCode, uint32_t collegeId, int useTeamCode);
  // Deletes the rows of the listed games of the active players (team player
  // included) of each listed team. 1.
  int DeletePlayerStatsByTeam(const std::string& table, const std::string& teamIds, const std::string& compIds);
  // The kind of the team a record belongs to: its player's team, else its TMID.
  int RecordTeamType(int section, int record);
  // Adds the missing team's PERIODS and PERIODTOTALS row of every period of
  // the imported games that has a row of one team only. 1.
  int BalancePeriodRecords();
  // The scores of the file's game summed from its PERIODS rows: 1 when it has rows.
  int GetScoreOfCompFromFile(uint32_t compId, uint32_t homeTeam, uint32_t visitorTeam, int* homeScore,
                             int* visitorScore);
  // The place of the file's game among its later games of the same teams,
  // day and score by start hour (0 alone); its score through the pointers.
  int GetChronoOrderFromFile(int record, int* homeScore, int* visitorScore);
  // The number of the games that match the file's game by teams, day and
  // score; their positions in `out`, by start hour.
  int GetChronoOrderFromMdb(int record, const std::vector<SLeagueGame>& games, int homeScore, int visitorScore,
                            std::vector<uint32_t>& out);

 private:
  // The id field of the header of the open file (before its kind): 0 without one.
  int ReadSeasonToDateHeaderIds(std::string& ids);
  // Maps teams and players (kept whatever follows), then the games and
  // statistics in a transaction of their own; a database error is shown.
  int RunLeagueImport(const std::function<int()>& mapTeamsAndPlayers, int save);
  int ImportLeagueGames(int save);
  // The season's games of the reporting team or the conference teams.
  std::vector<SLeagueGame> LeagueCandidateGames() const;
  // A new COMPETITIONS row filled from the record, its id the record's
  // master value: the id, or 0 (no row) when the record does not save.
  uint32_t AddCompetitionRow(int section, int record);
  // The database game and team of a statistics record: 0 when either is unknown.
  int StatisticsRowOwner(int section, int record, uint32_t& game, uint32_t& team) const;
  std::string TeamsOfKindAsString(eQelTeamType kind) const;
  void WriteImportLogSection(const std::string& section);

  // The decision on the statistics rows of a game and team, taken at the
  // section's first record of them.
  std::map<std::pair<uint32_t, uint32_t>, int> m_mapLeagueRowDecisions;

  // ===== State association roster download (SdhsaaRosterImport.cpp)
 public:
  // Downloads the team's roster from the association's roster page (its
  // school by the TEAMCODE, its sport by the season's gender) and imports it
  // as a native roster file: 1, or 0 after the message.
  int ImportSdhsaaRoster(const CTavrixDBTeamRec& team, const std::string& season);
  // A native roster file's text before its player records: the header of
  // kind ROSTERS, the team's TEAMS section and the ROSTERS header with these
  // columns.
  std::string BuildRosterFileHeader(const CTavrixDBTeamRec& team, const platform::StringArray& columns);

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
  std::unique_ptr<platform::CXmlDocument> m_pXmlDoc;  // the document written or read; null until then
  int32_t m_nXmlKind = 0;
  // -- Season, career and game XML files
  std::map<std::string, std::string> m_mapXmlValues;  // accumulated career values by prefix and header
  CTavrixPOColumnArray m_aCareerColumns;              // the career roster, the sport's general columns
  std::array<CTavrixPOColumnArray, 4> m_aXmlColumnGroups;  // further column groups a sport's XML writers fill

  std::string m_sBuffer;  // the text in-memory exports append to
  std::map<std::string, int32_t> m_mapVisitorPlayers;
  std::map<std::string, int32_t> m_mapHomePlayers;
  int m_bScXmlError = 0;
};
