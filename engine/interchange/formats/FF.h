// One file format: the built-in native roster or competition format, or a
// format described by a roster definition file ("*.ffr") or a competition
// definition file ("*.ffc"). It carries the format's name and extension, the
// definition's path, the paths of the current transfer and, once
// initialised, the sections of a roster definition. A sport program derives
// its own format class for its competition formats.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixDBGenericRecordset;
class CTavrixDBTeamRec;
class CTavrixFFSection;
class CTavrixImportExportFileSections;

class CTavrixFF {
 public:
  // The kind of file a competition definition declares ("sFileType").
  enum EFileType : int32_t { kBinary = 0, kTextAscii = 1, kTextUnicode = 2, kDatabase = 3 };
  // The name of the built-in formats.
  static constexpr const char kNativeName[] = "Tavrix";
  // The most sections, lines, fields or value pairs a definition may
  // declare; a larger count fails to initialise its section.
  static constexpr int32_t kMaxDefinitionCount = 1000;
  // A roster file above this size is refused unread.
  static constexpr uintmax_t kMaxRosterFileBytes = 16u << 20;

  // An empty name gives the built-in roster format ("Tavrix", "ros"), "txt"
  // the built-in competition format ("Tavrix", "txt"); a name holding ".ffr"
  // or ".ffc" is a definition file's path whose name and extension are read
  // from it; any other name leaves name, extension and path empty.
  explicit CTavrixFF(const std::string& name = {});
  // Copies numbers and texts and shares the other format's sections.
  CTavrixFF(const CTavrixFF& other);
  CTavrixFF& operator=(const CTavrixFF& other);
  virtual ~CTavrixFF();

  // ----- The competition-import steps over m_aImportSections (FFCompetitionSteps.cpp)
  virtual TPlrID AddNewImportPlayer();
  virtual int AddEntireSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                               const std::string& keyColumn, CTavrixImportExportFileSections& store);

  virtual std::string GetFFName() const { return m_sFFName; }
  virtual std::string GetFileExt() const { return m_sFileExt; }
  virtual std::string GetFFFileName() const { return m_sFFFileName; }
  virtual void SetExpPath(const std::string& path) { m_sExpPath = path; }
  virtual void SetImpPath(const std::string& path) { m_sImpPath = path; }
  // Reads the sections of the definition file: 1, or 0 after a message
  // ("No sections are defined in file", "Error Initializing Section %d of %s").
  virtual int InitFF();

  virtual int ResolveRosterPlayers();
  virtual int ResolveRosterPlayersDialog(const CTavrixDBPlayerRec& player, std::vector<CTavrixDBPlayerRec>& candidates,
                                         int section, int record, CTavrixImportExportFileSections& store);
  virtual int SaveNewPlayer(int section, int record, CTavrixImportExportFileSections& store);
  virtual int SaveAllFieldsFromFile(CTavrixDBGenericRecordset& rows, const std::string& table,
                                    const std::string& keyColumn, const platform::StringArray& columns, int record,
                                    CTavrixImportExportFileSections& store);
  virtual int SaveGenericSection();
  virtual int UpdatePlayerFields(const TPlrID& player, CTavrixImportExportFileSections& store);
  virtual int UpdateTeamFields(const TTmID& team, CTavrixImportExportFileSections& store);
  virtual int UpdateSingleDBRecord(const std::string& table, const std::string& keyColumn, uint32_t key,
                                   CTavrixImportExportFileSections& store);
  virtual int UpdateSingleDBRecordFromSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                                              const std::string& keyColumn, CTavrixImportExportFileSections& store);

  // Write the bytes or the text to m_sExpPath, replacing the file atomically:
  // 1, or 0 after "Export Path not set" / "Export Roster Path not set" or
  // "Export Error: File could not be opened!".
  virtual int WriteFile(const std::vector<uint8_t>& bytes);
  virtual int WriteFile(const std::string& text);

  // The competition in this format: 1 here, a sport's format writes it.
  virtual int ExportCompetitionFile(const std::filesystem::path& path, uint32_t compId, const std::string& season,
                                    uint32_t teamId);
  // A competition file read through this format: 0 here, since nothing is
  // read, so a caller never takes the file for imported.
  virtual int ImportCompetitionFile(const std::string& path, const std::string& text);

  // Deletes every section.
  void DeleteSections();

  // ----- Roster import (FFImport.cpp)
  // Imports the roster file at m_sImpPath through the definition: every
  // section's team asked, its records matched to players and written. 1, or
  // 0 after a message; what was stored before a failure stays.
  int ImportRosterFile();
  // The TMID of the team chosen for the section (Add New stores a team named
  // by the file), 0 when none.
  uint32_t ResolveTeam(CTavrixFFSection& section);

  // ----- Roster export (FFExport.cpp)
  // Writes the team's active roster to m_sExpPath: a native roster file for
  // the format named "Tavrix", else the definition's layout. 1, or 0 after a
  // message.
  int ExportRosterFile(const CTavrixDBTeamRec& team);
  // The native roster header of the team with a ROSTERS header of the
  // columns and no player rows.
  std::string ExportRosterFile_PsuedoSdhsaa(const CTavrixDBTeamRec& team, const platform::StringArray& columns);
  // The proposed file name: the team's ABBREV as a file-name code, the
  // current year and "W" for a women's team, else "M".
  std::string GetRosFileName(const CTavrixDBTeamRec& team);
  // The same for the given year.
  static std::string BuildRosFileName(const CTavrixDBTeamRec& team, int year);

  // ----- State, in the order of the object
  int32_t m_nTmID1 = 0;
  int32_t m_nTmID2 = 0;
  int32_t m_nCompID = 0;
  int32_t m_bAddNew1 = 0;
  int32_t m_bAddNew2 = 0;
  std::string m_sFFFileName;
  std::string m_sFFName;
  std::string m_sFileExt;
  std::string m_sExpPath;
  std::string m_sImpPath;
  std::vector<std::shared_ptr<CTavrixFFSection>> m_aSections;
  // The section stores the competition-import steps save; not owned.
  std::vector<CTavrixImportExportFileSections*> m_aImportSections;
  int32_t m_nFileType = kBinary;

 private:
  int WriteBytes(const std::string& bytes, const char* noPathMessage);
  int ExportNativeRoster(const CTavrixDBTeamRec& team);
  int ExportDefinedRoster(const CTavrixDBTeamRec& team);
};
