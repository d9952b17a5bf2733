// A section of a competition format (kinds 2 "SEC" and 3 "STA"): its header
// and tail, the repetition of its records, its layout, and the record set
// its records' queries read their section references from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/interchange/compformat/FFItem.h"

class CTavrixFFFormatItem;
class CTavrixFFRecItem;

// The layout of one record item of a section.
struct RecInformation {
  int32_t m_nValues[10] = {};
};

class CTavrixFFSecItem : public CTavrixFFItem {
 public:
  // The path needs 2 words: "SEC" or "STA", then the section order number.
  CTavrixFFSecItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                   const std::string& season);
  CTavrixFFSecItem(const CTavrixFFSecItem& other);
  CTavrixFFSecItem& operator=(const CTavrixFFSecItem& other);
  ~CTavrixFFSecItem() override;

  virtual void InitItem();
  // Closes and deletes the section's record set.
  virtual void CloseDB();
  // The section's bytes in the file; a section counts the STA sections that
  // follow it directly in item-number order.
  virtual int CountLength(const std::vector<CTavrixFFItem*>& items) const;
  int64_t CountLength64(const std::vector<CTavrixFFItem*>& items) const;
  virtual int IsMixedMode() const { return m_bMixed; }
  virtual int IsHalfMixedMode() const { return m_bHalfMixed; }
  virtual int IsReverseMode() const { return m_bReverse; }
  virtual void AddChild(CTavrixFFRecItem* record) { m_aRecords.push_back(record); }
  virtual int HeaderExpWrite(CByteArray& bytes) const;
  virtual int TailExpWrite(CByteArray& bytes) const;
  virtual int32_t GetRepNum() const { return m_nRepNum; }
  virtual int32_t GetFieldLen() const { return m_nCompFieldLen; }
  virtual int32_t GetHeaderLen() const { return m_nHeaderLen; }
  virtual int32_t GetTailLen() const { return m_nTailLen; }
  virtual int32_t GetFirstTime() const { return m_bFirstTime; }
  void SetFirstTime(int32_t first) { m_bFirstTime = first; }
  // Appends one entry per record item; the list must be empty. The caller
  // owns the entries.
  virtual void GetRecChildInfo(std::vector<RecInformation*>& list) const;
  virtual int32_t GetTotalNum() const { return m_nTotalNum; }
  virtual std::string GetTotalSignal() const { return m_sTotalSignal; }
  virtual CTavrixRecordSet* GetRecordSet() const { return m_pSecRecordSet.get(); }
  virtual void SetParent(CTavrixFFFormatItem* root) { m_pRoot = root; }
  virtual void SetRepNum(int32_t count) { m_nRepNum = count; }
  // Reads the repetition count of `target` from the competition file at the
  // offset when an import function "SETREPNUM" asks for it; 0 when none does.
  virtual int SetRepNum(CTavrixFFSecItem& target, const std::string& path, int64_t offset);

  // A fresh record set on the section's season, which is also the item's own
  // set for the direct adders.
  CTavrixRecordSet& NewRecordSet();
  const std::vector<CTavrixFFRecItem*>& GetRecords() const { return m_aRecords; }

 private:
  int32_t m_nHeaderLen = 0;
  int32_t m_nTailLen = 0;
  int32_t m_nRepNum = 0;
  int32_t m_nStaNum = 0;
  int32_t m_nTotalNum = 0;
  std::string m_sTotalSignal;
  SFFHeaderText m_header;
  SFFHeaderText m_tail;
  int32_t m_bMixed = 0;
  int32_t m_bHalfMixed = 0;
  int32_t m_bReverse = 0;
  int32_t m_bFirstTime = 1;
  CTavrixFFFormatItem* m_pRoot = nullptr;
  std::vector<CTavrixFFRecItem*> m_aRecords;
  std::unique_ptr<CTavrixRecordSet> m_pSecRecordSet;
};
