// A record style of a competition format section (kinds 4 "REC_STYLE" and
// 5 "STA"): its fields, its tail, how many records of it one pass of its
// section writes, and the played flags that decide the shared entry mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/interchange/compformat/FFItem.h"

class CTavrixFFFieldItem;
class CTavrixFFSecItem;

class CTavrixFFRecItem : public CTavrixFFItem {
 public:
  // The path needs 4 words: word 3 "REC_STYLE" or "STA"; words 2 and 4 are
  // the section and record order numbers.
  CTavrixFFRecItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                   const std::string& season);
  CTavrixFFRecItem(const CTavrixFFRecItem& other);
  CTavrixFFRecItem& operator=(const CTavrixFFRecItem& other);
  ~CTavrixFFRecItem() override;

  virtual void InitItem();
  virtual void CloseDB();
  virtual int CountLength() const { return static_cast<int>(CountLength64()); }
  int64_t CountLength64() const;
  virtual void AddChild(CTavrixFFFieldItem* field) { m_aFields.push_back(field); }
  virtual int ExpTailWrite(CByteArray& bytes) const;
  virtual int32_t GetRecNum() const { return m_nRecNum; }
  virtual int32_t GetRDSize() const { return static_cast<int32_t>(m_aRecordData.size()); }
  virtual int32_t GetCompHeaderLen() const { return m_nHeaderLen; }
  virtual int32_t GetCompTailLen() const { return m_nTailLen; }
  virtual int32_t GetCompFieldLen() const { return m_nCompFieldLen; }
  virtual int32_t GetImpFunNum() const { return m_nImpFunNum; }
  virtual int32_t GetFieldChildNum() const { return static_cast<int32_t>(m_aFields.size()); }
  virtual int32_t GetDsEntryMode() const { return m_nDsEntryMode; }
  // Raises std::invalid_argument for an index outside the fields.
  virtual CTavrixFFFieldItem* GetFieldItemPtr(int32_t index) const;
  virtual CTavrixFFSecItem* GetSecHeaderItem() const { return m_pSection; }
  // Stores both and appends the record to the section's records.
  virtual void SetParent(CTavrixFFItem* item, CTavrixFFSecItem* section);
  // Entry mode 0 when any played flag is 1, else 1.
  virtual int SetEntryMode();
  using CTavrixFFItem::SetEntryMode;
  virtual void SetRecNum(int32_t count) { m_nRecNum = count; }
  eTableType GetTableType() const override { return m_eTableType; }

  // Appends played flags read through the key set n for each row of the
  // section's record set (one flag 0 when the shared entry mode is not 0).
  int SetEntryModeFlag(int n);
  const std::vector<std::string>& GetPlayedFlags() const { return m_aPlayed; }
  int32_t GetDsTabeNum() const { return static_cast<int32_t>(m_aDsTables.size()); }
  // The index of the table among the record's data-source tables ("TEAMS"
  // also matches "HOME_TEAMS" and "VISITOR_TEAMS"); -1 when absent.
  int GetDsTableIndex(const std::string& table) const;
  const SFFHeaderText& GetHeader() const { return m_header; }

 private:
  int32_t m_nHeaderLen = 0;
  int32_t m_nTailLen = 0;
  int32_t m_nRecNum = 0;
  int32_t m_nStaNum = 0;
  int32_t m_nDsEntryMode = 0;
  SFFHeaderText m_header;
  SFFHeaderText m_tail;
  std::string m_sDsTabel;
  platform::StringArray m_aDsTables;
  std::vector<std::string> m_aPlayed;
  CTavrixFFSecItem* m_pSection = nullptr;
  CTavrixFFItem* m_pItem = nullptr;
  std::vector<CTavrixFFFieldItem*> m_aFields;
  std::vector<std::unique_ptr<CTavrixRecordSet>> m_aRecordSets;
};
