// The engine's query builder and result cursor. A caller describes a query
// step by step (select fields with aggregates, tables with join conditions,
// criteria, grouping, having criteria, ordering, an optional target table);
// the builder assembles the Jet SQL text by fixed rules, which callers compare
// and build on, and opens a recordset on it through its own connection to one
// season database. Opened directly on an SQL text it is an updatable cursor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/query/RSField.h"
#include "engine/database/query/SQLAggregate.h"
#include "platform/archive/Object.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/variant/Variant.h"

class CTavrixApp;

class CTavrixRecordSet : public platform::CObject {
 public:
  // No connection, empty definition.
  CTavrixRecordSet();
  // Opens the season's database unless the name is empty or names a file
  // (holds ".mdb" or ".MDB"); without it the builder has no connection.
  CTavrixRecordSet(const std::string& season, const std::filesystem::path& folder);
  CTavrixRecordSet(const CTavrixRecordSet&) = delete;
  ~CTavrixRecordSet() override;

  // Copies the definition with the database path and the predicate; the
  // connection, the cursor and the INTO target stay this builder's.
  CTavrixRecordSet& operator=(const CTavrixRecordSet& other);

  // Connection. Failures are shown to the user and give 0.
  int OpenSeason(const std::string& season, const std::filesystem::path& folder);
  // There is no system database: says so and fails.
  int OpenSystem();
  int CloseSeason();

  // Definition; 1 for success, 0 for failure.
  int AddField(const std::string& name, int32_t aggregate = SQL_NONE, const std::string& expression = {},
               const std::string& format = {}, uint32_t formatOption = 0, const std::string& table = {});
  // A field of the same name and table already selected stays as it is.
  int AddField(const SRSField& field);
  // Sets each element's alias (without table) and adds a copy of it.
  int AddFieldArray(std::vector<SRSField>* fields);
  int RemoveField(const std::string& name, const std::string& table);
  // Adds "[; database=path].table [AS alias]"; every table after the first
  // needs its join: joinTable.joinField2 must meet (alias or table).joinField1,
  // and joinTable must end a table already added.
  int AddTable(const std::string& database, const std::string& table, const std::string& joinField1 = {},
               const std::string& joinTable = {}, const std::string& joinField2 = {}, const std::string& alias = {});
  void AddTableJoin(const std::string& table1, const std::string& field1, const std::string& table2,
                    const std::string& field2);
  int AddTableSubQuery(const std::string& sql);
  // The competitions joined to the statistics table.
  int AddTableComp();
  int AddTableCompPeriod();
  // Each SEASON row meets its own SEASONPLAYED row.
  int AddTableSeasonPlayed();
  // The competitions, both teams of each (HTM, VTM) and, as OPPTMID,
  // OPPTEAMSHORT and OPPABBREV, the opponent of the given team.
  virtual int AddTableOpponents(uint32_t teamId);

  // field + operator + value, run together; a negative count of parentheses
  // opens that many before it, a positive count closes that many after it.
  // `link` non-zero joins the criterion to the one before with AND, 0 with OR.
  int AddWhereCriteria(const std::string& field, const std::string& op, const std::string& value,
                       uint8_t link = 1, int16_t parentheses = 0);
  int AddWhereCriteria(const std::string& field, const std::string& op, uint32_t value, uint8_t link = 1,
                       int16_t parentheses = 0);
  // A whole criterion, unchecked.
  int AddWhereCriteria(const std::string& criterion, uint8_t link = 1);
  // SEASON.COMPID IN (ids); the comma-separated list is read as unsigned
  // numbers and written anew, so only numbers reach the SQL.
  void AddCompIDArrayWhere(const std::string& compIds, uint8_t link = 1);
  int AddGroupByField(const std::string& field, const std::string& table = {});
  // Only for a selected field (by name or by alias); the criterion applies
  // the field's aggregate.
  int AddHavingCriteria(const std::string& field, const std::string& op, const std::string& value,
                        uint8_t link = 1);
  int AddHavingCriteria(const std::string& field, const std::string& op, uint32_t value, uint8_t link = 1);
  // A name already in the order keeps its first direction.
  int AddOrderByField(const std::string& name, uint8_t ascending = 1);
  // Text placed right after "SELECT " (DISTINCT, TOP 10).
  void SetPredicate(const std::string& predicate);
  // The INTO target; an empty database means the queried one.
  void SetMakeTable(const std::string& table, const std::string& database = {});
  // Empties the definition; the connection, the database path and the INTO
  // target stay.
  void ResetAll();

  // Text.
  // Prefix of the aggregate, the name after its last ".", then the table.
  static std::string BuildAggrName(const std::string& name, int32_t aggregate, const std::string& table);
  std::string GetSelectString();
  std::string DebugSQLString(int unused = 0);
  // Puts the SQL text on the clipboard through the program's main window.
  void DebugCopyToClipboard(CTavrixApp& app);
  std::string GetPrimarySortString() const;
  int GetFieldNumFromString(const std::string& name, const std::string& table) const;
  std::string GetAggrName(int index) const;
  std::string GetAggrName(const std::string& name) const;
  // The select item without its " AS " part: SUM(GOALS), (LASTNAME), an expression.
  std::string GetAggrFuncAndField(int index) const;
  std::string GetAggrFuncAndField(const std::string& name, const std::string& table) const;
  std::string GetAggrFuncStringForOrderBy(int index) const { return GetAggrFuncAndField(index); }
  int GetSelectedFieldsCount() const { return static_cast<int>(m_aFields.size()); }

  // Opening and the cursor. Database errors reach the caller.
  void OpenBuildString(int openType = platform::AFX_DAO_USE_DEFAULT_TYPE, int options = 0);
  void Open(int openType, const std::string& sql, int options = 0);
  // Closes the cursor and empties the definition.
  void Close();
  int Requery();
  int IsOpen() const;
  int IsBOF() const;
  int IsEOF() const;
  int CanMove() const;
  int MoveFirst();
  int MoveLast();
  int MoveNext();
  int MovePrev();
  // Leaves the cursor on the first row.
  int32_t GetRecordCount();
  int Find(int32_t findType, const std::string& criteria);
  int FindFirst(const std::string& criteria) { return Find(platform::AFX_DAO_FIRST, criteria); }
  int FindLast(const std::string& criteria) { return Find(platform::AFX_DAO_LAST, criteria); }
  int FindNext(const std::string& criteria) { return Find(platform::AFX_DAO_NEXT, criteria); }
  int FindPrev(const std::string& criteria) { return Find(platform::AFX_DAO_PREV, criteria); }
  // The cursor when it was opened on an SQL text, else null.
  platform::CDaoRecordset* GetRecordSet();
  int16_t GetFieldCount() const;
  void GetFieldInfo(int index, platform::CDaoFieldInfo& info,
                    uint32_t options = platform::AFX_DAO_PRIMARY_INFO) const;
  void GetFieldInfo(const std::string& name, platform::CDaoFieldInfo& info,
                    uint32_t options = platform::AFX_DAO_PRIMARY_INFO) const;
  // Editing works only on a cursor opened on an SQL text.
  int CanUpdate() const;
  void AddNew();
  void Edit();
  void Update();
  void Delete();
  void SetFieldValue(int index, const platform::COleVariant& value);
  void SetFieldValue(const std::string& name, const platform::COleVariant& value);

  // Field values. An index is a select-field index (a cursor column index
  // when opened on an SQL text); a name is looked up among the select fields
  // without table (among the cursor's columns when opened on an SQL text), and
  // one that matches none reads as empty.
  platform::COleVariant GetFieldValue(int index);
  platform::COleVariant GetFieldValue(const std::string& name);
  void GetFieldValue(int index, platform::COleVariant& value);
  void GetFieldValue(const std::string& name, platform::COleVariant& value);
  int32_t GetFieldValueAsInt(int index);
  int32_t GetFieldValueAsInt(const std::string& name);
  double GetFieldValueAsDouble(int index);
  double GetFieldValueAsDouble(const std::string& name);
  std::string GetFieldValueAsString(int index, int32_t decimals, int32_t dateMode);
  std::string GetFieldValueAsString(const std::string& name, int32_t decimals, int32_t dateMode);
  // The select field's value as the variant formatter prints it at the width;
  // the field's own format when `format` is null. Off a row, or for an empty
  // value, text and date columns print "." and the others "".
  std::string Format(int index, int32_t width, const char* format = nullptr);
  std::string Format(const std::string& name, int32_t width, const char* format = nullptr);

  // Inserts the query's rows into the INTO target, which is then forgotten;
  // with `cleanup` the target keeps only its rows marked noUpdate=1, and the
  // marks are cleared.
  void SummaryExecute(int cleanup, int options = platform::dbFailOnError);

 protected:
  std::string GetSQLString();

 private:
  // The select item; with `withAlias` followed by " AS " and its result name.
  static std::string SelectItem(const SRSField& field, bool withAlias);
  // Joins criteria by their own links: AND for a non-zero link, OR for 0.
  static std::string LinkCriteria(const std::vector<std::string>& criteria, const std::vector<uint8_t>& links);
  // The field named so (exact, with that table), or null.
  const SRSField* FindField(const std::string& name, const std::string& table) const;
  int AddCriterion(std::vector<std::string>& criteria, std::vector<uint8_t>& links, std::string criterion,
                   uint8_t link);
  // The select field's value: empty when the index is outside the fields or
  // the cursor is closed or has no rows.
  bool ReadSelectField(int index, platform::COleVariant& value);
  int SelectFieldIndex(const std::string& name) const { return GetFieldNumFromString(name, {}); }
  bool Direct() const { return m_bDirectOpen != 0; }

  platform::CDaoDatabase m_database;
  platform::CDaoRecordset m_recordset{&m_database};
  std::string m_strDatabasePath;
  std::string m_strPredicate;
  std::string m_strTargetTable;
  std::string m_strTargetDatabase;
  std::vector<SRSField> m_aFields;
  std::vector<std::string> m_aTables;
  std::vector<std::string> m_aJoins;
  std::vector<std::string> m_aCriteria;
  std::vector<uint8_t> m_aCriteriaLinks;
  std::vector<std::string> m_aGroupBy;
  std::vector<std::string> m_aHaving;
  std::vector<uint8_t> m_aHavingLinks;
  std::vector<std::string> m_aOrderBy;
  std::vector<uint8_t> m_aOrderByAscending;
  int m_bDirectOpen = 0;
};
