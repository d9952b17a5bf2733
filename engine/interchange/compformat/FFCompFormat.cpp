/*
 * Moves a competition from parsed section stores into the season database. Run first rewrites the
 * file's team ids in the stores, then has each roster record tied to a player of the season, then
 * rewrites the player ids elsewhere, and last saves the statistics sections in one transaction.
 * Each stage reads what the one before left in the stores, so the order is fixed. The link between
 * a file record and a database row is the store's master value: the roster steps set it, and the
 * update steps and the player translation look it up.
 */
#include "engine/interchange/compformat/FFCompFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/compformat/FFItem.h"
#include "platform/db/Transaction.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr const char* kRosters = "ROSTERS";

// The statistics tables the steps save, and their key columns.
struct SGenericTable {
  std::string_view m_sName;
  std::string_view m_sKey;
};
// A section is saved only if its name is in this list, compared without regard to case. An empty
// key means that no column is held back; for Technicals the file's TECHID is not written.
constexpr std::array<SGenericTable, 9> kGenericTables{{{"SEASON", ""},
                                                       {"PERIODS", ""},
                                                       {"PERIODTOTALS", ""},
                                                       {"PARTICIPATION", ""},
                                                       {"STBATTING", ""},
                                                       {"STPITCHING", ""},
                                                       {"STPITCHING_GM", ""},
                                                       {"STFIELDING", ""},
                                                       {"Technicals", "TECHID"}}};

bool Same(const std::string& a, const std::string& b) { return platform::EqualsNoCase(a, b); }

// Leaves a row begun or edited without storing it.
void Abandon(CTavrixDBGenericRecordset& rows) {
  // Moving away drops the pending row. An empty recordset is at both ends at once and has no row
  // to move to, so it is left alone.
  if (!rows.IsBOF() || !rows.IsEOF()) rows.MoveFirst();
}

// The first store holding a ROSTERS section, with that section; null when none.
CTavrixImportExportFileSections* RosterStore(const CTavrixFF& format, int& section) {
  for (CTavrixImportExportFileSections* store : format.m_aImportSections) {
    section = store->GetSectionNumFromString(kRosters);
    if (section >= 0) return store;
  }
  return nullptr;
}

bool HasColumn(const CTavrixImportExportFileSections& store, int section, const std::string& column) {
  platform::StringArray names;
  store.GetSectionFieldNames(store.GetSectionTableName(section, 1), names);
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return Same(name, column); });
}

// Applies `change` to the column's text in every record of every section
// of every store that holds the column.
template <typename Change>
void TranslateColumn(const CTavrixFF& format, const std::string& column, bool skipRosters, Change change) {
  for (CTavrixImportExportFileSections* store : format.m_aImportSections) {
    for (int section = 0; section < store->GetNumSections(); ++section) {
      // ROSTERS is skipped for player ids because its own PLRIDs are the import values by which
      // the other sections' ids are looked up; rewriting them during the pass would break later
      // lookups.
      if ((skipRosters && Same(store->GetSectionTableName(section, 0), kRosters)) || !HasColumn(*store, section, column))
        continue;
      for (int record = 0; record < store->GetNumDataRecords(section); ++record)
        store->SetSectionData(section, column, record, change(store->GetSectionData(section, column, record)));
    }
  }
}

}  // namespace

TPlrID CTavrixFFCompFormat::AddNewImportPlayer() {
  CTavrixDBPlayerRec player;
  player.m_sLastName = " new imported player ";
  return player.AddRecord() ? TPlrID(player.GetAutoNumber()) : TPlrID();
}

int CTavrixFFCompFormat::SaveAllFieldsFromFile(CTavrixDBGenericRecordset& rows, const std::string& table,
                                               const std::string& keyColumn, const platform::StringArray& columns,
                                               int record, CTavrixImportExportFileSections& store) {
  for (const std::string& column : columns) {
    std::string text = store.GetSectionData(table, column, record);
    // From here an empty field counts as one blank, so it also takes the single-character path
    // below.
    if (text.empty()) text = " ";
    if (text.size() == 1 && !std::isdigit(static_cast<unsigned char>(text[0])) && rows.FieldExists(column)) {
      platform::CDaoFieldInfo info;
      rows.GetFieldInfo(column, info);
      // A byte column holds a character as its code: "R" is written as 82 and an empty field, by
      // now a blank, as 32. A single digit is left as it is, so "3" is stored as the number 3.
      if (info.m_nType == platform::dbByte) text = std::to_string(static_cast<unsigned char>(text[0]));
    }
    // Outside COMPETITIONS the file's COMPID is ignored and m_nCompID is written, which ties each
    // new row to the competition being saved.
    const bool compId = Same(column, "COMPID") && !Same(table, "COMPETITIONS");
    // TMID in TEAMS and PLRID in ROSTERS identify the row itself rather than refer to another one,
    // so they are excluded here and reach the key test below.
    const bool id = (Same(column, "TMID") && !Same(table, "TEAMS")) || (Same(column, "PLRID") && !Same(table, kRosters)) ||
                    Same(column, "V_TMID") || Same(column, "H_TMID");
    if (compId || id) {
      const int32_t value = compId ? m_nCompID : platform::AtoI(text);
      // By now earlier columns may already be set in the pending row, so a caller that gets 0 must
      // abandon the row instead of updating it.
      if (value == 0) return 0;
      rows.SetFieldValue(column, platform::COleVariant(value));
    } else if (!keyColumn.empty() && Same(column, keyColumn)) {
      // The row keeps the key the database gave it; the file's key belongs to the file's own
      // numbering.
      continue;
    } else {
      // ENTRYMODE too is written as the file gives it.
      rows.SetFieldValueWithConversion(column, text);
    }
  }
  return 1;
}

int CTavrixFFCompFormat::AddEntireSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                                          const std::string& keyColumn, CTavrixImportExportFileSections& store) {
  platform::StringArray columns;
  store.GetSectionFieldNames(table, columns);
  const int records = store.GetNumDataRecords(table);
  for (int record = 0; record < records; ++record) {
    rows.AddNew();
    // Records before the refused one have already been stored by Update. Taking them back is left
    // to the transaction that Run holds around this step.
    if (!SaveAllFieldsFromFile(rows, table, keyColumn, columns, record, store)) {
      Abandon(rows);
      return 0;
    }
    rows.Update();
  }
  return 1;
}

int CTavrixFFCompFormat::SaveGenericSection() {
  for (CTavrixImportExportFileSections* store : m_aImportSections) {
    for (int section = 0; section < store->GetNumSections(); ++section) {
      const std::string name = store->GetSectionTableName(section, 0);
      // A section without a name ends this store only; the outer loop goes on with the next one.
      if (name.empty()) break;
      const auto table = std::find_if(kGenericTables.begin(), kGenericTables.end(),
                                      [&](const SGenericTable& known) { return Same(std::string(known.m_sName), name); });
      // Sections outside the list, such as ROSTERS and TEAMS, are passed over without failing the
      // save.
      if (table == kGenericTables.end()) continue;
      // The table's name comes from the fixed list, never from the file.
      CTavrixDBGenericRecordset rows(
          platform::Format("SELECT * FROM %s WHERE COMPID = %d", std::string(table->m_sName).c_str(), m_nCompID));
      if (!AddEntireSection(name, rows, std::string(table->m_sKey), *store)) return 0;
    }
  }
  return 1;
}

int CTavrixFFCompFormat::UpdateSingleDBRecord(const std::string& table, const std::string& keyColumn, uint32_t key,
                                              CTavrixImportExportFileSections& store) {
  // Both names become part of the statement's text, so names that IsSqlName refuses stop here
  // before a query is built.
  if (!CTavrixFFItem::IsSqlName(table) || !CTavrixFFItem::IsSqlName(keyColumn)) return 0;
  CTavrixDBGenericRecordset rows(
      platform::Format("SELECT * FROM %s WHERE %s = %u", table.c_str(), keyColumn.c_str(), key));
  return UpdateSingleDBRecordFromSection(table, rows, keyColumn, store);
}

int CTavrixFFCompFormat::UpdateSingleDBRecordFromSection(const std::string& table, CTavrixDBGenericRecordset& rows,
                                                         const std::string& keyColumn,
                                                         CTavrixImportExportFileSections& store) {
  if (rows.IsBOF() && rows.IsEOF()) return 0;
  platform::COleVariant key;
  rows.GetFieldValue(keyColumn, key);
  // Finds the file's record through the master value, not through the file's own id. The value
  // must therefore have been set before, or no record is found and the row stays unchanged.
  const int record = store.GetRecordFromMasterValue(table, static_cast<uint32_t>(CTavrixOleVariant(key).GetValueAsInt()));
  if (record < 0) return 0;
  platform::StringArray columns;
  store.GetSectionFieldNames(table, columns);
  rows.Edit();
  if (SaveAllFieldsFromFile(rows, table, keyColumn, columns, record, store)) rows.Update();
  else Abandon(rows);
  return 1;
}

int CTavrixFFCompFormat::UpdatePlayerFields(const TPlrID& player, CTavrixImportExportFileSections& store) {
  return UpdateSingleDBRecord(kRosters, "PLRID", player.GetValue(), store);
}

int CTavrixFFCompFormat::UpdateTeamFields(const TTmID& team, CTavrixImportExportFileSections& store) {
  return UpdateSingleDBRecord("TEAMS", "TMID", team.GetValue(), store);
}

int CTavrixFFCompFormat::SaveNewPlayer(int section, int record, CTavrixImportExportFileSections& store) {
  platform::CWaitCursor wait;
  const TPlrID player = AddNewImportPlayer();
  // Must come before the update, which finds this record by the master value just set. The update
  // then replaces the placeholder name with the file's LASTNAME where that column is given.
  store.SetMasterValue(section, record, player.GetValue());
  UpdatePlayerFields(player, store);
  return 1;
}

int CTavrixFFCompFormat::ResolveRosterPlayersDialog(const CTavrixDBPlayerRec& player,
                                                    std::vector<CTavrixDBPlayerRec>& candidates, int section,
                                                    int record, CTavrixImportExportFileSections& store) {
  const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolvePlayer(
      candidates, JoinResolveItem(player.m_sNumber, player.m_sFirstName, player.m_sLastName));
  // A cancelled question changes nothing, and the 0 makes ResolveRosterPlayers stop at this
  // record.
  if (answer.m_nModalResult != platform::IDOK) return 0;
  uint32_t chosen = answer.m_ulSelected;
  bool update = true;
  switch (answer.m_eChoice) {
    case eResolveImportAddNew:
      // Ignores the candidate selected in the list. The update stays on, because the new row holds
      // only the placeholder name until the file's fields are written.
      chosen = AddNewImportPlayer().GetValue();
      break;
    case eResolveImportSelect:
      // The record is tied to the chosen player, but the player's row keeps its present fields.
      update = false;
      break;
    case eResolveImportSelectAndUpdate:
      break;
    default:
      return 0;
  }
  // Zero means that no player was selected or that the new one was not stored; the record must not
  // be tied to it.
  if (chosen == 0) return 0;
  store.SetMasterValue(section, record, chosen);
  if (update) UpdatePlayerFields(TPlrID(chosen), store);
  // A player taken by one record is no longer offered for the next, so two records cannot choose
  // the same candidate. A newly added player is not in the list, and nothing is erased then.
  const auto first = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const CTavrixDBPlayerRec& candidate) { return candidate.GetAutoNumber() == chosen; });
  if (first != candidates.end()) candidates.erase(first);
  return 1;
}

int CTavrixFFCompFormat::ResolveRosterPlayers() {
  int section = -1;
  CTavrixImportExportFileSections* store = RosterStore(*this, section);
  if (!store) return 0;
  const auto candidatesOf = [](int32_t team) {
    std::vector<CTavrixDBPlayerRec> players;
    const platform::StringArray order{"NUMBER"};
    if (team > 0) CTavrixDBPlayerRec::GetArray(players, TTmID(static_cast<uint32_t>(team)), 0, &order, 1);
    return players;
  };
  // Index 0 holds the players of m_nTmID1 and index 1 those of m_nTmID2. The lists are used up as
  // records are matched; a team id that is not positive gives an empty list.
  std::vector<CTavrixDBPlayerRec> candidates[2] = {candidatesOf(m_nTmID1), candidatesOf(m_nTmID2)};
  for (int record = 0; record < store->GetNumDataRecords(section); ++record) {
    CTavrixDBPlayerRec player;
    player.m_sNumber = store->GetSectionData(section, "NUMBER", record);
    player.m_sFirstName = store->GetSectionData(section, "FIRSTNAME", record);
    player.m_sLastName = store->GetSectionData(section, "LASTNAME", record);
    player.m_lTmID = platform::AtoI(store->GetSectionData(section, "TMID", record));
    // Compares with the season's id, which works because Run has already translated the TMID
    // texts. A record with a different team id is treated as the first team's.
    const int team = player.m_lTmID == m_nTmID2 ? 1 : 0;
    std::vector<CTavrixDBPlayerRec>& list = candidates[team];
    // With the flag set, the record is added without looking for a match, even if the team already
    // has such a player. The team's pseudo-player is excepted, so it is not added as a person.
    if ((team ? m_bAddNew2 : m_bAddNew1) && !player.IsTeamPlayer()) {
      SaveNewPlayer(section, record, *store);
      continue;
    }
    uint32_t found = 0;
    for (auto candidate = list.begin(); candidate != list.end(); ++candidate) {
      if (Same(candidate->m_sNumber, player.m_sNumber) && Same(candidate->m_sFirstName, player.m_sFirstName) &&
          Same(candidate->m_sLastName, player.m_sLastName)) {
        found = candidate->GetAutoNumber();
        // Erasing invalidates the iterator, so the loop has to end right after it.
        list.erase(candidate);
        break;
      }
      if (player.IsTeamPlayer()) {
        found = TTmID(static_cast<uint32_t>(team ? m_nTmID2 : m_nTmID1)).GetTeamPlayer().GetValue();
        break;
      }
    }
    if (found) store->SetMasterValue(section, record, found);
    else if (!ResolveRosterPlayersDialog(player, list, section, record, *store)) return 0;
  }
  return 1;
}

int UTavrixFFCompImport::Run(CTavrixFF& format, const std::string& fileTeam1, const std::string& fileTeam2) {
  const int32_t team1 = platform::AtoI(fileTeam1), team2 = platform::AtoI(fileTeam2);
  // Includes ROSTERS, since the player step picks a team by these ids. Ids are compared as numbers
  // and each text is replaced once from its original value, so crossing ids work: with file teams
  // 5 and 8 and season teams 8 and 5, "5" becomes "8", "8" becomes "5", and "9" stays.
  TranslateColumn(format, "TMID", false, [&](const std::string& text) {
    const int32_t id = platform::AtoI(text);
    return id == team1 ? std::to_string(format.m_nTmID1) : id == team2 ? std::to_string(format.m_nTmID2) : text;
  });
  try {
    if (!format.ResolveRosterPlayers()) return 0;
    int rosters = -1;
    // Not null here, because ResolveRosterPlayers has returned 0 if no store holds a ROSTERS
    // section.
    const CTavrixImportExportFileSections* roster = RosterStore(format, rosters);
    TranslateColumn(format, "PLRID", true, [&](const std::string& text) {
      return std::to_string(
          roster->GetMasterValueFromImportValue(kRosters, "PLRID", static_cast<uint32_t>(platform::AtoI(text))));
    });
    // Begins after the last question, so players added or updated above are not part of it.
    // Leaving the block before Commit, by the return or by an exception, drops the statistics rows
    // saved so far.
    platform::CTransaction transaction(*GTavrixSeasonDBClient::GetSeasonDB());
    if (!format.SaveGenericSection()) return 0;
    transaction.Commit();
    return 1;
  } catch (const platform::CException& error) {
    // Database errors end as a message and the same 0 as a refused record or a cancelled question,
    // so the caller cannot tell these apart by the result.
    ShowExceptionMessage(error);
    return 0;
  }
}
