// The parsed text of an INI file with the private-profile rules: section and
// key names compare without regard to ASCII case, the first of duplicate
// sections or keys wins, and an edit keeps every other line (comments, blank
// lines, spacing, order) as it was.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

namespace platform {

class IniDocument {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  IniDocument() = default;
  static IniDocument Parse(std::string_view text);
  std::string Render() const;

  // The text after the "=" of the key, untrimmed; null when the key is missing.
  const std::string* Find(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // The keys and untrimmed values of a section in file order.
  Entries Section(std::string_view section) const;
  // Every section name in file order, the first spelling of each.
  StringArray SectionNames() const;
  // The line of the section's header and of the key's entry, counted from 1
  // as the file reads; 0 when the section or key is missing.
  size_t SectionLine(std::string_view section) const;
  size_t KeyLine(std::string_view section, std::string_view key) const;

  // Replaces the value of the key, or appends the key to its section (the
  // section is appended to the file when missing).
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Appends an empty section when it is missing.
  void AddSection(std::string_view section);
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);

 private:
  struct Line {
    std::string text;  // as read, for lines that were not edited
    std::string key;   // empty for lines that are not entries
    std::string value;
  };
  struct SectionBlock {
    std::string name;  // empty for the lines before the first section
    std::string header;
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> keys;  // lower-case key -> first line
  };

  SectionBlock* FindBlock(std::string_view section);
  const SectionBlock* FindBlock(std::string_view section) const;
  SectionBlock& AppendBlock(std::string_view section);
  // The line of the block's header (0 for the lines before any section).
  size_t HeaderLine(const SectionBlock& block) const;
  void Reindex();
  static void IndexKeys(SectionBlock& block);

  std::vector<SectionBlock> m_blocks{1};               // m_blocks[0]: the lines before any section
  std::unordered_map<std::string, size_t> m_sections;  // lower-case name -> first block
  std::string m_newline = "\n";
  bool m_bom = false;
};

}  // namespace platform
