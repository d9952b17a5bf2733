// A competition format whose import steps save a competition that was read
// into native section stores (m_aImportSections) into the open season: the
// statistics tables, the rows of teams and players, players added or
// matched to the two teams' players with the Resolve question where none
// matches. The steps write ids as the stores hold them; UTavrixFFCompImport
// translates the file's team and player ids first and saves whole or not
// at all.
#pragma once

#include <string>
#include <vector>

#include "engine/interchange/formats/FF.h"

class CTavrixFFCompFormat : public CTavrixFF {
 public:
  using CTavrixFF::CTavrixFF;

  // A new ROSTERS row named " new imported player "; id 0 when not stored.
  TPlrID AddNewImportPlayer() override;
  // A new row per record of the table's section; 0 at the first record
  // refused, whose row is abandoned.
  int AddEntireSection(const std::string& table, CTavrixDBGenericRecordset& rows, const std::string& keyColumn,
                       CTavrixImportExportFileSections& store) override;
  // Matches the ROSTERS records of the first store holding them: added
  // without asking when the team's flag is set, matched by jersey and names,
  // the team's pseudo-player, or asked; 0 when a question was cancelled.
  int ResolveRosterPlayers() override;
  int ResolveRosterPlayersDialog(const CTavrixDBPlayerRec& player, std::vector<CTavrixDBPlayerRec>& candidates,
                                 int section, int record, CTavrixImportExportFileSections& store) override;
  int SaveNewPlayer(int section, int record, CTavrixImportExportFileSections& store) override;
  // Writes the record's fields into the current row: competition, team and
  // player ids as numbers (0 refuses the record), the key column not at all,
  // the rest converted to the column's type.
  int SaveAllFieldsFromFile(CTavrixDBGenericRecordset& rows, const std::string& table, const std::string& keyColumn,
                            const platform::StringArray& columns, int record,
                            CTavrixImportExportFileSections& store) override;
  // Every statistics section of every store as new rows of the competition.
  int SaveGenericSection() override;
  int UpdatePlayerFields(const TPlrID& player, CTavrixImportExportFileSections& store) override;
  int UpdateTeamFields(const TTmID& team, CTavrixImportExportFileSections& store) override;
  int UpdateSingleDBRecord(const std::string& table, const std::string& keyColumn, uint32_t key,
                           CTavrixImportExportFileSections& store) override;
  int UpdateSingleDBRecordFromSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                                      const std::string& keyColumn, CTavrixImportExportFileSections& store) override;
};

class UTavrixFFCompImport {
 public:
  // Saves the format's section stores as the competition m_nCompID between
  // the season's teams m_nTmID1 and m_nTmID2: the stores' TMID texts of the
  // file's two teams become those teams, the players are resolved, the
  // other sections' PLRIDs become the season's players, and the statistics
  // sections are saved in one transaction, kept only when all were saved.
  // Players added before a cancelled question stay. 1, or 0.
  static int Run(CTavrixFF& format, const std::string& fileTeam1, const std::string& fileTeam2);
};
