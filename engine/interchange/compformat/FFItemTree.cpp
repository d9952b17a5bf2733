/*
 * Turns a format definition into linked items and refuses one that cannot be exported. Build works
 * in two passes: the first creates an item for each numbered section and indexes it by its path,
 * the second checks the names in its query keys and links it to its parent, so a record may be
 * listed before its section. The total lengths are checked last, because they are counted through
 * those links. Raw pointers in m_aItems follow the item numbers, while m_pRoot and m_aOwned hold
 * the ownership. A refusal shows one message and empties the tree.
 */
#include "engine/interchange/compformat/FFItemTree.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/interchange/compformat/FFBitItem.h"
#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Prompt.h"

namespace {

// The query keys whose values name columns, with the separator of the names.
struct SNameKey {
  // Matched as a prefix and without regard to case, because query keys carry a number: "ADDFIELD1"
  // and "ADDFIELD2" both fall under "ADDFIELD".
  const char* prefix;
  char separator;
};
constexpr SNameKey kNameKeys[] = {{"ADDFIELD", ' '}, {"ADDORDERBYFIELD", ','}, {"sDsID", ' '}};

// The path words that name an item's parent: two for a record, four for a field.
std::string PathName(const platform::StringArray& path, size_t words) {
  // The path must have at least `words` words, or the range would run past its end. With 4, the
  // path "A B C D FIELD 1" gives "A B C D".
  return platform::Join(platform::StringArray(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(words)), " ");
}

// Reads the fifth word, so Build calls it only after refusing paths of five words and sending
// those of two and four elsewhere.
bool IsField(const platform::StringArray& path) { return path[4] == "FIELD" || path[4] == "STA"; }

}  // namespace

CTavrixFFItemTree::~CTavrixFFItemTree() { Clear(); }

void CTavrixFFItemTree::CloseDB() {
  for (CTavrixFFItem* item : m_aItems) {
    // A cast to a class the item does not have gives null, so one loop serves the mixed list and
    // passes over items without a set to close.
    if (auto* section = dynamic_cast<CTavrixFFSecItem*>(item)) section->CloseDB();
    if (auto* record = dynamic_cast<CTavrixFFRecItem*>(item)) record->CloseDB();
    if (auto* field = dynamic_cast<CTavrixFFFieldItem*>(item)) field->CloseDB();
  }
}

void CTavrixFFItemTree::Clear() {
  // The order matters: closing walks the raw pointers, so it runs before the items are deleted,
  // and the pinned definition goes after the items that read from it. The file name is kept, so a
  // refusal can still name it after clearing.
  CloseDB();
  m_aItems.clear();
  m_aOwned.clear();
  m_pRoot.reset();
  m_definition.reset();
}

int CTavrixFFItemTree::Refuse(const std::string& section, int line, const std::string& what) const {
  platform::ShowMessage(platform::Format("%s, [%s], line %d: %s", m_sFileName.c_str(), section.c_str(), line,
                                         what.c_str()));
  return 0;
}

int CTavrixFFItemTree::Refuse(const CTavrixFFItem& item, const std::string& key, const std::string& what) const {
  const platform::IniFile file(m_sFileName);
  // An empty key blames the section as a whole and reports the line of its heading.
  const int line = key.empty() ? file.GetSectionLine(item.GetSecName()) : file.GetKeyLine(item.GetSecName(), key);
  // Named as the file writes it ("ITEM nnnn"; fields look theirs up as "Item nnnn").
  return Refuse(platform::Format("ITEM %4.4d", item.GetSeqNum()), line, what);
}

int CTavrixFFItemTree::Build(const std::string& fileName, const std::string& season) {
  Clear();
  m_sFileName = fileName;
  m_sSeason = season;
  // Pinned before the first item is created, since the items read their keys from this parse.
  m_definition.emplace(fileName);
  const platform::IniFile file(fileName);
  const std::string rootSection = platform::Format("ITEM %4.4d", 0);
  for (const char* key : {"sItem", "sSport"}) {
    if (file.GetString(rootSection, key, {}, 255).empty()) {
      Refuse(rootSection, file.GetSectionLine(rootSection),
             std::string("Unable to find the item: ") + key + (key[1] == 'S' ? "." : ""));
      return 0;
    }
  }
  m_pRoot = std::make_unique<CTavrixFFFormatItem>(0, fileName);
  m_aItems.push_back(m_pRoot.get());

  std::map<std::string, CTavrixFFItem*> byName;
  // Starts with an empty entry for the root, so that paths[i] and m_aItems[i] belong to the same
  // item number.
  std::vector<platform::StringArray> paths(1);
  const int32_t count = m_pRoot->GetItemNum();
  for (int32_t i = 1; i <= count; ++i) {
    const std::string section = platform::Format("ITEM %4.4d", i);
    if (!file.GetSectionLine(section)) {
      Clear();
      return Refuse(section, file.GetKeyLine(rootSection, "nItemNum"), "The item's section is missing.");
    }
    const std::string text = file.GetString(section, "sItem", {}, 255);
    if (text.empty()) {
      Clear();
      return Refuse(section, file.GetSectionLine(section), "Unable to find the item: sItem");
    }
    platform::StringArray path;
    CTavrixFFItem::ParseString(path, text, ' ');
    // Lengths 2, 4 and 6 or more are accepted, so paths of 1, 3 or 5 words end here.
    if (path.size() != 2 && path.size() != 4 && path.size() < 6) {
      Clear();
      return Refuse(section, file.GetKeyLine(section, "sItem"), "The item's path is too short: " + text);
    }
    std::unique_ptr<CTavrixFFItem> item;
    if (path.size() == 2) item = std::make_unique<CTavrixFFSecItem>(i, path, fileName, season);
    else if (path.size() == 4) item = std::make_unique<CTavrixFFRecItem>(i, path, fileName, season);
    else if (IsField(path)) item = std::make_unique<CTavrixFFFieldItem>(i, path, fileName, season);
    else item = std::make_unique<CTavrixFFBitItem>(i, path, fileName, season);
    const std::string name = platform::Join(path, " ");
    // Paths must be unique because children find their parent by them; emplace leaves the first
    // entry in place and reports the second.
    if (!byName.emplace(name, item.get()).second) {
      Clear();
      return Refuse(section, file.GetKeyLine(section, "sItem"), "Two items have the path " + name + ".");
    }
    // The raw pointer is taken before the ownership moves to m_aOwned. The root is not in that
    // list, as m_pRoot owns it.
    m_aItems.push_back(item.get());
    m_aOwned.push_back(std::move(item));
    paths.push_back(std::move(path));
  }

  for (size_t i = 1; i < m_aItems.size(); ++i) {
    CTavrixFFItem* item = m_aItems[i];
    const eItemType type = item->GetItemType();
    if (!CheckQueryNames(*item)) {
      Clear();
      return 0;
    }
    if (type == eItemSec || type == eItemStaSec) {
      static_cast<CTavrixFFSecItem*>(item)->SetParent(m_pRoot.get());
      continue;
    }
    const bool record = type == eItemRecStyle || type == eItemStaRec;
    const bool field = type == eItemField || type == eItemStaField;
    // Bit items are linked to nothing and need no parent.
    if (!record && !field) continue;
    const auto parent = byName.find(PathName(paths[i], record ? 2 : 4));
    // A missing parent becomes eItemNone, which fails the test below just as a parent of the wrong
    // type does.
    const eItemType parentType = parent == byName.end() ? eItemNone : parent->second->GetItemType();
    const bool linked = record ? parentType == eItemSec || parentType == eItemStaSec
                               : parentType == eItemRecStyle || parentType == eItemStaRec;
    if (!linked) {
      // Here the message must come before Clear, because it reads the section name and number of
      // an item that Clear deletes.
      Refuse(*item, "sItem", std::string("The item has no ") + (record ? "section" : "record") + " to belong to.");
      Clear();
      return 0;
    }
    if (record) {
      static_cast<CTavrixFFRecItem*>(item)->SetParent(m_pRoot.get(), static_cast<CTavrixFFSecItem*>(parent->second));
    } else {
      auto* owner = static_cast<CTavrixFFRecItem*>(parent->second);
      static_cast<CTavrixFFFieldItem*>(item)->SetParent(m_pRoot.get(), owner->GetSecHeaderItem(), owner);
    }
  }
  if (!CheckLengths()) {
    Clear();
    return 0;
  }
  return 1;
}

int CTavrixFFItemTree::CheckQueryNames(const CTavrixFFItem& item) const {
  const platform::IniFile file(m_sFileName);
  for (const auto& [key, value] : file.GetSection(item.GetSecName())) {
    platform::StringArray names, parts;
    for (const SNameKey& nameKey : kNameKeys) {
      if (!platform::StartsWithNoCase(key, nameKey.prefix)) continue;
      CTavrixFFItem::ParseString(parts, value, ',');
      // Only the first part of "ADDFIELD" holds names; the second holds aggregate words, which
      // would fail as columns.
      if (platform::StartsWithNoCase(key, "ADDFIELD") && parts.size() > 2)
        return Refuse(item, key, "The key holds more than two parts: " + value);
      const bool addField = platform::StartsWithNoCase(key, "ADDFIELD");
      CTavrixFFItem::ParseString(names, addField ? parts[0] : value, nameKey.separator);
    }
    if (platform::StartsWithNoCase(key, "ADDTABLEJOIN")) {
      CTavrixFFItem::ParseString(names, value, ", ");
    } else if (platform::StartsWithNoCase(key, "ADDWHERECRITERIA")) {
      // Column operands only: plain words are read as tokens or numbers.
      platform::StringArray operands;
      CTavrixFFItem::ParseString(operands, value, ", ");
      // "SEC.x" is passed over because SaveWhereCriteria replaces it with a number from the
      // section's row. The comparison minds case, as the one in Classify does.
      for (const std::string& operand : operands)
        if (operand.find('.') != std::string::npos && !platform::StartsWith(operand, "SEC.")) names.push_back(operand);
    }
    for (const std::string& name : names)
      if (!name.empty() && !CTavrixFFItem::IsSqlName(name))
        return Refuse(item, key, "The name is not allowed in a query: " + name);
  }
  return 1;
}

namespace {

// Keeps a negative length from offsetting the others in a sum, and widens to 64 bits before
// anything is multiplied.
int64_t Positive(int64_t value) { return std::max<int64_t>(value, 0); }

// The bytes the driver writes for a record item: its header and tail, and
// its fields once per record (one record for an STA record).
int64_t WrittenLength(const CTavrixFFRecItem& record) {
  int64_t fields = 0;
  for (int32_t i = 0; i < record.GetFieldChildNum(); ++i) fields += Positive(record.GetFieldItemPtr(i)->GetFieldLength());
  const int64_t count = record.GetItemType() == eItemStaRec ? 1 : Positive(record.GetRecNum());
  // With a header of 10, a tail of 2, fields of 4 and 6 bytes and 3 records this is 10 + 2 + 3 *
  // 10 = 42.
  return Positive(record.GetCompHeaderLen()) + Positive(record.GetCompTailLen()) + count * fields;
}

}  // namespace

int CTavrixFFItemTree::CheckLengths() const {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t total = 0;
  for (CTavrixFFItem* item : m_aItems) {
    const eItemType type = item->GetItemType();
    if (type != eItemSec && type != eItemStaSec) continue;
    const auto* section = static_cast<CTavrixFFSecItem*>(item);
    // What the section counts, and what the driver writes before an STA
    // section's content is cut to its length.
    int64_t records = 0;
    for (const CTavrixFFRecItem* record : section->GetRecords()) records += WrittenLength(*record);
    // Repetitions multiply the records but not the header and tail: 16 + 4 + 2 * 42 = 104 for two
    // passes of 42 bytes. An STA section is written once.
    const int64_t written = Positive(section->GetHeaderLen()) + Positive(section->GetTailLen()) +
                            (type == eItemSec ? Positive(section->GetRepNum()) : 1) * records;
    total += written;
    if (section->CountLength64(m_aItems) > kMax || written > kMax || total > kMax)
      return Refuse(*item, {}, "The file this definition describes passes 4 GB.");
  }
  return 1;
}
