/*
 * Holds an INI file as blocks of lines, so that it can be searched and edited by name and still be
 * written out with its comments and order. Parse splits the text into blocks, the first being the
 * lines before any section, and Reindex then builds the maps from lower-case names to positions.
 * Lookups go through those maps, and edits must keep the maps in step with the lines. Render joins
 * the stored lines again without looking at keys or values, so an edit has to update a line's text
 * as well.
 */
#include "platform/settings/IniDocument.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line break inside a name or value would start a new line of the file and
// so change what the file says; it is written as a blank instead.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

// Names as the file keeps them, and as they are looked up.
std::string Name(std::string_view name) { return Trim(OneLine(name)); }
// Applies the same cleaning as for stored names before lowering the case, so a name given with
// blanks around it or a line break in it still finds what Set wrote for it.
std::string LookupName(std::string_view name) { return ToLower(Name(name)); }

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  if (StartsWith(text, kByteOrderMark)) {
    document.m_bom = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  // The first line break decides the line end that Render writes after each line.
  size_t firstBreak = text.find('\n');
  if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
    document.m_newline = "\r\n";

  size_t position = 0;
  while (position < text.size()) {
    size_t end = text.find('\n', position);
    std::string_view line =
        text.substr(position, end == std::string_view::npos ? end : end - position);
    // Text ending in a line break gives no extra empty line, and a last line without a break is
    // still read.
    position = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      // The last "]" closes the name, so "[a]b]" names the section "a]b". Without any "]" the name
      // is all that follows the "[".
      size_t close = trimmed.rfind(']');
      std::string name =
          Trim(std::string_view(trimmed).substr(1, close == std::string::npos ? close : close - 1));
      // A repeated section gets a block of its own, so that Render can write it back where it
      // stood; the index decides which one is found.
      document.m_blocks.push_back({name, std::string(line), {}, {}});
      continue;
    }
    Line entry{std::string(line), {}, {}};
    size_t equals = line.find('=');
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c". Comments
    // starting with ";" and lines without "=" are kept as text only.
    if (!trimmed.empty() && trimmed[0] != ';' && equals != std::string_view::npos) {
      entry.key = Trim(line.substr(0, equals));
      // A line such as "=x" has no key and stays plain text, since an empty key marks a line that
      // is not an entry.
      if (!entry.key.empty()) entry.value = std::string(line.substr(equals + 1));
    }
    document.m_blocks.back().lines.push_back(std::move(entry));
  }
  document.Reindex();
  return document;
}

std::string IniDocument::Render() const {
  std::string text;
  if (m_bom) text += kByteOrderMark;
  for (size_t i = 0; i < m_blocks.size(); ++i) {
    // The first block has no header of its own, so none is written for it.
    if (i > 0) text += m_blocks[i].header + m_newline;
    for (const Line& line : m_blocks[i].lines) text += line.text + m_newline;
  }
  return text;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
  const SectionBlock* block = FindBlock(section);
  if (!block) return nullptr;
  auto found = block->keys.find(LookupName(key));
  // The pointer leads into the document's own storage, so it must not be used after an edit.
  return found == block->keys.end() ? nullptr : &block->lines[found->second].value;
}

bool IniDocument::HasSection(std::string_view section) const { return FindBlock(section); }

IniDocument::Entries IniDocument::Section(std::string_view section) const {
  Entries entries;
  if (const SectionBlock* block = FindBlock(section)) {
    for (const Line& line : block->lines)
      if (!line.key.empty()) entries.emplace_back(line.key, line.value);
  }
  return entries;
}

StringArray IniDocument::SectionNames() const {
  StringArray names;
  for (size_t i = 1; i < m_blocks.size(); ++i) {
    // Only the block that the index points to is listed, which drops later duplicates of the same
    // name.
    if (m_sections.at(ToLower(m_blocks[i].name)) == i) names.push_back(m_blocks[i].name);
  }
  return names;
}

size_t IniDocument::SectionLine(std::string_view section) const {
  const SectionBlock* block = FindBlock(section);
  return block ? HeaderLine(*block) : 0;
}

size_t IniDocument::KeyLine(std::string_view section, std::string_view key) const {
  const SectionBlock* block = FindBlock(section);
  if (!block) return 0;
  auto found = block->keys.find(LookupName(key));
  // Line index 0 is the line right below the header, hence the added 1.
  return found == block->keys.end() ? 0 : HeaderLine(*block) + found->second + 1;
}

size_t IniDocument::HeaderLine(const SectionBlock& block) const {
  size_t line = 0;
  for (const SectionBlock& before : m_blocks) {
    if (&before == &block) break;
    line += before.lines.size() + (&before == &m_blocks[0] ? 0 : 1);
  }
  return &block == &m_blocks[0] ? 0 : line + 1;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  SectionBlock* block = FindBlock(section);
  if (!block) block = &AppendBlock(section);
  std::string name = Name(key);
  auto found = block->keys.find(ToLower(name));
  if (found != block->keys.end()) {
    Line& line = block->lines[found->second];
    line.value = OneLine(value);
    // The key keeps the spelling found in the file, but blanks around the "=" go: setting "Size =
    // 1" to 2 gives "Size=2".
    line.text = line.key + "=" + line.value;
    return;
  }
  // After the last entry of the section, so blank lines before the next section stay there.
  size_t at = 0;
  // With an entry, a comment, an entry and a blank line, the new entry goes in at index 3. In a
  // section without entries it goes directly below the header.
  for (size_t i = 0; i < block->lines.size(); ++i)
    if (!block->lines[i].key.empty()) at = i + 1;
  std::string text = name + "=" + OneLine(value);
  block->lines.insert(block->lines.begin() + static_cast<std::ptrdiff_t>(at),
                      Line{text, name, OneLine(value)});
  // Only blank and comment lines follow the new entry, so no indexed key moves.
  block->keys.emplace(ToLower(name), at);
}

void IniDocument::AddSection(std::string_view section) {
  if (!FindBlock(section)) AppendBlock(section);
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  SectionBlock* block = FindBlock(section);
  if (!block) return false;
  auto found = block->keys.find(LookupName(key));
  if (found == block->keys.end()) return false;
  block->lines.erase(block->lines.begin() + static_cast<std::ptrdiff_t>(found->second));
  // The erase shifts all later lines down by one. Indexing anew also brings a later duplicate of
  // the removed key into view, which then supplies the value.
  IndexKeys(*block);
  return true;
}

bool IniDocument::RemoveSection(std::string_view section) {
  size_t before = m_blocks.size();
  std::string name = LookupName(section);
  // Every block of that name goes, as a remaining duplicate would otherwise take the section's
  // place. The search starts after the first block, which must always exist because Parse and
  // AppendBlock use the last block without checking.
  m_blocks.erase(
      std::remove_if(m_blocks.begin() + 1, m_blocks.end(),
                     [&](const SectionBlock& block) { return ToLower(block.name) == name; }),
      m_blocks.end());
  if (m_blocks.size() == before) return false;
  Reindex();
  return true;
}

// Lines before the first section cannot be reached here, since m_sections indexes blocks from 1
// on. The pointer is valid only until m_blocks grows or shrinks.
IniDocument::SectionBlock* IniDocument::FindBlock(std::string_view section) {
  auto found = m_sections.find(LookupName(section));
  return found == m_sections.end() ? nullptr : &m_blocks[found->second];
}

const IniDocument::SectionBlock* IniDocument::FindBlock(std::string_view section) const {
  auto found = m_sections.find(LookupName(section));
  return found == m_sections.end() ? nullptr : &m_blocks[found->second];
}

// The caller must have checked that the section is missing; otherwise the new block would be
// hidden behind the one already indexed.
IniDocument::SectionBlock& IniDocument::AppendBlock(std::string_view section) {
  std::string name = Name(section);
  // A blank line between the last section and the new one.
  SectionBlock& last = m_blocks.back();
  bool emptyFile = m_blocks.size() == 1 && last.lines.empty();
  // A header with no lines below it also gets the blank line, while a file already ending in a
  // blank line gets no second one.
  if (!emptyFile && (last.lines.empty() || !Trim(last.lines.back().text).empty()))
    last.lines.push_back(Line{});
  m_blocks.push_back({name, "[" + name + "]", {}, {}});
  m_sections.emplace(ToLower(name), m_blocks.size() - 1);
  return m_blocks.back();
}

// Needed whenever blocks are removed, because the map holds positions that shift. An emplace
// leaves an existing name alone, so going through the blocks in order makes the first duplicate
// win.
void IniDocument::Reindex() {
  m_sections.clear();
  for (size_t i = 1; i < m_blocks.size(); ++i) {
    m_sections.emplace(ToLower(m_blocks[i].name), i);
    IndexKeys(m_blocks[i]);
  }
}

// Uses the same emplace rule for keys within one block, so the first line of a repeated key is the
// one found.
void IniDocument::IndexKeys(SectionBlock& block) {
  block.keys.clear();
  for (size_t i = 0; i < block.lines.size(); ++i)
    if (!block.lines[i].key.empty()) block.keys.emplace(ToLower(block.lines[i].key), i);
}

}  // namespace platform
