// One section of a format definition: its table, its line count or
// separator, its fields and, during an import, the records cut from the file
// and the team they belong to. Copies share the fields and records.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/text/Text.h"

class CTavrixDBGenericRecordset;
class CTavrixDBPeriodRec;
class CTavrixDBTeamRec;
class CTavrixFFDataRecord;
class CTavrixFFField;

class CTavrixFFSection {
 public:
  explicit CTavrixFFSection(int32_t sectionNum);
  CTavrixFFSection(const CTavrixFFSection&) = default;
  CTavrixFFSection& operator=(const CTavrixFFSection&) = default;
  virtual ~CTavrixFFSection();

  // "FILE SEC nnn" of the section number.
  std::string GetSectionName() const;
  // Reads the section and its fields from the definition: the number of
  // fields, or 0 after a message (or for a section without fields).
  int InitSection(const std::string& definitionPath);

  int32_t GetSectionNum() const { return m_nSectionNum; }
  const std::string& GetTableName() const { return m_sTable; }
  const std::string& GetFieldSep() const { return m_sFieldSep; }
  const std::string& GetTeamPlayerID() const { return m_sTeamPlayer; }
  uint32_t GetMasterValue() const { return m_ulMasterValue; }
  void SetMasterValue(uint32_t value) { m_ulMasterValue = value; }
  void SetMasterValue(const TTmID& team) { m_ulMasterValue = team.GetValue(); }
  void SetNewTeamFlag(int32_t flag) { m_bNewTeam = flag; }
  int32_t GetNewTeamFlag() const { return m_bNewTeam; }

  // ----- Import (FFSectionImport.cpp)
  // Adds the file's bytes up to the section's one-character separator (or
  // the end) to the import text, without line ends and the characters that
  // no value may hold; reading starts after the previous section's
  // separator (`from`, updated). The number of bytes added.
  int ReadSection(const std::string& file, size_t& from, std::string& importText);
  // Cuts the import text into records: the position reached, or a negative
  // number after an invalid record.
  int GetSection(const std::string& importText);
  // Gives every record its player, asking where none matches: 1, or 0 when
  // the user cancelled.
  int ResolvePlayers();
  int ResolvePlayersDialog(const CTavrixDBPlayerRec& player, std::vector<CTavrixDBPlayerRec>& candidates,
                           CTavrixFFDataRecord& record);
  // Adds the player to ROSTERS: its id, 0 when it was not added.
  TPlrID AddPlayerDBRecord(CTavrixDBPlayerRec& player);
  // Writes every record marked for update: 1, or 0 when a row was not written.
  int UpdateDatabase();
  // Names a column the database lacks once in the list shared by the
  // sections of one import.
  void ReportMissingColumn(const std::string& column);

  // ----- Export (FFSectionExport.cpp)
  // Appends the section's lines to the output by its table and the kind of
  // definition: 1, or 0 when the section cannot be written.
  int PutSection(const CTavrixDBTeamRec& team, std::string& out, const std::string& definitionPath,
                 const CTavrixDBPeriodRec& period, const TCompID& comp);
  int PutRosSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                    const TCompID& comp);
  int PutSkipSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                     const TCompID& comp);
  int PutSeasonCompSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                           const TCompID& comp, const std::string& definitionPath);
  int PutCompCompSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                         const TCompID& comp);
  int PutPeriodCompSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                           const TCompID& comp);
  int PutTeamCompSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                         const TCompID& comp);
  int PutOtherCompSection(const CTavrixDBTeamRec& team, std::string& out, const CTavrixDBPeriodRec& period,
                          const TCompID& comp);

  int32_t m_nSectionNum = 0;
  std::string m_sTable;
  int32_t m_nNumLines = 0;
  std::string m_sSectionSep;
  int32_t m_nNumFields = 0;
  int32_t m_bFixedWidth = 0;
  std::string m_sFieldSep;
  std::string m_sTeamPlayer;
  uint32_t m_ulMasterValue = 0;
  int32_t m_bNewTeam = 0;
  std::vector<std::shared_ptr<CTavrixFFField>> m_aFields;
  std::vector<std::shared_ptr<CTavrixFFDataRecord>> m_aDataRecords;
  std::string m_sDefinitionPath;  // the file the section was read from
  // The columns the database lacks, named so far in this import.
  std::shared_ptr<platform::StringArray> m_pMissingColumns = std::make_shared<platform::StringArray>();

 private:
  // The separator text after the section's lines: empty for none or "EOF".
  std::string SectionEnd() const;
  // Every field's text of the current row, each with the field separator.
  std::string LineOfFields(CTavrixDBGenericRecordset& rows) const;
  // One line of the first row of the query: 1, or 0 when it has no row.
  int PutFirstRow(const std::string& sql, std::string& out);
  // One line of the rows of the query for the home team (line 1) and the
  // visiting team (further lines up to the line count).
  int PutTeamLines(const std::function<std::string(uint32_t team)>& sqlOfTeam, const TCompID& comp, std::string& out);
};
