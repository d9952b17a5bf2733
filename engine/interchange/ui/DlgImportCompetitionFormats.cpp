/*
 * Offers one built-in text format at index 0; the other index-taking lookups answer an empty
 * string beyond it, and Entries turns the list into labelled choices.
 */
#include "engine/interchange/ui/DlgImportCompetitionFormats.h"

#include "platform/text/Text.h"

CTavrixImportFormats::CTavrixImportFormats() = default;
CTavrixImportFormats::~CTavrixImportFormats() = default;

int CTavrixImportFormats::Count() const { return 1; }

std::string CTavrixImportFormats::Name(int index) const { return index == 0 ? "Tavrix" : ""; }

std::string CTavrixImportFormats::Extension(int index) const { return index == 0 ? "txt" : ""; }

std::vector<std::pair<std::string, int>> CTavrixImportFormats::Entries() const {
  std::vector<std::pair<std::string, int>> entries;
  // The format's own index travels with its text, so a skipped name would not shift the others;
  // index 0 gives "Tavrix (*.txt)" paired with 0.
  for (int index = 0; index < Count(); ++index) {
    const std::string name = Name(index);
    if (name == "MLB" || name == "MaxPreps") continue;
    entries.emplace_back(platform::Format("%s (*.%s)", name.c_str(), Extension(index).c_str()), index);
  }
  return entries;
}

int CTavrixImportFormats::ImportCompetitionFile(int, const std::string&, const std::string&) { return 0; }
