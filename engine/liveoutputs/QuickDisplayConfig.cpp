/*
 * Reads numbered lists from the quick-display ini files and updates both files from given texts.
 * The reader classes load their lists in the constructor through ReadNumberedValues, and their
 * lookups use those lists, so an object keeps what it read when a file changes later.
 * UpdateQdDisplayPorts rewrites the section that CTavrixQdReqPorts reads, and WriteQdInterfaceFile
 * replaces the file behind the fields and formats.
 */
#include "engine/liveoutputs/QuickDisplayConfig.h"

#include <filesystem>

#include "engine/liveoutputs/QuickDisplayItem.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/IniFileCache.h"

namespace {

constexpr const char* kDispPorts = "DispPorts";

// The values of Key1 ... KeyCount of a section, trimmed; none when the file is missing.
platform::StringArray ReadNumberedValues(const std::filesystem::path& file, const char* section, const char* key,
                                         size_t maxChars = std::string::npos) {
  platform::StringArray values;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return values;
  const platform::IniFile ini(file);
  const int count = ini.GetInt(section, "Count", 0);
  // Keys count from 1; an absent one still adds an empty value, so Field3 stays at index 2.
  for (int n = 1; n <= count; ++n)
    values.push_back(platform::Trim(ini.GetString(section, platform::Format("%s%d", key, n), {}, maxChars)));
  return values;
}

}  // namespace

CTavrixQdReqFields::CTavrixQdReqFields() {
  for (const std::string& value :
       ReadNumberedValues(CTavrixQuickDisplayItem::GetQdInterfaceFileName(), "FieldParams", "Field", 2055)) {
    platform::StringArray parts;
    for (std::string& part : platform::Split(value, ','))
      if (!part.empty()) parts.push_back(std::move(part));
    // Empty parts are gone by now: "A,,5,B,7" counts four and gives A, 5, B, 7, while "A,5,,7" has
    // three and is skipped.
    if (parts.size() < 4) continue;
    m_entries.push_back({parts[0], platform::AtoI(parts[1]), parts[2], platform::AtoI(parts[3])});
  }
}

std::string CTavrixQdReqFields::GetFieldText(const std::string& name) const {
  for (const SEntry& entry : m_entries)
    if (entry.m_strName == name) return entry.m_strText;
  return {};
}

CTavrixQdReqFormats::CTavrixQdReqFormats() {
  for (const std::string& value :
       ReadNumberedValues(CTavrixQuickDisplayItem::GetQdInterfaceFileName(), "Formats", "Format")) {
    // The name ends at the first tab and later tabs stay in the parameters: "F", tab, "a", tab,
    // "b" gives "F" with "a", tab, "b".
    const size_t tab = value.find('\t');
    if (tab == std::string::npos) m_entries.emplace_back(value, std::string());
    else m_entries.emplace_back(value.substr(0, tab), value.substr(tab + 1));
  }
}

std::string CTavrixQdReqFormats::GetFormatName(int index) const {
  return index >= 0 && index < GetCount() ? m_entries[static_cast<size_t>(index)].first : std::string();
}

void CTavrixQdReqFormats::GetFormatParams(const std::string& format, platform::StringArray& names) const {
  const std::pair<std::string, std::string>* found = nullptr;
  // No early exit: of several formats with one name the last wins, as in GetFormatParamText.
  for (const auto& entry : m_entries)
    if (entry.first == format) found = &entry;
  // An unknown format leaves the caller's list untouched; a known one replaces it.
  if (!found) return;
  names.clear();
  for (std::string& name : platform::Split(found->second, '\t'))
    if (!name.empty()) names.push_back(std::move(name));
}

std::string CTavrixQdReqFormats::GetFormatParamText(const std::string& format) const {
  std::string text;
  for (const auto& entry : m_entries)
    if (entry.first == format) text = entry.second;
  return text;
}

CTavrixQdReqPorts::CTavrixQdReqPorts()
    : m_ports(ReadNumberedValues(CTavrixQuickDisplayItem::GetQdItemFileName(), kDispPorts, "Port")) {}

std::string CTavrixQdReqPorts::GetPortName(int index) const {
  return index >= 0 && index < GetCount() ? m_ports[static_cast<size_t>(index)] : std::string();
}

void UpdateQdDisplayPorts(const std::string& answer) {
  static constexpr std::string_view kOpen = "<Port>", kClose = "</Port>";
  platform::StringArray values;
  size_t open = answer.find(kOpen), close = answer.find(kClose);
  while (open != std::string::npos && close != std::string::npos) {
    const size_t start = open + kOpen.size();
    // An empty element, or a closing tag before the opening one, gives an empty value that still
    // counts as a port.
    values.push_back(close > start ? answer.substr(start, close - start) : std::string());
    const size_t from = close + 1;
    close = answer.find(kClose, from);
    open = answer.find(kOpen, from);
  }
  platform::IniFileCache::Update(CTavrixQuickDisplayItem::GetQdItemFileName(), [&](platform::IniDocument& document) {
    // Removing the section first drops old ports beyond the new count: after three, an answer with
    // two leaves no Port3.
    document.RemoveSection(kDispPorts);
    document.AddSection(kDispPorts);
    document.Set(kDispPorts, "Count", platform::Format("%d", static_cast<int>(values.size())));
    for (size_t n = 0; n < values.size(); ++n) document.Set(kDispPorts, platform::Format("Port%zu", n + 1), values[n]);
    return true;
  });
}

bool WriteQdInterfaceFile(const std::string& text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a line feed without a carriage return before it gets one, so line ends already in pairs
    // are not doubled.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) bytes.push_back('\r');
    bytes.push_back(static_cast<uint8_t>(text[i]));
  }
  try {
    platform::ReplaceFileBytes(CTavrixQuickDisplayItem::GetQdInterfaceFileName(), bytes);
  } catch (const platform::CException&) {
    return false;
  }
  return true;
}
