// A field of a competition format record (kinds 6 "FIELD" and 7 "STA"): its
// length and default content in the file, the database columns of its data
// and the export functions that add them to its record's query.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/interchange/compformat/FFItem.h"

class CTavrixFFRecItem;

// One player's played flag; the field keeps a list of them.
struct PlayedStructure {
  uint32_t m_ulPlrID = 0;
  int32_t m_nPlayed = 0;
};

class CTavrixFFFieldItem : public CTavrixFFItem {
 public:
  // The path needs 6 words: word 5 "FIELD" or "STA"; words 2, 4 and 6 are
  // the section, record and field order numbers.
  CTavrixFFFieldItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                     const std::string& season);
  CTavrixFFFieldItem(const CTavrixFFFieldItem& other);
  CTavrixFFFieldItem& operator=(const CTavrixFFFieldItem& other);
  ~CTavrixFFFieldItem() override;

  virtual int CountLength() const { return m_nCompFieldLen; }
  virtual int32_t GetFieldLength() const { return m_nCompFieldLen; }
  virtual int32_t GetRDSize() const { return static_cast<int32_t>(m_aRecordData.size()); }
  virtual int32_t GetPlayedStrNum() const { return static_cast<int32_t>(m_aPlayed.size()); }
  virtual CTavrixFFRecItem* GetRecParent() const { return m_pRecord; }
  virtual int32_t GetDsEntryMode() const { return m_nDsEntryMode; }
  virtual PlayedStructure* GetPlayedStr(int32_t index) const;
  // Adds the game type of the open season's periods ("H" for 2, "Q" for 4).
  virtual int GetGameType();
  virtual void InitItem();
  virtual void CloseDB();
  virtual int ImpFun(CTavrixRecordSet& recordSet);
  // Moves the position past the field.
  virtual int ImpWrite(int32_t& position) const;
  // Runs the field's export functions; false when one is missing.
  virtual bool ExpFun(int32_t recNum, RecordData& data, CTavrixRecordSet* section);
  // Hooks for export functions other than "SETRECORDSET".
  virtual int ExpFunSQL(const std::string& name, int n, RecordData& data);
  virtual int ExpFunCustom(const std::string& name, int n, RecordData& data);
  // Exactly the field's length of its default content.
  virtual int ExpWriteDefault(CByteArray& bytes) const;
  // Appends a query built from the key set n to the field's record data.
  virtual int SetExpRS(int n, CTavrixRecordSet* section);
  // Adds the key set n (n above 0) or the field's own columns to the data.
  virtual int SetExpRS(int n, int32_t recNum, RecordData& data, CTavrixRecordSet* section);
  virtual int SetImpRS(CTavrixRecordSet& recordSet);
  // Stores all three; a field of kind 6 or 7 appends itself to the record.
  virtual void SetParent(CTavrixFFItem* first, CTavrixFFItem* second, CTavrixFFRecItem* record);
  eTableType GetTableType() const override;

  int32_t GetDsIDNum() const { return static_cast<int32_t>(m_aDsID.size()); }
  // The column name at the index, "" at or past the count.
  std::string GetDsID(int32_t index) const;
  const platform::StringArray& GetDsIDs() const { return m_aDsID; }
  const std::string& GetDsTable() const { return m_sDsTable; }
  const std::string& GetSepChar() const { return m_sSepChar; }
  const platform::StringArray& GetGameTypes() const { return m_aGameTypes; }
  // Whether the field exports data of the database (a table and columns).
  bool HasDsData() const { return !m_sDsTable.empty() && !m_aDsID.empty(); }

 private:
  int32_t m_nDsEntryMode = 0;
  std::string m_sSepChar;
  std::string m_sDsTable;
  platform::StringArray m_aDsID;
  std::string m_sCompDefaultAscii;
  std::string m_sCompDefaultHex;
  std::string m_sDsDefaultAscii;
  std::string m_sDsDefaultHex;
  CTavrixFFRecItem* m_pRecord = nullptr;
  CTavrixFFItem* m_pFirst = nullptr;
  CTavrixFFItem* m_pSecond = nullptr;
  platform::StringArray m_aGameTypes;
  std::vector<std::unique_ptr<CTavrixRecordSet>> m_aRecordSets;
  std::vector<std::unique_ptr<PlayedStructure>> m_aPlayed;
};
