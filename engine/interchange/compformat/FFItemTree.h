// The item tree of one competition format definition: the builder that
// reads the definition for a season, checks it and links its items, and the
// driver that writes a competition in the definition's layout. The tree
// owns its items; every refusal is one message naming the definition file,
// the item's section and the line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/interchange/compformat/FFFormatItem.h"
#include "engine/interchange/compformat/FFItem.h"
#include "platform/settings/IniFileCache.h"

class CTavrixFFSecItem;
class CTavrixFFRecItem;

class CTavrixFFItemTree {
 public:
  CTavrixFFItemTree() = default;
  // Closes the items' record sets and deletes the items.
  ~CTavrixFFItemTree();
  CTavrixFFItemTree(const CTavrixFFItemTree&) = delete;
  CTavrixFFItemTree& operator=(const CTavrixFFItemTree&) = delete;

  // The root, then items 1 to its "nItemNum", each placed by its own "sItem"
  // (2 words a section, 4 a record, 6 a field, or a bit item when word 5 is
  // neither "FIELD" nor "STA"); records are linked to the section named by
  // their first two words, fields to the record named by their first four.
  // 1 when built; 0 after the message, with no items kept.
  int Build(const std::string& fileName, const std::string& season);

  // Appends the competition's bytes in the definition's layout: sections in
  // item order, each section's records "nRepNum" times over its record set.
  // 0 after a message when the layout is one the driver does not write or a
  // query fails; the bytes are then unchanged.
  int Export(const TCompID& comp, CByteArray& bytes);

  CTavrixFFFormatItem* GetRoot() const { return m_pRoot.get(); }
  // Every item by item number (the root at 0).
  const std::vector<CTavrixFFItem*>& GetItems() const { return m_aItems; }

 private:
  void Clear();
  void CloseDB();
  // Shows "file, [section], line n: what" and returns 0.
  int Refuse(const std::string& section, int line, const std::string& what) const;
  int Refuse(const CTavrixFFItem& item, const std::string& key, const std::string& what) const;
  // The item's query keys name only checked columns.
  int CheckQueryNames(const CTavrixFFItem& item) const;
  int CheckLengths() const;
  int CheckLayout() const;
  // The rows of the game in the season's statistics tables.
  int64_t CountGameRows(const TCompID& comp) const;
  // The records the counts ask for, repetitions counted, are few enough for
  // the game: each one is a query.
  int CheckWork(const TCompID& comp) const;
  // Opens the section's record set from its direct adders when it has
  // "ADDTABLE1"; null without.
  CTavrixRecordSet* OpenSectionSet(CTavrixFFSecItem& section) const;
  void WriteSection(CTavrixFFSecItem& section, CByteArray& bytes) const;
  void WriteStaSection(CTavrixFFSecItem& section, CByteArray& bytes) const;
  // The record item's header, its records numbered from 1, its tail.
  void WriteRecords(CTavrixFFRecItem& record, CTavrixRecordSet* section, CByteArray& bytes) const;
  void WriteRecord(CTavrixFFRecItem& record, int32_t recNum, CTavrixRecordSet* section, CByteArray& bytes) const;

  std::string m_sFileName;
  std::string m_sSeason;
  // The items read their keys from one parse of the definition, taken when
  // the tree is built and kept while it holds items.
  std::optional<platform::IniFileCache::Pin> m_definition;
  std::unique_ptr<CTavrixFFFormatItem> m_pRoot;
  std::vector<std::unique_ptr<CTavrixFFItem>> m_aOwned;
  std::vector<CTavrixFFItem*> m_aItems;
};
