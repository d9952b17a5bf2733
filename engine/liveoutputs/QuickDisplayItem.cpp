/*
 * Stores quick display items as sections of an ini file and turns an item into the request text
 * for the interface program. An item's number names its section, and the keys written by ItemSave
 * are read back by ItemLoad through their prefixes. GetArray collects the numbers from the section
 * names and loads one item for each. GetRequest builds a record of fixed-width fields followed by
 * the parameters, taking either the stored ones or the values last kept by SaveDynamicParams.
 */
#include "engine/liveoutputs/QuickDisplayItem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/IniFileCache.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr const char* kItemFile = "QuickDisplay.ini";
constexpr const char* kInterfaceFile = "interface.ini";

// The leading decimal number of a text; non-digits give 0.
uint32_t LeadingNumber(const std::string& text) {
  uint32_t value = 0;
  for (char c : text) {
    // The cast is needed because isdigit is undefined for negative values, which bytes above 127
    // can be. The number stops at the first other character, so "12a" gives 12; values beyond 32
    // bits wrap.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

// A stored list: its elements joined with one TAB. Empty elements are kept,
// so an empty parameter keeps its place; an empty value is no list.
platform::StringArray SplitList(const std::string& value) {
  if (value.empty()) return {};
  return platform::Split(value, '\t');
}

// The text in the interface program's code page, cut or padded with blanks
// to `width` bytes.
std::string Field(const std::string& text, size_t width) {
  // Converting comes first so that the width counts bytes of the target code page: an accented
  // letter of two UTF-8 bytes takes one place here.
  std::string bytes = platform::ToWindows1252FromUtf8(text);
  bytes.resize(width, ' ');
  return bytes;
}

std::string ProductName() {
  static const std::pair<const char*, const char*> kProducts[] = {{"BA", "Tavrix\u00AE Baseball"},
                                                                  {"BB", "Tavrix\u00AE Basketball"},
                                                                  {"FB", "Tavrix\u00AE Football"},
                                                                  {"SO", "Tavrix\u00AE Soccer"},
                                                                  {"VB", "Tavrix\u00AE Volleyball"}};
  const std::string code = GTavrixNameGenerator::GetSportCode();
  for (const auto& [sport, name] : kProducts)
    if (code == sport) return name;
  // A sport without an entry in the table is named by its bare code.
  return code;
}

}  // namespace

CTavrixQuickDisplayItem::CTavrixQuickDisplayItem(uint32_t number) {
  m_nId = number;
  // Number 0 makes a blank item without reading the file.
  if (number) ItemLoad(number);
}

bool CTavrixQuickDisplayItem::operator==(const CTavrixQuickDisplayItem& other) const {
  // The last-dynamic values are left out, so two items that differ only in these compare equal.
  return m_nId == other.m_nId && m_strName == other.m_strName && m_nSign == other.m_nSign &&
         m_nDisplayMode == other.m_nDisplayMode && m_nTimes == other.m_nTimes && m_chDrive == other.m_chDrive &&
         m_strLibrary == other.m_strLibrary && m_strSequence == other.m_strSequence && m_nFrame == other.m_nFrame &&
         m_nOffset == other.m_nOffset && m_strFormat == other.m_strFormat && m_strPort == other.m_strPort &&
         m_bShowOnToolbar == other.m_bShowOnToolbar && m_astrParams == other.m_astrParams;
}

void CTavrixQuickDisplayItem::Reset() { *this = CTavrixQuickDisplayItem(); }

int CTavrixQuickDisplayItem::ItemLoad(uint32_t number) {
  if (number) {
    // A valid object is cleared before it takes another number, since keys absent from the new
    // section would otherwise keep the old item's values. With number 0 the item's own section is
    // read again over the present values, without clearing.
    if (IsValid()) Reset();
    m_nId = number;
  } else if (!IsValid()) {
    return 0;
  }
  const auto document = platform::IniFileCache::Read(GetQdItemFileName());
  for (const auto& [key, value] : document->Section(GetItemSectionNameOnly())) {
    // Key and value are joined again so that ExtractValue and the prefix tests work on a whole
    // line.
    const std::string line = key + "=" + value;
    const std::string text = ExtractValue(line);
    // Only the start of the key is compared, and case matters. No prefix here begins another, so
    // the order of the tests is free; a new key such as "timeout" would be caught by "time" unless
    // it were tested earlier.
    auto begins = [&line](const char* name) { return line.compare(0, std::char_traits<char>::length(name), name) == 0; };
    if (begins("name")) m_strName = text;
    else if (begins("sign")) m_nSign = LeadingNumber(text);
    else if (begins("mode")) m_nDisplayMode = LeadingNumber(text);
    else if (begins("time")) m_nTimes = LeadingNumber(text);
    else if (begins("drive")) m_chDrive = text.empty() ? ' ' : text[0];
    else if (begins("lib")) m_strLibrary = text;
    else if (begins("seq")) m_strSequence = text;
    else if (begins("frame")) m_nFrame = LeadingNumber(text);
    else if (begins("offset")) m_nOffset = LeadingNumber(text);
    else if (begins("format")) m_strFormat = text;
    else if (begins("port")) m_strPort = text;
    else if (begins("showontoolbar")) m_bShowOnToolbar = LeadingNumber(text);
    else if (begins("param")) m_astrParams = SplitList(text);
    else if (begins("lastdynamic")) m_astrLastDynamic = SplitList(text);
  }
  // This is reached for a section without keys as well, so 1 doesn't prove that anything was read.
  return 1;
}

int CTavrixQuickDisplayItem::ItemSave() const {
  if (!IsValid()) return 0;
  const std::string section = GetItemSectionNameOnly();
  // Each key must begin with a prefix that ItemLoad tests, or its value is lost on the next load.
  // The lists are joined with TAB, so a TAB inside a parameter would split it when read back.
  const std::pair<const char*, std::string> keys[] = {
      {"name", m_strName},
      {"sign", platform::Format("%u", m_nSign)},
      {"mode", platform::Format("%u", m_nDisplayMode)},
      {"time", platform::Format("%u", m_nTimes)},
      {"drive", std::string(1, m_chDrive)},
      {"lib", m_strLibrary},
      {"seq", m_strSequence},
      {"frame", platform::Format("%u", m_nFrame)},
      {"offset", platform::Format("%u", m_nOffset)},
      {"format", m_strFormat},
      {"port", m_strPort},
      {"param", platform::Join(m_astrParams, "\t")},
      {"lastdynamic", platform::Join(m_astrLastDynamic, "\t")},
      {"showontoolbar", platform::Format("%u", m_bShowOnToolbar)}};
  platform::IniFileCache::Update(GetQdItemFileName(), [&](platform::IniDocument& document) {
    for (const auto& [key, value] : keys) document.Set(section, key, value);
    return true;
  });
  return 1;
}

int CTavrixQuickDisplayItem::ItemDelete() const {
  // Only the file changes. The object keeps its number and values, which is what lets a cut item
  // be pasted later.
  return platform::IniFile(GetQdItemFileName()).DeleteSection(GetItemSectionNameOnly()) ? 1 : 0;
}

int CTavrixQuickDisplayItem::SaveDynamicParams(const platform::StringArray& values) {
  if (!IsValid()) return 0;
  // The values replace the whole earlier list and are written to the file at once, so an item
  // loaded later has them too.
  m_astrLastDynamic = values;
  ItemSave();
  return 1;
}

std::string CTavrixQuickDisplayItem::GetRequest() const {
  // Without a number or a port the request is empty.
  if (m_nId == 0 || m_strPort.empty()) return {};
  const std::string params = platform::Join(m_astrParams, "\t");
  // A single "%Select" replaces the whole list with the last-dynamic values, not just its own
  // place; that is why the dialog fills in the fixed parameters beside it. The conditional yields
  // a new string, and binding it to the reference keeps it alive to the end of the method.
  const std::string& chosen =
      params.find(kSelect) != std::string::npos ? platform::Join(m_astrLastDynamic, "\t") : params;
  std::string record = "801";
  // A sign above 99 is sent as "00" to keep the field at two digits.
  record += m_nSign > 99 ? std::string("00") : platform::Format("%02u", m_nSign);
  // Sign 7, mode 2 and times 3 make the record start "80107200003". The widths are minimums: a
  // mode above 9 or times above 99999 would shift every later field.
  record += platform::Format("%u%05u", m_nDisplayMode, m_nTimes);
  // The drive takes up no more than one byte of the record.
  record += platform::ToWindows1252FromUtf8(std::string(1, m_chDrive)).substr(0, 1);
  record += Field(m_strLibrary, 32) + Field(m_strSequence, 32);
  record += platform::Format("%04u%05u", m_nFrame, m_nOffset);
  record += Field(ProductName(), 32) + Field(m_strFormat, 32);
  // With the numbers within their widths, the fields up to and including this byte 2 fill 159
  // bytes, and the parameters follow with no fixed length.
  record += "0" + std::string(8, ' ') + "\x02";
  record += platform::ToWindows1252FromUtf8(chosen);
  return "<801><DisplayPort>" + platform::ToWindows1252FromUtf8(m_strPort) + "</DisplayPort><ERTD>" + record +
         "</ERTD></801>";
}

int CTavrixQuickDisplayItem::GetArray(std::vector<CTavrixQuickDisplayItem>& items) {
  platform::CWaitCursor wait;
  items.clear();
  std::vector<uint32_t> numbers;
  ItemGetAllIDs(numbers);
  // One object serves for all numbers, which works because ItemLoad clears it before each new one.
  // The items come out in rising order of number, as the grid's FillRows requires.
  CTavrixQuickDisplayItem item;
  for (uint32_t number : numbers)
    if (item.ItemLoad(number)) items.push_back(item);
  return 1;
}

void CTavrixQuickDisplayItem::ItemGetAllIDs(std::vector<uint32_t>& numbers) {
  numbers.clear();
  for (const std::string& name : platform::IniFile(GetQdItemFileName()).GetSectionNames()) {
    // An empty name ends the scan, so names after it aren't looked at.
    if (name.empty()) break;
    // The number is read from the third character on, so "Qd00023" gives 23. A name with no digits
    // there gives 0.
    if (name.find("Qd") != std::string::npos) numbers.push_back(LeadingNumber(name.substr(std::min<size_t>(2, name.size()))));
  }
  // The order of the sections in the file may differ from that of their numbers, so they are
  // sorted here.
  std::sort(numbers.begin(), numbers.end());
}

std::string CTavrixQuickDisplayItem::ExtractValue(const std::string& line) {
  const size_t equals = line.find('=');
  // Only the first equals sign separates, so "port=A=B" gives "A=B". A line without one gives an
  // empty text.
  return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::filesystem::path CTavrixQuickDisplayItem::GetQdItemFileName() {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() / kItemFile;
}

std::filesystem::path CTavrixQuickDisplayItem::GetQdInterfaceFileName() {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() / kInterfaceFile;
}

std::string CTavrixQuickDisplayItem::GetItemSectionNameOnly() const { return SectionName(m_nId); }

// Five digits are the minimum: 23 gives "Qd00023", and a number above 99999 just makes a longer
// name. ItemGetAllIDs reads either form back to the same number.
std::string CTavrixQuickDisplayItem::SectionName(uint32_t number) { return platform::Format("Qd%05u", number); }
